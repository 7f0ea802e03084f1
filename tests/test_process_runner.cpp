// Running outside programs: captured output, waiting in a terminal, launching.
#include "support/failure_of.h"
#include "support/user_folders_fixture.h"
#include "toolchain/failure.h"
#include "toolchain/process_runner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <unistd.h>

using namespace tamso;

namespace {

const QString emitter = QStringLiteral(TAMSO_EMIT);

// A terminal that logs its arguments and runs its command with nothing on standard input.
void writeFakeTerminal(const QString &dir, const QString &log) {
    const QString path = dir + "/x-terminal-emulator";
    test::writeFile(path, ("#!/bin/sh\nprintf '%s|' \"$@\" > '" + log +
                           "'\nshift 3\nexec \"$@\" </dev/null >/dev/null 2>&1\n")
                              .toUtf8());
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
}

} // namespace

class TestProcessRunner : public QObject {
    Q_OBJECT
private slots:
    void captureLineEnds_data();
    void captureLineEnds();
    void captureJoinsBothStreamsInOrder();
    void captureGivesNothingOnStandardInput();
    void captureMissingProgramGivesNothing();
    void captureLargeOutputs_data();
    void captureLargeOutputs();
    void captureExpandsPatterns_data();
    void captureExpandsPatterns();
    void captureKeepsTheEventLoopRunning();
    void launchStartsDetached();
    void startFailures_data();
    void startFailures();
    void waitRunsInATerminalAndWaits();
};

void TestProcessRunner::captureLineEnds_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("captured");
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
    QCOMPARE(runAndCapture(emitter + " text \"" + written + "\""), captured);
}

void TestProcessRunner::captureJoinsBothStreamsInOrder() {
    QCOMPARE(runAndCapture(emitter + " interleave"),
             QStringLiteral("out 1\r\nerr 1\r\nout 2\r\nerr 2\r\n"));
}

void TestProcessRunner::captureGivesNothingOnStandardInput() {
    QCOMPARE(runAndCapture(emitter + " stdin"), QStringLiteral("read 0\r\n"));
}

void TestProcessRunner::captureMissingProgramGivesNothing() {
    QCOMPARE(runAndCapture("/nonexistent/javac *.java"), QString());
    QCOMPARE(runAndCapture("no-such-tamso-program"), QString());
}

void TestProcessRunner::captureLargeOutputs_data() {
    QTest::addColumn<QString>("stream");
    QTest::addColumn<qint64>("bytes");
    QTest::newRow("500 KB on standard error") << "stderr" << qint64(500 * 1000);
    QTest::newRow("100 MB on standard output") << "stdout" << qint64(100 * 1000 * 1000);
}

void TestProcessRunner::captureLargeOutputs() {
    QFETCH(QString, stream);
    QFETCH(qint64, bytes);
    const QString text = runAndCapture(emitter + " " + stream + " " + QString::number(bytes));
    const qint64 lines = bytes / 10; // "000000000\n" and so on
    QCOMPARE(qint64(text.size()), bytes + lines);
    QVERIFY(text.startsWith("000000000\r\n000000001\r\n"));
    QVERIFY(text.endsWith(QStringLiteral("%1\r\n").arg(lines - 1, 9, 10, QChar(u'0'))));
}

void TestProcessRunner::captureExpandsPatterns_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("captured");
    QTest::newRow("pattern expanded in name order") << "*.java"
                                                    << "A.java B.java\r\n";
    QTest::newRow("case-sensitive") << "*.JAVA"
                                    << "Z.JAVA\r\n";
    QTest::newRow("question mark") << "?.txt"
                                   << "c.txt\r\n";
    QTest::newRow("no match goes through") << "*.none"
                                           << "*.none\r\n";
    QTest::newRow("quoted pattern not expanded") << "\"*.java\""
                                                 << "*.java\r\n";
}

void TestProcessRunner::captureExpandsPatterns() {
    QFETCH(QString, argument);
    QFETCH(QString, captured);
    QTemporaryDir dir;
    for (const char *name : {"B.java", "A.java", "Z.JAVA", "c.txt", "sub.java/"})
        QString(name).endsWith('/') ? void(QDir().mkpath(dir.filePath(name)))
                                    : test::writeFile(dir.filePath(name));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const QString text = runAndCapture("echo " + argument);
    QDir::setCurrent(previous);
    QCOMPARE(text, captured);
}

void TestProcessRunner::captureKeepsTheEventLoopRunning() {
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    runAndCapture("sleep 0.3");
    QVERIFY(ticks > 3);
}

void TestProcessRunner::launchStartsDetached() {
    QTemporaryDir dir;
    const QString marker = dir.filePath("ran");
    launch("sh -c \"echo started > " + marker + "\"");
    QTRY_VERIFY(QFile::exists(marker));
    // Nothing of it is left as a child of ours to reap.
    const QString children = QStringLiteral("/proc/self/task/%1/children").arg(getpid());
    QTRY_COMPARE(test::readFile(children).trimmed(), QByteArray());
}

void TestProcessRunner::startFailures_data() {
    QTest::addColumn<bool>("wait");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("message");
    QTest::newRow("launch, missing program")
        << false << "no-such-tamso-editor \"/p/A.java\""
        << "Failed to execute no-such-tamso-editor \"/p/A.java\" : 2";
    QTest::newRow("launch, not executable") << false << "/etc/passwd"
                                            << "Failed to execute /etc/passwd : 13";
    QTest::newRow("wait, missing program") << true << "/nonexistent/sh script"
                                           << "Failed to execute /nonexistent/sh script : 2";
}

void TestProcessRunner::startFailures() {
    QFETCH(bool, wait);
    QFETCH(QString, line);
    QFETCH(QString, message);
    QCOMPARE(test::failureOf([&] { wait ? runAndWait(line, "title") : launch(line); }), message);
    QCOMPARE(generalErrorText(message),
             message + ".\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Cancel to "
                       "kill the program.");
}

void TestProcessRunner::waitRunsInATerminalAndWaits() {
    QTemporaryDir dir;
    const QString log = dir.filePath("terminal.log");
    const QString done = dir.filePath("done");
    writeFakeTerminal(dir.path(), log);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", dir.path().toUtf8() + ":" + path);
    const QString script = dir.filePath("my script.sh");
    test::writeFile(script, ("sleep 0.2; echo finished > '" + done + "'\n").toUtf8());
    runAndWait("/bin/sh \"" + script + "\"", "pkg/Main");
    QVERIFY(QFile::exists(done)); // returned only after the script had ended
    QCOMPARE(test::readFile(log), ("-T|pkg/Main|-e|/bin/sh|" + script + "|").toUtf8());

    qputenv("PATH", dir.path().toUtf8() + "/empty");
    QCOMPARE(test::failureOf([&] { runAndWait("/bin/sh \"" + script + "\"", "t"); }),
             "Failed to execute /bin/sh \"" + script + "\" : 2");
    qputenv("PATH", path);
}

QTEST_GUILESS_MAIN(TestProcessRunner)
#include "test_process_runner.moc"
