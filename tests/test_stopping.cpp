// Runs that can be stopped: the run script's trap and pid file, the checks on pid files, and the
// Stop running program command with real shells in their own process groups.
#include "platform/interrupt_signals.h"
#include "platform/running_programs.h"
#include "run/program_stop.h"
#include "run/run_script.h"
#include "support/scripted_prompter.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <list>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace tamso;

namespace {

// A runtime that waits; `ignoresInterrupt` makes it one that Ctrl+C cannot end.
QByteArray fakeRuntime(bool ignoresInterrupt) {
    // It says it is ready once its own handling of SIGINT is in place.
    return QByteArray("#!/bin/sh\n") + (ignoresInterrupt ? "trap '' INT\n" : "") +
           ": >\"$0.ready\"\nexec sleep 30\n";
}

// A run script as Tamso writes it, run by /bin/sh as a terminal would: leading its own process
// group, its input open so that it waits for Enter at the end.
struct Run {
    QString script;
    QString pidFile;
    std::unique_ptr<QProcess> shell = std::make_unique<QProcess>();

    QString output() { return QString::fromUtf8(shell->readAllStandardOutput()); }
};

bool waitFor(const std::function<bool()> &condition, int milliseconds = 10000) {
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}

} // namespace

class TestStopping : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void scriptSignals_data();
    void scriptSignals();
    void pidFileChecks_data();
    void pidFileChecks();
    void stopNone();
    void stopOne_data();
    void stopOne();
    void stopSeveral_data();
    void stopSeveral();
    void interruptSignalsRestored_data();
    void interruptSignalsRestored();

private:
    Run &start(const QString &name, bool ignoresInterrupt = false, bool ownGroup = true);

    std::unique_ptr<QTemporaryDir> dir_;
    std::list<Run> runs_;
};

void TestStopping::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestStopping::cleanup() {
    for (Run &run : runs_) {
        if (run.shell->state() != QProcess::NotRunning)
            ::kill(-pid_t(run.shell->processId()), SIGKILL);
        run.shell->kill(); // the one that leads no group
        run.shell->waitForFinished(5000);
    }
    runs_.clear();
}

Run &TestStopping::start(const QString &name, bool ignoresInterrupt, bool ownGroup) {
    const QString runtime = dir_->filePath(name + "-java");
    QFile file(runtime);
    if (file.open(QIODevice::WriteOnly))
        file.write(fakeRuntime(ignoresInterrupt));
    file.close();
    ::chmod(QFile::encodeName(runtime).constData(), 0700);
    Run &run = runs_.emplace_back();
    run.script = dir_->filePath("run-" + name + ".sh");
    run.pidFile = dir_->filePath("run-" + name + ".pid");
    QFile scriptFile(run.script);
    if (scriptFile.open(QIODevice::WriteOnly))
        scriptFile.write(
            buildRunScript({name, dir_->path(), dir_->path(), runtime, name, {}, false}).toUtf8());
    scriptFile.close();
    if (ownGroup)
        run.shell->setChildProcessModifier([] { ::setpgid(0, 0); });
    run.shell->start("/bin/sh", {run.script});
    return run;
}

void TestStopping::scriptSignals_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<QString>("exitLine");
    QTest::addColumn<bool>("waitsForEnter");
    QTest::newRow("Ctrl+C ends the program, the window waits")
        << int(SIGINT) << "(program exited with code 130)" << true;
    QTest::newRow("a closed window ends both") << int(SIGHUP) << "" << false;
    QTest::newRow("SIGTERM ends both") << int(SIGTERM) << "" << false;
}

void TestStopping::scriptSignals() {
    QFETCH(int, signalNumber);
    QFETCH(QString, exitLine);
    QFETCH(bool, waitsForEnter);
    Run &run = start("ABC123");
    QVERIFY(waitFor([&] { return QFile::exists(run.pidFile); }));
    QFile pidFile(run.pidFile);
    QVERIFY(pidFile.open(QIODevice::ReadOnly));
    QCOMPARE(pidFile.readAll(), QByteArray::number(run.shell->processId()) + "\nABC123\n");
    QCOMPARE(pidFile.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    QVERIFY(!QFile::exists(run.script));

    ::kill(-pid_t(run.shell->processId()), signalNumber);
    QVERIFY(waitFor([&] { return !QFile::exists(run.pidFile); }));
    if (waitsForEnter) {
        QVERIFY(waitFor([&] { return run.shell->peek(1 << 16).contains("Press Enter"); }));
        QVERIFY(run.output().contains(exitLine));
        QCOMPARE(run.shell->state(), QProcess::Running);
        // Ctrl+C at the prompt closes the window.
        ::kill(-pid_t(run.shell->processId()), SIGINT);
    }
    QVERIFY(waitFor([&] { return run.shell->state() == QProcess::NotRunning; }));
    QVERIFY(!run.output().contains("(program exited"));
}

void TestStopping::pidFileChecks_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("kept");
    QTest::newRow("a running script") << "running" << true;
    QTest::newRow("a process that has ended") << "ended" << false;
    QTest::newRow("a process on another command") << "other command" << false;
    QTest::newRow("a script that leads no process group") << "no group" << false;
    QTest::newRow("another script's pid") << "other script" << false;
    QTest::newRow("no number") << "garbage" << false;
}

void TestStopping::pidFileChecks() {
    QFETCH(QString, kind);
    QFETCH(bool, kept);
    Run &run = start("AAAAAA", false, kind != "no group");
    QVERIFY(waitFor([&] { return QFile::exists(run.pidFile); }));
    const QString target = kind == "other script" ? dir_->filePath("run-BBBBBB.pid") : run.pidFile;
    QByteArray pid = QByteArray::number(run.shell->processId());
    if (kind == "ended") {
        QProcess ended;
        ended.start("/bin/true");
        QVERIFY(ended.waitForFinished(5000));
        pid = QByteArray::number(ended.processId());
    } else if (kind == "other command") {
        pid = QByteArray::number(::getpid());
    } else if (kind == "garbage") {
        pid = "x";
    }
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(pid + "\nAAAAAA\n");
    file.close();

    const QList<platform::RunningProgram> found = platform::runningPrograms(dir_->path());
    QCOMPARE(QFile::exists(target), kept);
    QCOMPARE(found.size(), kept || kind == "other script" ? 1 : 0);
    if (!found.isEmpty()) {
        QCOMPARE(found[0].pid, run.shell->processId());
        QCOMPARE(found[0].className, QString("AAAAAA"));
        QCOMPARE(found[0].pidFile, run.pidFile);
    }
}

void TestStopping::stopNone() {
    test::ScriptedPrompter prompter;
    QStringList statuses;
    stopRunningPrograms(dir_->path(), prompter, this, [&](const QString &s) { statuses << s; });
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(prompter.asked[0].kind, BoxKind::Information);
    QCOMPARE(prompter.asked[0].text, QString("No program that Tamso started is running."));
    QVERIFY(statuses.isEmpty());
}

void TestStopping::stopOne_data() {
    QTest::addColumn<bool>("ignoresInterrupt");
    QTest::addColumn<QString>("exitLine");
    QTest::addColumn<QStringList>("statuses");
    QTest::newRow("ends on Ctrl+C")
        << false << "(program exited with code 130)" << QStringList{"Stopping Hello0..."};
    QTest::newRow("ignores Ctrl+C and is killed")
        << true << "(program exited with code 137)"
        << QStringList{"Stopping Hello0...", "Hello0 did not stop after Ctrl+C and was killed."};
}

void TestStopping::stopOne() {
    QFETCH(bool, ignoresInterrupt);
    QFETCH(QString, exitLine);
    QFETCH(QStringList, statuses);
    Run &run = start("Hello0", ignoresInterrupt);
    QVERIFY(waitFor([&] { return QFile::exists(dir_->filePath("Hello0-java.ready")); }));
    QVERIFY(QFile::exists(run.pidFile));
    test::ScriptedPrompter prompter;
    QStringList shown;
    stopRunningPrograms(dir_->path(), prompter, this, [&](const QString &s) { shown << s; });
    QVERIFY(prompter.asked.isEmpty());
    QVERIFY(waitFor([&] { return run.shell->peek(1 << 16).contains("Press Enter"); }));
    QTest::qWait(3500); // past the grace period: a program that ended is not killed as well
    QCOMPARE(shown, statuses);
    QVERIFY2(run.output().contains(exitLine), qPrintable(exitLine));
    QCOMPARE(run.shell->state(), QProcess::Running); // the script is never killed
}

void TestStopping::stopSeveral_data() {
    QTest::addColumn<BoxAnswer>("answer");
    QTest::newRow("confirmed") << BoxAnswer::Yes;
    QTest::newRow("refused") << BoxAnswer::No;
}

void TestStopping::stopSeveral() {
    QFETCH(BoxAnswer, answer);
    Run &first = start("First0");
    Run &second = start("Second");
    QVERIFY(waitFor([&] { return QFile::exists(first.pidFile) && QFile::exists(second.pidFile); }));
    test::ScriptedPrompter prompter;
    prompter.answer(answer);
    QStringList shown;
    stopRunningPrograms(dir_->path(), prompter, this, [&](const QString &s) { shown << s; });
    QVERIFY2(prompter.asked.size() == 1, qPrintable(shown.join(u',')));
    QCOMPARE(prompter.asked[0].kind, BoxKind::Confirmation);
    QCOMPARE(prompter.asked[0].buttons, BoxButtons::YesNo);
    QVERIFY(prompter.asked[0].text.contains("First0\r\nSecond"));
    const bool stopped = answer == BoxAnswer::Yes;
    const QStringList expected =
        stopped ? QStringList{"Stopping First0...", "Stopping Second..."} : QStringList();
    QCOMPARE(shown, expected);
    if (stopped)
        QVERIFY(waitFor(
            [&] { return !QFile::exists(first.pidFile) && !QFile::exists(second.pidFile); }));
    QTest::qWait(500);
    QCOMPARE(QFile::exists(first.pidFile), !stopped);
    QCOMPARE(QFile::exists(second.pidFile), !stopped);
}

void TestStopping::interruptSignalsRestored_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGQUIT") << int(SIGQUIT);
}

void TestStopping::interruptSignalsRestored() {
    QFETCH(int, signalNumber);
    std::signal(signalNumber, SIG_IGN);
    const auto terminationBefore = std::signal(SIGTERM, SIG_IGN);
    platform::restoreInterruptSignals();
    struct sigaction now = {};
    ::sigaction(signalNumber, nullptr, &now);
    QVERIFY(now.sa_handler == SIG_DFL);
    ::sigaction(SIGTERM, nullptr, &now);
    QVERIFY(now.sa_handler == SIG_IGN); // only the two interrupt signals
    std::signal(SIGTERM, terminationBefore);
}

QTEST_GUILESS_MAIN(TestStopping)
#include "test_stopping.moc"
