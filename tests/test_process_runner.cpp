// Running outside programs: captured output, waiting in a terminal, launching.
#include "process/captured_text.h"
#include "process/failure.h"
#include "process/process_runner.h"
#include "support/failure_of.h"
#include "support/fake_program.h"
#include "support/user_folders_fixture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <unistd.h>

using namespace tamso;

namespace {

// Path of a helper program, set by the build through a macro. Its first argument picks what it
// does, such as "text", "interleave", "stdin", or "stdout" with a number of bytes.
const QString emitter = QStringLiteral(TAMSO_EMIT);

// Signal 0 delivers nothing and just asks whether the process can be signalled. The empty check
// matters: empty text converts to 0, and kill(0, 0) asks about the test's own process group, which
// would succeed. A killed process still counts as existing until it is reaped.
bool processExists(const QByteArray &pid) { return !pid.isEmpty() && ::kill(pid.toInt(), 0) == 0; }

// What the capture must give for `bytes`: decoded as a whole (a byte-order mark is output too),
// then every break made CR LF.
QString expectedCapture(const QByteArray &bytes) {
    // Stateless makes a character cut off at the very end come out as a replacement character
    // instead of being held back for more input. ConvertInitialBom keeps a leading byte-order mark
    // as U+FEFF, where the default would drop it.
    QString text = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                            QStringDecoder::Flag::ConvertInitialBom)
                       .decode(bytes);
    // CR LF has to go first so that the pair counts as one break; a CR still left is then a break
    // of its own. "c\n\rd\r" becomes "c\n\nd\n", with an empty line in the middle.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // A last line without a break gets one, but empty output stays empty instead of turning into a
    // blank line.
    if (!text.isEmpty() && !text.endsWith(u'\n'))
        text += u'\n';
    // By now LF is the sole kind of break left, so this cannot double a CR.
    return text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

} // namespace

// Qt Test runs the private slots as tests in the order declared. A slot ending in _data is no test
// itself: it fills the table for the slot of the same name, which then runs once per row.
class TestProcessRunner : public QObject {
    Q_OBJECT
private slots:
    void captureLineEnds_data();
    void captureLineEnds();
    void capturedTextInAnyChunks_data();
    void capturedTextInAnyChunks();
    void longCapturedTextIsWhole_data();
    void longCapturedTextIsWhole();
    void captureJoinsBothStreamsInOrder();
    void captureGivesNothingOnStandardInput();
    void captureMissingProgramGivesNothing();
    void captureLargeOutputs_data();
    void captureLargeOutputs();
    void captureGivesArgumentsAsTheyAre();
    void aPathWithABlankIsOneProgram_data();
    void aPathWithABlankIsOneProgram();
    void captureKeepsTheEventLoopRunning();
    void runEnds_data();
    void runEnds();
    void runShowsOutputWhileRunning();
    void outputPastTheBound_data();
    void outputPastTheBound();
    void waitEnds_data();
    void waitEnds();
    void stopEndsTheProgramAndWhatItStarted();
    void runsLeaveNoDescriptorOpen();
    void launchStartsDetached();
    void startFailures_data();
    void startFailures();
};

void TestProcessRunner::captureLineEnds_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("captured");
    // The doubled backslashes reach the helper as two characters, backslash and n, and the helper
    // writes the real control byte. The expected text on the right holds real CR and LF.
    QTest::newRow("LF") << "a\\nb\\n"
                        << "a\r\nb\r\n";
    QTest::newRow("CR LF, no extra line") << "a\\r\\nb\\r\\n"
                                          << "a\r\nb\r\n";
    QTest::newRow("last line without a break") << "a\\nb"
                                               << "a\r\nb\r\n";
    QTest::newRow("lone CR") << "a\\rb"
                             << "a\r\nb\r\n";
    QTest::newRow("LF CR is two breaks") << "a\\n\\rb"
                                         << "a\r\n\r\nb\r\n";
    QTest::newRow("empty lines kept") << "\\n\\na"
                                      << "\r\n\r\na\r\n";
    QTest::newRow("UTF-8 text") << "caf\u00e9 \u2713"
                                << "caf\u00e9 \u2713\r\n";
    QTest::newRow("nothing") << ""
                             << "";
}

void TestProcessRunner::captureLineEnds() {
    QFETCH(QString, written);
    QFETCH(QString, captured);
    QCOMPARE(runAndCapture(emitter, {"text", written}).output, captured);
}

void TestProcessRunner::capturedTextInAnyChunks_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("LF lines") << QByteArray("one\ntwo\nthree\n");
    QTest::newRow("CR LF, lone CR, LF CR") << QByteArray("a\r\nb\rc\n\rd\r");
    QTest::newRow("no break at the end") << QByteArray("last line");
    QTest::newRow("tabs and controls") << QByteArray("\tint x;\x01\x7f\n\t    ^\n");
    QTest::newRow("two-, three- and four-byte characters")
        << QByteArray("caf\xc3\xa9 \xe2\x9c\x93 \xf0\x9f\x98\x80 \xe3\x82\xa8\xe3\x83\xa9\n");
    // Bad bytes sit before a blank, before a line break and at the very end. The closing F0 9F is
    // the start of a four-byte character, so nothing but finish() can tell that the rest is not
    // coming.
    QTest::newRow("bad bytes become U+FFFD") << QByteArray("a\xff b\xc3 c\xe2\x9c d\x80\n\xf0\x9f");
    // The literal is split because a hex escape takes in as many hex digits as follow: "\xbf"
    // directly before "class" would swallow the c. The split after \xa9 in the next row keeps the
    // digit 4 out in the same way.
    QTest::newRow("byte-order mark kept") << QByteArray("\xef\xbb\xbf"
                                                        "class A {}\n");
    QTest::newRow("long lines with specials at every place")
        << QByteArray("0123456789abcdefghij\tklmnopqrstuvwxyz0123\xc3\xa9"
                      "456789ABCDEFGHIJKLMNOP"
                      "\r\nQRSTUVWXYZ0123456789abcdef\rghijklmnopqrstuvwxyz\n");
}

// Every way of cutting the output in two, and byte by byte, gives the text of the whole.
void TestProcessRunner::capturedTextInAnyChunks() {
    QFETCH(QByteArray, bytes);
    const QString expected = expectedCapture(bytes);
    // The cut runs from 0 up to and including the size, so an empty first or second chunk is
    // covered too. With "a\r\nb", a cut at 2 leaves CR at the end of one chunk and LF at the start
    // of the next, which must still give one break.
    for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
        CapturedText text;
        text.append(QByteArrayView(bytes).first(cut));
        text.append(QByteArrayView(bytes).sliced(cut));
        text.finish();
        QCOMPARE(text.take(), expected);
    }
    CapturedText text;
    for (char c : bytes)
        text.append(QByteArrayView(&c, 1));
    text.finish();
    // text() comes before take() on purpose: looking at the text must leave it in place, while
    // taking it empties the object.
    QCOMPARE(text.text(), expected);
    QCOMPARE(text.take(), expected);
    QCOMPARE(text.text(), QString()); // taken: the next run starts empty
}

void TestProcessRunner::longCapturedTextIsWhole_data() {
    // A QString copy shares its buffer, so the next append after a copy has to move the text to a
    // buffer of its own. The input makes 768 chunks, which gives 0, 3, 7 and 76 such copies for
    // the four rows.
    QTest::addColumn<int>("copyEvery"); // chunks between two copies of the text; 0: no copy
    QTest::newRow("never copied") << 0;
    QTest::newRow("copied every 200 chunks") << 200;
    QTest::newRow("copied every 97 chunks") << 97;
    QTest::newRow("copied every 10 chunks") << 10;
}

// Long enough for its memory to move many times as it grows or is shared: still the whole text, in
// chunks that cut characters and line breaks anywhere, and never held in memory many times its
// size, however often a copy shares it.
void TestProcessRunner::longCapturedTextIsWhole() {
    QFETCH(int, copyEvery);
    // Static, so that the input of about 50 million bytes is built once and serves the four rows.
    static const auto [bytes, expected] = [] {
        const QByteArray ends[] = {"\n", "\r\n", "\r"};
        const QByteArray line = "Main.java:12: error: caf\xc3\xa9 \xe2\x9c\x93 \xf0\x9f\x98\x80 ";
        std::pair<QByteArray, QString> out;
        for (int i = 0; out.first.size() < (48 << 20); ++i) {
            const QByteArray numbered = line + QByteArray::number(i);
            // The breaks rotate through LF, CR LF and CR. The line after a lone CR starts with
            // "M", so two neighbouring breaks cannot merge into one, and the expected text can
            // take one CR LF per line.
            out.first += numbered + ends[i % 3];
            out.second += QString::fromUtf8(numbered) + QStringLiteral("\r\n");
        }
        return out;
    }();
    CapturedText text;
    QString shown; // as the output window takes the text while it grows
    // One more than 64 KiB, so the cuts drift against power-of-two sizes and land at changing
    // places within the lines.
    const qsizetype chunk = 65537;
    qsizetype largest = 0;
    for (qsizetype at = 0, n = 1; at < bytes.size(); at += chunk, ++n) {
        text.append(QByteArrayView(bytes).sliced(at, std::min(chunk, bytes.size() - at)));
        // Measured after each append, since the buffer may be at its largest in the middle of the
        // run and not at the end.
        largest = std::max(largest, text.text().capacity());
        if (copyEvery > 0 && n % copyEvery == 0)
            shown = text.text();
    }
    // Drops the test's own share of the text before the end is settled and the text is taken.
    shown = QString();
    text.finish();
    const QString taken = text.take();
    QVERIFY(taken == expected);
    // Doubling leaves room to grow, never more than the text again.
    QVERIFY2(
        largest < 2.1 * double(expected.size()),
        qPrintable(
            QStringLiteral("capacity %1 for %2 characters").arg(largest).arg(expected.size())));
    // Taking the text must not hand out a larger buffer than the growing needed.
    QVERIFY(taken.capacity() <= largest);
}

// The helper writes to standard output and standard error by turns. Two separately read pipes
// could not promise this order, so the streams have to arrive as one.
void TestProcessRunner::captureJoinsBothStreamsInOrder() {
    QCOMPARE(runAndCapture(emitter, {"interleave"}).output,
             QStringLiteral("out 1\r\nerr 1\r\nout 2\r\nerr 2\r\n"));
}

// The program must see the end of its input at once, with 0 bytes read. If it inherited the test's
// own input, it could wait there for someone to type.
void TestProcessRunner::captureGivesNothingOnStandardInput() {
    QCOMPARE(runAndCapture(emitter, {"stdin"}).output, QStringLiteral("read 0\r\n"));
}

// One program is given by path and the other is looked up on PATH. Both give empty output, with no
// error raised.
void TestProcessRunner::captureMissingProgramGivesNothing() {
    QCOMPARE(runAndCapture("/nonexistent/javac", {"*.java"}).output, QString());
    QCOMPARE(runAndCapture("no-such-tamso-program", {}).output, QString());
}

void TestProcessRunner::captureLargeOutputs_data() {
    QTest::addColumn<QString>("stream");
    QTest::addColumn<qint64>("bytes");
    // Far more than a Linux pipe holds by default (64 KiB), so the program would block for good if
    // its output were not read while it runs.
    QTest::newRow("500 KB on standard error") << "stderr" << qint64(500 * 1000);
    QTest::newRow("60 MB on standard output, below the bound")
        << "stdout" << qint64(60 * 1000 * 1000);
}

void TestProcessRunner::captureLargeOutputs() {
    QFETCH(QString, stream);
    QFETCH(qint64, bytes);
    const QString text = runAndCapture(emitter, {stream, QString::number(bytes)}).output;
    // Each ten-byte line grows by one character as LF becomes CR LF: 500000 bytes are 50000 lines
    // and give 550000 characters. Numbering starts at 0, so the last line is 000049999.
    const qint64 lines = bytes / 10; // "000000000\n" and so on
    QCOMPARE(qint64(text.size()), bytes + lines);
    QVERIFY(text.startsWith("000000000\r\n000000001\r\n"));
    QVERIFY(text.endsWith(QStringLiteral("%1\r\n").arg(lines - 1, 9, 10, QChar(u'0'))));
}

void TestProcessRunner::captureGivesArgumentsAsTheyAre() {
    QTemporaryDir dir;
    test::writeFile(dir.filePath("A.java"));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    // printf repeats "[%s]" for each argument, which makes the borders visible. The current folder
    // holds A.java, so a shell in between would turn *.java into [A.java], join the blanks and
    // lose the quotes.
    const QString text =
        runAndCapture("printf", {"[%s]", "*.java", "a  b", "\"q\"", "", "-x"}).output;
    // Goes back before the comparison, because a failed QCOMPARE returns at once and would leave
    // later tests in a folder that has been deleted.
    QDir::setCurrent(previous);
    QCOMPARE(text, QStringLiteral("[*.java][a  b][\"q\"][][-x]\r\n"));
}

// "/x/hj dir/jdk/bin/javac" is one program: "/x/hj" never runs, whether the whole path is there
// or not.
void TestProcessRunner::aPathWithABlankIsOneProgram_data() {
    QTest::addColumn<bool>("compilerThere");
    QTest::addColumn<RunEnd>("end");
    QTest::addColumn<QString>("output");
    QTest::newRow("the compiler runs") << true << RunEnd::Exited << "javac -version\r\n";
    QTest::newRow("no compiler: a failed start") << false << RunEnd::FailedToStart << "";
}

void TestProcessRunner::aPathWithABlankIsOneProgram() {
    QFETCH(bool, compilerThere);
    QFETCH(RunEnd, end);
    QFETCH(QString, output);
    QTemporaryDir dir;
    // The decoy sits exactly where the path would end if it were cut at its blank, and its output
    // would give it away.
    test::writeProgram(dir.filePath("hj"), "#!/bin/sh\necho hijacked \"$@\"\n");
    if (compilerThere)
        test::writeProgram(dir.filePath("hj dir/jdk/bin/javac"), "#!/bin/sh\necho javac \"$@\"\n");
    CaptureRun run;
    QSignalSpy finished(&run, &CaptureRun::finished);
    run.start(dir.filePath("hj dir/jdk/bin/javac"), {"-version"});
    QVERIFY(finished.wait(10000));
    QCOMPARE(run.end(), end);
    QCOMPARE(run.output(), output);
    // The same path goes through launch() as well, which must agree with the captured run: no
    // failure text when the compiler is there, otherwise error 2, no such file.
    const QString launched =
        test::failureOf([&] { launch(dir.filePath("hj dir/jdk/bin/javac"), {"-version"}); });
    QCOMPARE(launched, compilerThere
                           ? QString()
                           : "Failed to execute \"" + dir.filePath("hj dir/jdk/bin/javac") +
                                 "\" \"-version\" : 2");
}

void TestProcessRunner::captureKeepsTheEventLoopRunning() {
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    runAndCapture("sleep", {"0.3"});
    // The sleep leaves time for about 30 ticks of 10 ms. More than 3 is enough to prove the loop
    // ran, even on a busy machine; a blocking wait would give 0.
    QVERIFY(ticks > 3);
}

void TestProcessRunner::runEnds_data() {
    QTest::addColumn<QString>("script"); // "" for a program that does not exist
    QTest::addColumn<bool>("runnable");
    QTest::addColumn<RunEnd>("end");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("output");
    QTest::newRow("exit status kept")
        << "echo out; echo err >&2; exit 3" << true << RunEnd::Exited << 3 << ""
        << "out\r\nerr\r\n";
    // For a crashed run the code is the number of the signal, here 9, and not an exit status.
    QTest::newRow("killed by a signal") << "kill -9 $$" << true << RunEnd::Crashed << 9 << ""
                                        << "";
    QTest::newRow("missing program")
        << "" << true << RunEnd::FailedToStart << 0 << "No such file or directory"
        << "";
    QTest::newRow("no run bits") << "echo never" << false << RunEnd::FailedToStart << 0
                                 << "Permission denied"
                                 << "";
    // The file exists and may be run, yet the system reports "No such file", because what it
    // cannot find is the interpreter named in the first line.
    QTest::newRow("interpreter missing")
        << "#!/nonexistent/sh\necho never" << true << RunEnd::FailedToStart << 0
        << "No such file or directory"
        << "";
    // No "#!" and no complete ELF header, so the system refuses the format. Functions such as
    // execvp would then pass the file to a shell; the row demands a failed start instead. The
    // literal is split because E would count as a hex digit.
    QTest::newRow("no program's format")
        << "\x7f"
           "ELF, but no more"
        << true << RunEnd::FailedToStart << 0 << "Exec format error"
        << "";
    // The status the shell gives a command it cannot run is no failed start of Tamso's.
    QTest::newRow("exit status 127 of its own")
        << "echo ran; exit 127" << true << RunEnd::Exited << 127 << ""
        << "ran\r\n";
}

void TestProcessRunner::runEnds() {
    QFETCH(QString, script);
    QFETCH(bool, runnable);
    QFETCH(RunEnd, end);
    QFETCH(int, code);
    QFETCH(QString, reason);
    QFETCH(QString, output);
    QTemporaryDir dir;
    const QString program = dir.filePath("my jdk/bin/javac");
    test::writeProgram(dir.filePath("my"), "#!/bin/sh\necho hijacked\n"); // never run
    if (!script.isEmpty()) {
        // Scripts that bring their own first bytes are written as they stand; the others get a
        // shell line, so "kill -9 $$" becomes "#!/bin/sh\nkill -9 $$". An empty script writes no
        // file, which is the missing program.
        const bool own = script.startsWith("#!") || script.startsWith(u'\x7f');
        const QByteArray body = own ? script.toUtf8() : "#!/bin/sh\n" + script.toUtf8();
        test::writeProgram(program, body + "\n", runnable);
    }
    CaptureRun run;
    QSignalSpy finished(&run, &CaptureRun::finished);
    run.start(program, {"-encoding", "UTF-8", "A.java"});
    QVERIFY(run.isRunning()); // until `finished`, a start that fails included
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.size(), 1);
    QVERIFY(!run.isRunning());
    QCOMPARE(run.end(), end);
    QCOMPARE(run.exitCode(), code);
    QCOMPARE(run.startError(), reason);
    QCOMPARE(run.output(), output);
    // The plain call has no way to report the reason, so a failed start looks like empty output
    // there.
    if (end == RunEnd::FailedToStart)
        QCOMPARE(runAndCapture(program, {"-encoding", "UTF-8", "A.java"}).output, QString());
}

void TestProcessRunner::runShowsOutputWhileRunning() {
    QTemporaryDir dir;
    // The script prints its first line and then loops until this file appears. The test therefore
    // decides when the program may end, and "first" is seen while it surely still runs, without
    // relying on timing.
    const QString go = dir.filePath("go");
    const QString program = test::writeProgram(
        dir.filePath("slow"), ("#!/bin/sh\necho first\n"
                               "while [ ! -e '" +
                               go.toUtf8() + "' ]; do sleep 0.05; done\necho second\n"));
    CaptureRun run;
    QSignalSpy finished(&run, &CaptureRun::finished);
    QString seen;
    connect(&run, &CaptureRun::outputGrew, [&] { seen = run.output(); });
    run.start(program, {});
    QTRY_COMPARE(seen, QStringLiteral("first\r\n"));
    QVERIFY(run.isRunning());
    test::writeFile(go);
    QVERIFY(finished.wait(10000));
    QCOMPARE(run.output(), QStringLiteral("first\r\nsecond\r\n"));
    // output() has left the text in place, so takeOutput() still gives the whole of it.
    QCOMPARE(run.takeOutput(), QStringLiteral("first\r\nsecond\r\n"));
}

void TestProcessRunner::outputPastTheBound_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<RunEnd>("end");
    QTest::addColumn<qsizetype>("characters");
    QTest::addColumn<QString>("lastLine");
    // Lines of ten bytes ("000000000\n"): the bound holds whole lines and four bytes of the next.
    const qsizetype boundText = outputBound / 10 * 11 + outputBound % 10 + 2;
    // The kept text ends four bytes into a line whose number starts with 0067, which puts the
    // bound at 67 million bytes and some. The cut line still gets its CR LF, the 2 added in the
    // sum above.
    QTest::newRow("up to the bound: all of it")
        << emitter << QStringList{"stdout", QString::number(outputBound)} << RunEnd::Exited
        << boundText << "\r\n0067\r\n";
    // The extra byte changes how the run ends but not the text: it has the same length and last
    // line as in the row above.
    QTest::newRow("one byte past: stopped, the bound kept")
        << emitter << QStringList{"stdout", QString::number(outputBound + 1)}
        << RunEnd::TooMuchOutput << boundText << "\r\n0067\r\n";
    // "y\n" is two bytes and becomes three characters, hence half the bound times three. The bound
    // is even, so the text ends with a whole line.
    QTest::newRow("without end: stopped") << "yes" << QStringList{} << RunEnd::TooMuchOutput
                                          << qsizetype(outputBound / 2 * 3) << "\r\ny\r\n";
}

void TestProcessRunner::outputPastTheBound() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(RunEnd, end);
    QFETCH(qsizetype, characters);
    QFETCH(QString, lastLine);
    CaptureRun run;
    QSignalSpy finished(&run, &CaptureRun::finished);
    run.start(program, arguments);
    QVERIFY(finished.wait(60000));
    QCOMPARE(run.end(), end);
    QCOMPARE(run.output().size(), characters);
    QVERIFY(run.output().endsWith(lastLine));
}

void TestProcessRunner::waitEnds_data() {
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<int>("limit"); // milliseconds; 0 for none
    QTest::addColumn<WaitEnd>("wait");
    QTest::addColumn<RunEnd>("end");
    QTest::addColumn<QString>("output");
    QTest::newRow("no limit") << QByteArray("sleep 0.2; echo 17") << 0 << WaitEnd::Finished
                              << RunEnd::Exited << "17\r\n";
    QTest::newRow("answers in time") << QByteArray("echo 17; exit 2") << 10000 << WaitEnd::Finished
                                     << RunEnd::Exited << "17\r\n";
    // The exec turns the shell itself into the sleeping program. What was written before the limit
    // is kept, and its unfinished line gets a break like any last line.
    QTest::newRow("answers in part, then hangs")
        << QByteArray("printf 'openjdk 17'; exec sleep 600") << 300 << WaitEnd::LimitPassed
        << RunEnd::Stopped << "openjdk 17\r\n";
    // The background sleep inherits the output pipe. Ending just the main program would leave the
    // pipe open, and a wait for its end would last ten minutes.
    QTest::newRow("hangs without a word, a helper holding the pipe")
        << QByteArray("sleep 600 & exec sleep 600") << 300 << WaitEnd::LimitPassed
        << RunEnd::Stopped << "";
}

void TestProcessRunner::waitEnds() {
    QFETCH(QByteArray, script);
    QFETCH(int, limit);
    QFETCH(WaitEnd, wait);
    QFETCH(RunEnd, end);
    QFETCH(QString, output);
    QTemporaryDir dir;
    CaptureRun run;
    run.start(test::writeProgram(dir.filePath("java"), "#!/bin/sh\n" + script + "\n"), {});
    QCOMPARE(limit > 0 ? run.waitForFinished(std::chrono::milliseconds(limit))
                       : run.waitForFinished(),
             wait);
    // Holds after a passed limit too: the wait does not return with the program still going, but
    // ends the run as Stopped.
    QVERIFY(!run.isRunning());
    QCOMPARE(run.end(), end);
    QCOMPARE(run.output(), output);
}

// A compiler that hangs, with a helper of its own that holds the pipe open.
void TestProcessRunner::stopEndsTheProgramAndWhatItStarted() {
    QTemporaryDir dir;
    const QString pids = dir.filePath("pids");
    // The order in the script matters: both process numbers are in their files before "working" is
    // printed, so seeing that word means they can be read. The exec keeps the number that $$ gave.
    const QString program = test::writeProgram(
        dir.filePath("hang"),
        ("#!/bin/sh\nsleep 600 & echo $! > '" + pids.toUtf8() + ".helper'\necho $$ > '" +
         pids.toUtf8() + "'\necho working\nexec sleep 600\n"));
    CaptureRun run;
    QSignalSpy finished(&run, &CaptureRun::finished);
    run.start(program, {});
    QTRY_COMPARE(run.output(), QStringLiteral("working\r\n"));
    const QByteArray main = test::readFile(pids).trimmed();
    const QByteArray helper = test::readFile(pids + ".helper").trimmed();
    QVERIFY(processExists(main) && processExists(helper));
    run.stop();
    QVERIFY(finished.wait(5000));
    QCOMPARE(run.end(), RunEnd::Stopped);
    QCOMPARE(run.output(), QStringLiteral("working\r\n"));
    // Retried, because a killed process keeps its number until its parent, or whoever inherited
    // it, has reaped it.
    QTRY_VERIFY(!processExists(main) && !processExists(helper));
    run.stop(); // once ended, a stop does nothing
    QCOMPARE(finished.size(), 1);
}

void TestProcessRunner::runsLeaveNoDescriptorOpen() {
    // Open pipes and sockets appear here as links that lead to no real path, and QDir leaves such
    // entries out unless System is asked for.
    const auto open = [] {
        return QDir("/proc/self/fd").entryList(QDir::NoDotAndDotDot | QDir::System).size();
    };
    runAndCapture(emitter, {"interleave"}); // Qt's own first-use descriptors
    const qsizetype before = open();
    // Each round takes the ways a run can end: normally, with a missing program, with a file that
    // may not be run, stopped right after its start, and destroyed while still running. Five
    // rounds make a leak add up.
    for (int i = 0; i < 5; ++i) {
        runAndCapture(emitter, {"stdout", "100000"});
        runAndCapture("/nonexistent/javac", {});
        runAndCapture("/etc/passwd", {});
        CaptureRun run;
        QSignalSpy finished(&run, &CaptureRun::finished);
        run.start("sleep", {"60"});
        run.stop();
        QVERIFY(finished.wait(5000));
        CaptureRun abandoned; // ended by its destructor
        abandoned.start("sleep", {"60"});
    }
    // Compared at once and not retried: the descriptors must be closed by the time the runs are
    // over or destroyed.
    QCOMPARE(open(), before);
}

void TestProcessRunner::launchStartsDetached() {
    QTemporaryDir dir;
    const QString marker = dir.filePath("ran");
    // After -c and its script, the next argument becomes $0 and the one after it $1, so the second
    // "sh" is just a name and the marker is what the script writes to.
    launch("sh", {"-c", "echo started > \"$1\"", "sh", marker});
    QTRY_VERIFY(QFile::exists(marker));
    // Nothing of it is left as a child of ours to reap.
    const QString children = QStringLiteral("/proc/self/task/%1/children").arg(getpid());
    // The kernel lists child processes here, ended but unreaped ones included. An empty list shows
    // that the launched program belongs to another parent.
    QTRY_COMPARE(test::readFile(children).trimmed(), QByteArray());
}

void TestProcessRunner::startFailures_data() {
    QTest::addColumn<QString>("program"); // <bin>: a folder first on PATH with the files below
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // The number at the end of the message is the system's errno: on Linux 2 is no such file, 13
    // permission denied and 8 a format that cannot be run.
    QTest::newRow("launch, missing program")
        << "no-such-tamso-editor" << QStringList{"/p/A.java"}
        << "Failed to execute \"no-such-tamso-editor\" \"/p/A.java\" : 2";
    QTest::newRow("launch, not executable")
        << "/etc/passwd" << QStringList{} << "Failed to execute \"/etc/passwd\" : 13";
    QTest::newRow("launch, missing interpreter")
        << "<bin>/tamso-orphan" << QStringList{"script"}
        << "Failed to execute \"<bin>/tamso-orphan\" \"script\" : 2";
    // Filling a message in with QString::arg step by step would take the %1 and %2 of the call
    // itself for places to fill.
    QTest::newRow("a call holding %1 and %2 stays as it is")
        << "/nowhere/%1" << QStringList{"%2.java"}
        << "Failed to execute \"/nowhere/%1\" \"%2.java\" : 2";
    QTest::newRow("an argument ending in a percent sign")
        << "/nowhere/sh" << QStringList{"100%"} << "Failed to execute \"/nowhere/sh\" \"100%\" : 2";
    QTest::newRow("launch, no program's format") << "<bin>/tamso-garbage" << QStringList{}
                                                 << "Failed to execute \"<bin>/tamso-garbage\" : 8";
    // The name is found on PATH but may not be run, and the message must say 13 and not 2, as if
    // there were no such file.
    QTest::newRow("launch, a name on PATH without run bits")
        << "tamso-unrunnable" << QStringList{"x"}
        << "Failed to execute \"tamso-unrunnable\" \"x\" : 13";
    QTest::newRow("launch, a folder")
        << "<bin>" << QStringList{} << "Failed to execute \"<bin>\" : 13";
}

void TestProcessRunner::startFailures() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString bin = dir.filePath("bin");
    test::writeProgram(bin + "/tamso-garbage", "\x7f"
                                               "ELF, but no more");
    test::writeProgram(bin + "/tamso-unrunnable", "#!/bin/sh\n", false);
    test::writeProgram(bin + "/tamso-orphan", "#!/nonexistent/sh\n");
    const QByteArray path = qgetenv("PATH");
    // The test's folder goes in front and the old PATH stays behind it. It is put back before the
    // comparisons, since a failed one returns at once and would leave the change to later tests.
    qputenv("PATH", QFile::encodeName(bin) + ':' + path);
    program.replace("<bin>", bin);
    message.replace("<bin>", bin);
    const QString failure = test::failureOf([&] { launch(program, arguments); });
    qputenv("PATH", path);
    QCOMPARE(failure, message);
    // The general error box must carry the message unchanged, percent signs included, with a full
    // stop and the fixed advice after it.
    QCOMPARE(generalErrorText(message),
             message + ".\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Cancel to "
                       "kill the program.");
}

// Runs without a window system but with a core application, whose event loop delivers the signals
// waited for above. The generated file is included after it because the Q_OBJECT class is defined
// in this source and not in a header.
QTEST_GUILESS_MAIN(TestProcessRunner)
#include "test_process_runner.moc"
