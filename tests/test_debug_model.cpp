// The debugger's client below its session: the helper's frames both ways, its messages read into
// the model, the breakpoints of a Tamso run and which variables changed since the last stop.
#include "compile/compile_frames.h"
#include "debug/breakpoints.h"
#include "debug/debug_frames.h"
#include "debug/debug_messages.h"
#include "debug/thread_state_text.h"
#include "debug/variable_changes.h"

#include <QTest>
#include <QtEndian>

using namespace tamso;

namespace {

// Four bytes, the highest first, as the frames hold their counts and lengths: 1 becomes 00 00 00
// 01, and -1 becomes ff ff ff ff.
QByteArray number(qint32 n) {
    char bytes[4];
    qToBigEndian(n, bytes);
    return QByteArray(bytes, 4);
}

// A frame of one field with `length` declared and `bytes` given.
QByteArray oneField(qint32 length, const QByteArray &bytes) {
    // Nothing here checks `length` against `bytes`, so a test can declare more than it sends, or a
    // length below zero.
    return number(1) + number(length) + bytes;
}

// What came out of one stream: the frames taken, in order, and whether the reader had given up by
// the end.
struct Read {
    QList<QStringList> frames;
    bool broken = false;
};

// The stream fed to a reader in pieces of `piece` bytes, each frame taken once it is whole.
Read readInPieces(const QByteArray &stream, qsizetype piece) {
    DebugFrameReader reader;
    Read read;
    // The last piece may be shorter: 10 bytes in pieces of 3 are fed as 3, 3, 3 and 1.
    for (qsizetype at = 0; at < stream.size(); at += piece) {
        reader.append(QByteArrayView(stream).sliced(at, std::min(piece, stream.size() - at)));
        // One piece can complete several frames, so the reader is asked until it has no more. With
        // a single `if`, a stream fed whole would yield just its first frame.
        while (const auto frame = reader.next())
            read.frames.append(*frame);
    }
    read.broken = reader.broken();
    return read;
}

// `count` must be at least 1, as the first field is replaced by a name. The others have one letter
// each, so that the number of fields is what reaches its bound, not the length of the frame.
QStringList manyFields(qsizetype count) {
    QStringList fields(count, QStringLiteral("x"));
    fields[0] = QStringLiteral("threads");
    return fields;
}

} // namespace

// The tests need neither a window nor a running debugger: frames are built and cut by hand,
// messages are plain lists of strings, and the breakpoints and variable changes are driven by
// direct calls.
class TestDebugModel : public QObject {
    Q_OBJECT
private slots:
    void framesBothWays_data();
    void framesBothWays();
    void framesOutOfBoundsAreNotWritten();
    void brokenStreams_data();
    void brokenStreams();
    void truncatedStreamsWait();
    void numbers_data();
    void numbers();
    void stops_data();
    void stops();
    void rowsOfVariablesAndThreads_data();
    void rowsOfVariablesAndThreads();
    void breakpoints();
    void variableChanges_data();
    void variableChanges();
    void threadStates_data();
    void threadStates();
};

void TestDebugModel::framesBothWays_data() {
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("a name alone") << QStringList{"running"};
    QTest::newRow("empty fields and others' letters")
        << QStringList{"variables", "", "\"Jürgen\" \u20ac \U0001D11E", ""};
    // The length is given because a string taken up to its first NUL would end after "a".
    QTest::newRow("a NUL and a line break")
        << QStringList{"error", QString::fromUtf8("a\0b\nc", 5)};
    QTest::newRow("a byte-order mark stays") << QStringList{"x", "\ufeffy"};
    QTest::newRow("the most fields") << manyFields(mostDebugFields);
    // The four numbers taken off are the count of fields, the length of the first field, the 8
    // bytes of "children" and the length of the second. The frame is then exactly as long as the
    // bound allows, each "a" being one byte.
    QTest::newRow("the longest frame")
        << QStringList{"children", QString(longestDebugFrame - 4 - 4 - 8 - 4, u'a')};
}

// What Tamso writes the reader reads back, whole or byte by byte; as a compile request is.
void TestDebugModel::framesBothWays() {
    QFETCH(QStringList, fields);
    const QByteArray frame = debugFrame(fields);
    // Both protocols share one layout, so a change to the one writer without the other fails here.
    QCOMPARE(frame, compileRequest(fields));
    QCOMPARE(frame.size() <= longestDebugFrame, true);
    // A second frame follows directly, so reading one byte too many or too few of the first would
    // spoil it.
    const QByteArray two = frame + debugFrame({"ended"});
    const Read whole = readInPieces(two, two.size());
    QVERIFY(!whole.broken);
    QCOMPARE(whole.frames, (QList<QStringList>{fields, {"ended"}}));
    // Long frames are read in one piece only, since feeding them byte by byte would mean an append
    // for each byte.
    if (frame.size() < 4096) {
        const Read bytes = readInPieces(two, 1);
        QVERIFY(!bytes.broken);
        QCOMPARE(bytes.frames, whole.frames);
    }
}

// A frame that the reader would refuse comes back as no bytes at all, not cut down to fit. The
// last case is the longest allowed frame with one letter more.
void TestDebugModel::framesOutOfBoundsAreNotWritten() {
    QCOMPARE(debugFrame({}), QByteArray());
    QCOMPARE(debugFrame(manyFields(mostDebugFields + 1)), QByteArray());
    QCOMPARE(debugFrame({"children", QString(longestDebugFrame - 4 - 4 - 8 - 4 + 1, u'a')}),
             QByteArray());
}

// `frames` counts the good frames that must still come out before the break.
void TestDebugModel::brokenStreams_data() {
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<int>("frames"); // whole ones before the stream breaks
    const QByteArray good = debugFrame({"running"});
    QTest::newRow("no fields") << number(0) << 0;
    QTest::newRow("a negative count") << number(-1) << 0;
    QTest::newRow("one field too many") << number(mostDebugFields + 1) << 0;
    // The first four letters are taken as the count: "hell" reads as 1751477356, far too many
    // fields.
    QTest::newRow("text where a count belongs") << QByteArray("hello\n") << 0;
    QTest::newRow("a negative length") << oneField(-5, "abc") << 0;
    // The count and the length take 8 bytes, which leaves longestDebugFrame - 8 for the one field.
    // A byte more has to break the stream at once, or the reader would go on waiting and storing.
    QTest::newRow("a length past the frame's bound, before its bytes come")
        << oneField(qint32(longestDebugFrame - 8 + 1), "") << 0;
    // Each half is within the bound alone, but the two and the three numbers before them are not.
    // The reader has to add up the whole frame and not judge each length by itself.
    const qint32 half = qint32(longestDebugFrame / 2);
    QTest::newRow("a second length past the bound, before its bytes come")
        << number(2) + number(half) + QByteArray(half, 'a') + number(half) << 0;
    // The first byte opens a sequence of two, and the second is not a continuation byte.
    QTest::newRow("a field that is not UTF-8") << oneField(2, "\xc3\x28") << 0;
    // UTF-8 allows a NUL as a single zero byte only, so this longer form is an error and not a
    // NUL.
    QTest::newRow("an overlong NUL") << oneField(2, "\xc0\x80") << 0;
    // These three bytes would stand for U+D800, half of a UTF-16 pair, which is not valid in
    // UTF-8.
    QTest::newRow("a lone surrogate") << oneField(3, "\xed\xa0\x80") << 0;
    // Four bytes of ff read as a count of -1.
    QTest::newRow("garbage after a good frame") << good + QByteArray(4, '\xff') << 1;
    QTest::newRow("a good frame, then one that is not UTF-8")
        << good + good + oneField(1, "\xff") << 2;
}

// A stream that is no frame breaks at the first number or text that shows it, and stays broken.
void TestDebugModel::brokenStreams() {
    QFETCH(QByteArray, stream);
    QFETCH(int, frames);
    // Fed whole or byte by byte, the result must be the same, since a pipe or socket may cut the
    // stream anywhere.
    for (const qsizetype piece : {stream.size(), qsizetype(1)}) {
        const Read read = readInPieces(stream, piece);
        QVERIFY(read.broken);
        QCOMPARE(read.frames.size(), frames);
    }
    DebugFrameReader reader;
    reader.append(stream);
    // Takes the good frames that come before the break, so that the reader is known to have
    // reached it.
    while (reader.next()) {
    }
    // A good frame after the break must not be read: once the lengths are wrong, nothing tells
    // where the next frame starts.
    reader.append(debugFrame({"running"}));
    QVERIFY(!reader.next());
    QVERIFY(reader.broken());
}

// Every cut of a stream gives the frames wholly before the cut and waits for the rest.
void TestDebugModel::truncatedStreamsWait() {
    const QList<QStringList> frames{
        {"hello", "tamso-debugger 1", "40123"},
        {"stopped", "1", "entry", "", "", "0", "Calc", "main(String[])", "Calc.java", "13", "1"}};
    const QByteArray first = debugFrame(frames[0]);
    const QByteArray stream = first + debugFrame(frames[1]);
    // The cuts stop one byte short of the end, so the second frame is never whole. From
    // first.size() on, the first one is.
    for (qsizetype cut = 0; cut < stream.size(); ++cut) {
        // Pieces of 3 do not line up with the 4-byte numbers, so some of these arrive in two
        // parts.
        const Read read = readInPieces(stream.first(cut), 3);
        QVERIFY(!read.broken);
        QCOMPARE(read.frames, frames.first(cut < first.size() ? 0 : 1));
    }
    const Read exact = readInPieces(oneField(qint32(longestDebugFrame - 8), "abc"), 2);
    QVERIFY(!exact.broken); // at the bound: a frame still coming
    QVERIFY(exact.frames.isEmpty());
}

// The text must be plain ASCII digits with at most a minus before them. A plus, blanks and other
// scripts' digits, which number parsers often let through, are refused here.
void TestDebugModel::numbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("value");
    QTest::newRow("an id") << "9223372036854775807" << true << Q_INT64_C(9223372036854775807);
    QTest::newRow("unknown line") << "-1" << true << qint64(-1);
    QTest::newRow("zero") << "0" << true << qint64(0);
    // One more than the largest signed 64-bit number in the first row: it must be refused, not
    // wrapped or cut to the limit.
    QTest::newRow("past 64 bits") << "9223372036854775808" << false << qint64(0);
    QTest::newRow("a plus") << "+1" << false << qint64(0);
    QTest::newRow("blanks") << " 1" << false << qint64(0);
    QTest::newRow("a minus alone") << "-" << false << qint64(0);
    QTest::newRow("empty") << "" << false << qint64(0);
    QTest::newRow("hexadecimal") << "0x10" << false << qint64(0);
    QTest::newRow("other digits") << "\u0663" << false << qint64(0);
}

void TestDebugModel::numbers() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint64, value);
    const std::optional<qint64> n = debugNumber(text);
    QCOMPARE(n.has_value(), valid);
    // An empty optional has no value to compare, so the column is unused for the invalid rows.
    if (valid)
        QCOMPARE(*n, value);
}

// A stop has five fields at its head: the name, the thread, the reason, and the exception's class
// and message, which are empty without one. Six fields follow for each frame: index, class,
// method, source path, line and whether it is the student's own.
void TestDebugModel::stops_data() {
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("valid");
    const QStringList head{"stopped", "7", "breakpoint", "", ""};
    const QStringList frame{"0", "week.Calc$Inner", "divide(int, int)", "week/Calc.java", "12",
                            "1"};
    // A frame without a known source has an empty path and the line -1, which is the lowest line
    // accepted.
    const QStringList jdkFrame{"1", "java.lang.Integer", "parseInt(String)", "", "-1", "0"};
    QTest::newRow("two frames") << head + frame + jdkFrame << true;
    // A stop without frames is valid, so code that uses one cannot count on a first frame.
    QTest::newRow("no frames") << head << true;
    QTest::newRow("an exception") << QStringList{"stopped", "7", "exception",
                                                 "java.lang.ArithmeticException", "/ by zero"} +
                                         frame
                                  << true;
    QTest::newRow("an unknown reason") << QStringList{"stopped", "7", "paused", "", ""} << false;
    // Five fields are left after the head where a frame needs six. The whole stop is refused, and
    // no shorter list is returned.
    QTest::newRow("a frame cut short") << head + frame.first(5) << false;
    QTest::newRow("a line that is no number")
        << head + QStringList{"0", "C", "m()", "C.java", "twelve", "1"} << false;
    QTest::newRow("a line below -1")
        << head + QStringList{"0", "C", "m()", "C.java", "-2", "1"} << false;
    // 2147483648 fits the 64-bit number that is read first but not an int, so the line needs a
    // range check of its own.
    QTest::newRow("a line past int")
        << head + QStringList{"0", "C", "m()", "C.java", "2147483648", "1"} << false;
    QTest::newRow("a negative index")
        << head + QStringList{"-1", "C", "m()", "C.java", "1", "1"} << false;
    // The flag is strict: any word but 0 or 1 refuses the message and does not count as false.
    QTest::newRow("own neither 0 nor 1")
        << head + QStringList{"0", "C", "m()", "C.java", "1", "yes"} << false;
    QTest::newRow("a thread that is no number")
        << QStringList{"stopped", "main", "entry", "", ""} << false;
    QTest::newRow("the head cut short") << QStringList{"stopped", "7", "entry"} << false;
}

void TestDebugModel::stops() {
    QFETCH(QStringList, fields);
    QFETCH(bool, valid);
    const std::optional<DebugStop> stop = debugStopFrom(fields);
    QCOMPARE(stop.has_value(), valid);
    if (!valid)
        return;
    QCOMPARE(stop->threadId, qint64(7));
    QCOMPARE(stop->reason, fields[2]);
    QCOMPARE(stop->exceptionClass, fields[3]);
    QCOMPARE(stop->exceptionMessage, fields[4]);
    // The row with two frames has 17 fields, and (17 - 5) / 6 is 2.
    QCOMPARE(stop->frames.size(), (fields.size() - 5) / 6);
    for (qsizetype i = 0; i < stop->frames.size(); ++i) {
        const DebugFrame &f = stop->frames[i];
        // The model is turned back into text and compared with the fields it came from. The second
        // frame's are fields 11 to 16.
        const QStringList expected = fields.mid(5 + 6 * i, 6);
        QCOMPARE((QStringList{QString::number(f.index), f.className, f.method, f.sourcePath,
                              QString::number(f.line), f.own ? "1" : "0"}),
                 expected);
        QCOMPARE(f.sourceFile, QString()); // the session links it
    }
}

// Variables and threads are separate messages that share a row here, so one may be valid while the
// other is not.
void TestDebugModel::rowsOfVariablesAndThreads_data() {
    QTest::addColumn<QStringList>("variables"); // rows of 5 after the head
    QTest::addColumn<bool>("validVariables");
    QTest::addColumn<QStringList>("threads"); // rows of 3 after the name
    QTest::addColumn<bool>("validThreads");
    QTest::newRow("none") << QStringList{} << true << QStringList{} << true;
    // The first variable has no object behind it, hence 0 for both its id and its children. The
    // array has an id to ask for its elements by, and their number.
    QTest::newRow("rows") << QStringList{"a",     "int",          "6",  "0",      "0", "arr",
                                         "int[]", "int[1000000]", "41", "1000000"}
                          << true
                          << QStringList{"1", "main", "running", "2", "worker", "not started"}
                          << true;
    QTest::newRow("a row cut short")
        << QStringList{"a", "int", "6", "0"} << false << QStringList{"1", "main"} << false;
    QTest::newRow("ids that are no numbers") << QStringList{"a", "int", "6", "id", "0"} << false
                                             << QStringList{"one", "main", "running"} << false;
    QTest::newRow("a negative count of children")
        << QStringList{"a", "int[]", "int[1]", "4", "-1"} << false << QStringList{} << true;
}

void TestDebugModel::rowsOfVariablesAndThreads() {
    QFETCH(QStringList, variables);
    QFETCH(bool, validVariables);
    QFETCH(QStringList, threads);
    QFETCH(bool, validThreads);
    // The 3 is the number of fields before the first row: the name and two more. The threads below
    // have just their name in front, hence 1.
    const auto rows = debugVariablesFrom(QStringList{"variables", "7", "0"} + variables, 3);
    QCOMPARE(rows.has_value(), validVariables);
    if (rows) {
        QCOMPARE(rows->size(), variables.size() / 5);
        // Row i starts at field 5 * i of the list without its head, in the order name, type,
        // value, object id, children.
        for (qsizetype i = 0; i < rows->size(); ++i) {
            const DebugVariable &v = rows->at(i);
            QCOMPARE((QStringList{v.name, v.type, v.value, QString::number(v.objectId),
                                  QString::number(v.children)}),
                     variables.mid(5 * i, 5));
        }
    }
    const auto list = debugThreadsFrom(QStringList{"threads"} + threads, 1);
    QCOMPARE(list.has_value(), validThreads);
    if (list)
        for (qsizetype i = 0; i < list->size(); ++i)
            QCOMPARE(
                (QStringList{QString::number(list->at(i).id), list->at(i).name, list->at(i).state}),
                threads.mid(3 * i, 3));
}

// Set, cleared, moved where the debugger put them, and dropped where no code follows.
void TestDebugModel::breakpoints() {
    // The lines of each file stay sorted and without duplicates through all of this, and a file
    // whose last breakpoint goes is no longer listed.
    Breakpoints b;
    const QString calc = "/p/Calc.java", other = "/p/Other.java";
    b.toggle(calc, 12);
    b.toggle(calc, 3);
    b.toggle(other, 5);
    // 12 was set before 3, so the order comes from the line numbers and not from the clicks.
    QCOMPARE(b.lines(calc), (QList<int>{3, 12}));
    QCOMPARE(b.files(), (QStringList{calc, other}));
    QVERIFY(b.has(calc, 12) && !b.has(calc, 13) && !b.has("/p/None.java", 12));
    b.toggle(calc, 12);
    QCOMPARE(b.lines(calc), QList<int>{3});
    b.move(calc, 3, 4);
    QCOMPARE(b.lines(calc), QList<int>{4});
    b.move(calc, 3, 9); // no longer there: nothing moves
    QCOMPARE(b.lines(calc), QList<int>{4});
    b.toggle(calc, 6);
    b.move(calc, 4, 6); // onto another: one breakpoint
    QCOMPARE(b.lines(calc), QList<int>{6});
    b.move(other, 5, 0); // no code from there on
    QCOMPARE(b.lines(other), QList<int>{});
    QCOMPARE(b.files(), QStringList{calc});
    b.toggle(calc, 6);
    QCOMPARE(b.files(), QStringList());
}

void TestDebugModel::variableChanges_data() {
    // Each stop: "METHOD[/PARENT/...]: NAME=VALUE ..." parts separated by ";". The paths that
    // count as changed at the last stop, of those it showed.
    QTest::addColumn<QStringList>("stops");
    QTest::addColumn<QStringList>("changed");
    QTest::newRow("the first stop: nothing to compare with")
        << QStringList{"divide: a=12 b=4"} << QStringList{};
    // The frame's locals were shown at the earlier stop without `result`, so it is known to be
    // new. That differs from the row below where `this` had never been opened.
    QTest::newRow("a new local after a step")
        << QStringList{"divide: a=12 b=4", "divide: a=12 b=4 result=3"} << QStringList{"result"};
    QTest::newRow("a value that changed, one that did not")
        << QStringList{"divide: a=12 b=4 result=3", "divide: a=12 b=4 result=4"}
        << QStringList{"result"};
    QTest::newRow("a field below this") << QStringList{"divide: this=Calc; divide/this: total=0",
                                                       "divide: this=Calc; divide/this: total=3"}
                                        << QStringList{"this/total"};
    QTest::newRow("a field not shown at the earlier stop: unknown, not bold")
        << QStringList{"divide: this=Calc", "divide: this=Calc; divide/this: total=3"}
        << QStringList{};
    // n is 1 at both stops in divide. The 2 seen in twice between them belongs to another frame
    // and must not count.
    QTest::newRow("another method's frame is compared with its own stops")
        << QStringList{"divide: n=1", "twice: n=2", "divide: n=1"} << QStringList{};
    QTest::newRow("the last stop that showed it, with others between")
        << QStringList{"divide: n=1", "twice: n=2", "divide: n=5"} << QStringList{"n"};
    QTest::newRow("an array's element and its length")
        << QStringList{"main: arr=int[3]; main/arr: [0]=1 [1]=2",
                       "main: arr=int[3]; main/arr: [0]=1 [1]=7"}
        << QStringList{"arr/[1]"};
}

// A stop's rows taken as the window fetches them; what is bold at the last stop.
void TestDebugModel::variableChanges() {
    QFETCH(QStringList, stops);
    QFETCH(QStringList, changed);
    VariableChanges changes;
    QList<std::pair<DebugFrame, QStringList>> shown; // at the last stop
    for (const QString &stop : stops) {
        // Marks where one stop ends and the next begins, so it comes before the stop's rows are
        // taken.
        changes.newStop();
        // Cleared for each stop, so that after the loop it holds the paths of the last one alone.
        shown.clear();
        for (const QString &part : stop.split(';')) {
            // "divide/this: total=3" gives the method "divide" and the parent path "this". Its row
            // is then known as "this/total", the form used in the expected list.
            const QStringList place = part.section(':', 0, 0).trimmed().split('/');
            // Class and index are the same for all frames here, so the method is what tells them
            // apart.
            const DebugFrame frame{0, "Calc", place[0] + "()", "Calc.java", 1, true};
            QList<DebugVariable> rows;
            // Rows are split at blanks, so a value in the table must not contain one. Everything
            // after the first colon counts as rows.
            for (const QString &row : part.section(':', 1).split(' ', Qt::SkipEmptyParts)) {
                rows.append({row.section('=', 0, 0), "int", row.section('=', 1), 0, 0});
                shown.append({frame, place.mid(1) + QStringList{rows.last().name}});
            }
            // The rows are handed over together under their parent's path, which is empty for the
            // locals of the frame itself.
            changes.take(frame, place.mid(1), rows);
        }
    }
    QStringList found;
    // Asked after the last stop is complete, and in the order its rows were shown, which is the
    // order of the expected list.
    for (const auto &[frame, path] : shown)
        if (changes.changed(frame, path))
            found.append(path.join('/'));
    QCOMPARE(found, changed);
}

// Two of the helper's words are put into plainer ones, "monitor" and "zombie". The others are
// shown as they come.
void TestDebugModel::threadStates_data() {
    QTest::addColumn<QString>("state"); // as the helper names it
    QTest::addColumn<QString>("text");  // as the thread list shows it
    QTest::newRow("held by the debugger") << "stopped"
                                          << "stopped";
    QTest::newRow("running") << "running"
                             << "running";
    QTest::newRow("asleep while stopped") << "sleeping"
                                          << "sleeping";
    QTest::newRow("waiting for a lock") << "monitor"
                                        << "waiting for a lock";
    QTest::newRow("ended") << "zombie"
                           << "ended";
    QTest::newRow("not started") << "not started"
                                 << "not started";
    // A state that the text does not know passes through unchanged, so the list shows something
    // even for a helper with more states.
    QTest::newRow("a newer helper's state") << "parked"
                                            << "parked";
}

void TestDebugModel::threadStates() {
    QFETCH(QString, state);
    QFETCH(QString, text);
    QCOMPARE(threadStateText(state), text);
}

// No window is used, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestDebugModel)
#include "test_debug_model.moc"
