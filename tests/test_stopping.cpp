// Runs that can be stopped: the run script's trap and pid file, the checks on pid files and their
// owners, and the Stop running program command with real shells in their own process groups.
#include "platform/interrupt_signals.h"
#include "platform/running_programs.h"
#include "process/run_script.h"
#include "run/program_stop.h"
#include "support/scripted_prompter.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <list>
#include <memory>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tamso;

namespace {

// How the stand-in for java takes Ctrl+C.
enum class Runtime {
    Ends,    // as a program does
    Ignores, // Ctrl+C cannot end it
    Notes,   // it notes INT and USR1 in a file, a line each, in the order sent, and goes on
};

// A runtime that waits; it writes its pid to "$0.ready" once its own signal handling is in place.
QByteArray fakeRuntime(Runtime kind) {
    if (kind == Runtime::Notes)
        return "#!/bin/sh\nexec '" TAMSO_SIGNAL_NOTES "' \"$0\"\n";
    return QByteArray("#!/bin/sh\n") + (kind == Runtime::Ignores ? "trap '' INT\n" : "") +
           "echo $$ >\"$0.new\"; mv \"$0.new\" \"$0.ready\"\nexec sleep 30\n";
}

QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

bool waitFor(const std::function<bool()> &condition, int milliseconds = 10000) {
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}

// A process as a pid file names its owner: its pid and field 22 of /proc/PID/stat.
QByteArray identityOf(qint64 pid) {
    const QByteArray stat = readAll(QStringLiteral("/proc/%1/stat").arg(pid));
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return QByteArray::number(pid) + ' ' + fields.value(19);
}

// The identity of a process that has ended.
QByteArray endedIdentity() {
    QProcess ended;
    ended.start("/bin/sleep", {"30"});
    if (!ended.waitForStarted())
        return {};
    const QByteArray identity = identityOf(ended.processId());
    ended.kill();
    ended.waitForFinished();
    return identity;
}

// A run script as Tamso writes it, run by /bin/sh as a terminal would: leading its own process
// group, its input open so that it waits for Enter at the end.
struct Run {
    QString script;
    QString pidFile;
    QString runtime;
    std::unique_ptr<QProcess> shell = std::make_unique<QProcess>();

    QString output() { return QString::fromUtf8(shell->readAllStandardOutput()); }
    bool waitsForEnter() { return shell->peek(1 << 16).contains("Press Enter"); }
    QByteArray signalsNoted() const { return readAll(runtime + ".signals"); }
    qint64 runtimePid() const { return readAll(runtime + ".ready").trimmed().toLongLong(); }
    // Its pid file with `owner` in place of the owner line.
    void setOwner(const QByteArray &owner) const {
        QList<QByteArray> lines = readAll(pidFile).split('\n');
        lines[1] = owner;
        writeAll(pidFile, lines.join('\n'));
    }
    // The signals the runtime noted until a USR1 that the test sends now, which comes after any
    // signal Stop sent before.
    QByteArray signalsUntilNow() const {
        const qsizetype before = signalsNoted().count("USR1");
        ::kill(pid_t(runtimePid()), SIGUSR1);
        waitFor([&] { return signalsNoted().count("USR1") > before; });
        return signalsNoted();
    }
};

// Where the run's shell runs.
enum class Place {
    OwnGroup, // leading a process group of its own, as every terminal starts it
    NoGroup,
    Terminal, // leading a session with a terminal of its own, as a terminal window starts it
};

// Gone, or ended and not yet reaped.
bool ended(qint64 pid) {
    const QByteArray stat = readAll(QStringLiteral("/proc/%1/stat").arg(pid));
    return stat.isEmpty() || stat.mid(stat.lastIndexOf(')') + 2, 1) == "Z";
}

// The grace checks that Stop leaves, run when the test says the grace time is over.
struct GraceChecks {
    QList<std::function<void()>> pending;
    GraceTimer timer() {
        return [this](std::function<void()> check) { pending << std::move(check); };
    }
    void runAll() {
        for (const std::function<void()> &check : std::exchange(pending, {}))
            check();
    }
};

} // namespace

class TestStopping : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void scriptSignals_data();
    void scriptSignals();
    void closedWindowEndsTheProgram();
    void pidFileChecks_data();
    void pidFileChecks();
    void stopNone();
    void stopOne_data();
    void stopOne();
    void stopKillsAfterThreeSeconds();
    void stopSeveral_data();
    void stopSeveral();
    void stopChecksAgainAfterTheBox_data();
    void stopChecksAgainAfterTheBox();
    void stopOnlyOwnRuns_data();
    void stopOnlyOwnRuns();
    void interruptSignalsRestored_data();
    void interruptSignalsRestored();

private:
    Run &start(const QString &name, Runtime runtime = Runtime::Ends, Place place = Place::OwnGroup);
    void stop(test::ScriptedPrompter &prompter);

    std::unique_ptr<QTemporaryDir> dir_;
    std::list<Run> runs_;
    GraceChecks grace_;
    QStringList shown_;
    int terminal_ = -1; // the window's side of the run's terminal, when it has one
};

void TestStopping::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    grace_.pending.clear();
    shown_.clear();
}

void TestStopping::cleanup() {
    if (terminal_ >= 0)
        ::close(std::exchange(terminal_, -1));
    for (Run &run : runs_) {
        if (run.shell->state() != QProcess::NotRunning)
            ::kill(-pid_t(run.shell->processId()), SIGKILL);
        run.shell->kill(); // the one that leads no group
        run.shell->waitForFinished(5000);
    }
    runs_.clear();
}

// Started and ready: its pid file written, its runtime's signal handling in place.
Run &TestStopping::start(const QString &name, Runtime runtime, Place place) {
    Run &run = runs_.emplace_back();
    run.runtime = dir_->filePath(name + "-java");
    writeAll(run.runtime, fakeRuntime(runtime));
    ::chmod(QFile::encodeName(run.runtime).constData(), 0700);
    run.script = dir_->filePath("run-" + name + ".sh");
    run.pidFile = dir_->filePath("run-" + name + ".pid");
    writeAll(
        run.script,
        buildRunScript({name, dir_->path(), name, {run.runtime, "-classpath", dir_->path(), name}})
            .toUtf8());
    if (place == Place::OwnGroup)
        run.shell->setChildProcessModifier([] { ::setpgid(0, 0); });
    if (place == Place::Terminal) {
        terminal_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        const bool made = terminal_ >= 0 && ::grantpt(terminal_) == 0 && ::unlockpt(terminal_) == 0;
        const QByteArray side = made ? ::ptsname(terminal_) : "";
        run.shell->setChildProcessModifier([side] {
            ::setsid();
            const int fd = ::open(side.constData(), O_RDWR);
            ::ioctl(fd, TIOCSCTTY, 0);
            for (int standard = 0; standard < 3; ++standard)
                ::dup2(fd, standard);
        });
    }
    run.shell->start("/bin/sh", {run.script});
    if (!waitFor([&] { return QFile::exists(run.runtime + ".ready"); }))
        qWarning("%s did not start", qPrintable(name));
    return run;
}

void TestStopping::stop(test::ScriptedPrompter &prompter) {
    stopRunningPrograms(dir_->path(), prompter, grace_.timer(),
                        [this](const QString &s) { shown_ << s; });
}

void TestStopping::scriptSignals_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<QString>("exitLine");
    QTest::addColumn<bool>("waitsForEnter");
    QTest::newRow("Ctrl+C ends the program, the window waits")
        << int(SIGINT) << "(program exited with code 130)" << true;
    QTest::newRow("SIGTERM ends both") << int(SIGTERM) << "" << false;
}

void TestStopping::scriptSignals() {
    QFETCH(int, signalNumber);
    QFETCH(QString, exitLine);
    QFETCH(bool, waitsForEnter);
    Run &run = start("ABC123");
    QFile pidFile(run.pidFile);
    QVERIFY(pidFile.open(QIODevice::ReadOnly));
    QCOMPARE(pidFile.readAll(), QByteArray::number(run.shell->processId()) + "\n" +
                                    identityOf(::getpid()) + "\nABC123\n");
    QCOMPARE(platform::ownerIdentity(), identityOf(::getpid()));
    QCOMPARE(pidFile.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    QVERIFY(!QFile::exists(run.script));

    ::kill(-pid_t(run.shell->processId()), signalNumber);
    QVERIFY(waitFor([&] { return !QFile::exists(run.pidFile); }));
    if (waitsForEnter) {
        QVERIFY(waitFor([&] { return run.waitsForEnter(); }));
        QVERIFY(run.output().contains(exitLine));
        QCOMPARE(run.shell->state(), QProcess::Running);
        // Ctrl+C at the prompt closes the window.
        ::kill(-pid_t(run.shell->processId()), SIGINT);
    }
    QVERIFY(waitFor([&] { return run.shell->state() == QProcess::NotRunning; }));
    QVERIFY(!run.output().contains("(program exited"));
}

// The window closes: its terminal hangs up, which signals the script's shell alone; the program
// ends too, and its pid file no longer passes the checks.
void TestStopping::closedWindowEndsTheProgram() {
    Run &run = start("Closed", Runtime::Ends, Place::Terminal);
    const qint64 program = run.runtimePid();
    QVERIFY(program > 0);
    ::close(std::exchange(terminal_, -1));
    QVERIFY(waitFor([&] { return run.shell->state() == QProcess::NotRunning; }));
    QCOMPARE(run.shell->exitStatus(), QProcess::CrashExit); // ended by SIGHUP
    QVERIFY(waitFor([&] { return ended(program); }));
    QVERIFY(platform::runningPrograms(dir_->path()).isEmpty());
    QVERIFY(!QFile::exists(run.pidFile));
}

// The pid file's process: "script" the run's shell, "ended" one that has ended, "other command"
// this test; its owner: "this", "ended", "other" (the test's parent, alive), "none" (no line).
void TestStopping::pidFileChecks_data() {
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<bool>("found");
    QTest::newRow("a running script") << "script"
                                      << "this" << QByteArray("AAAAAA") << true << true;
    QTest::newRow("a class name with a line break")
        << "script"
        << "this" << QByteArray("AA\nAA") << true << true;
    QTest::newRow("a running script of a Tamso that has ended")
        << "script"
        << "ended" << QByteArray("AAAAAA") << true << true;
    QTest::newRow("a running script of another live Tamso")
        << "script"
        << "other" << QByteArray("AAAAAA") << true << false;
    QTest::newRow("an ended run of another live Tamso")
        << "ended"
        << "other" << QByteArray("AAAAAA") << true << false;
    QTest::newRow("an ended run of a Tamso that has ended")
        << "ended"
        << "ended" << QByteArray("AAAAAA") << false << false;
    QTest::newRow("a process that has ended") << "ended"
                                              << "this" << QByteArray("AAAAAA") << false << false;
    QTest::newRow("a process on another command")
        << "other command"
        << "this" << QByteArray("AAAAAA") << false << false;
    QTest::newRow("a script that leads no process group")
        << "no group"
        << "this" << QByteArray("AAAAAA") << false << false;
    QTest::newRow("another script's pid") << "other script"
                                          << "this" << QByteArray("AAAAAA") << false << false;
    QTest::newRow("no owner line") << "script"
                                   << "none" << QByteArray("AAAAAA") << false << false;
    QTest::newRow("no number") << "garbage"
                               << "this" << QByteArray("AAAAAA") << false << false;
}

void TestStopping::pidFileChecks() {
    QFETCH(QString, process);
    QFETCH(QString, owner);
    QFETCH(QByteArray, className);
    QFETCH(bool, kept);
    QFETCH(bool, found);
    Run &run =
        start("AAAAAA", Runtime::Ends, process == "no group" ? Place::NoGroup : Place::OwnGroup);
    QVERIFY(QFile::exists(run.pidFile));
    const QString target =
        process == "other script" ? dir_->filePath("run-BBBBBB.pid") : run.pidFile;
    QByteArray pid = QByteArray::number(run.shell->processId());
    if (process == "ended")
        pid = endedIdentity().split(' ').value(0);
    else if (process == "other command")
        pid = QByteArray::number(::getpid());
    else if (process == "garbage")
        pid = "x";
    const QByteArray ownerLine = owner == "this"    ? identityOf(::getpid())
                                 : owner == "ended" ? endedIdentity()
                                 : owner == "other" ? identityOf(::getppid())
                                                    : QByteArray();
    const QByteArray content =
        pid + "\n" + (owner == "none" ? "" : ownerLine + "\n") + className + "\n";
    writeAll(target, content);

    const QList<platform::RunningProgram> programs = platform::runningPrograms(dir_->path());
    QCOMPARE(QFile::exists(target), kept);
    if (kept)
        QCOMPARE(readAll(target), content);
    // Another script's pid leaves that script's own pid file to be found.
    const bool originalFound = found || process == "other script";
    QCOMPARE(programs.size(), originalFound ? 1 : 0);
    if (originalFound) {
        QCOMPARE(programs[0].pid, run.shell->processId());
        QCOMPARE(programs[0].className,
                 QString::fromUtf8(process == "other script" ? "AAAAAA" : className));
        QCOMPARE(programs[0].pidFile, run.pidFile);
    }
}

void TestStopping::stopNone() {
    test::ScriptedPrompter prompter;
    stop(prompter);
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(prompter.asked[0].kind, BoxKind::Information);
    QCOMPARE(prompter.asked[0].text, QString("No program that Tamso started is running."));
    QVERIFY(shown_.isEmpty());
    QVERIFY(grace_.pending.isEmpty());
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

// The grace time ends when the program has ended on Ctrl+C, or at once for one that ignores it.
void TestStopping::stopOne() {
    QFETCH(bool, ignoresInterrupt);
    QFETCH(QString, exitLine);
    QFETCH(QStringList, statuses);
    Run &run = start("Hello0", ignoresInterrupt ? Runtime::Ignores : Runtime::Ends);
    test::ScriptedPrompter prompter;
    stop(prompter);
    QVERIFY(prompter.asked.isEmpty());
    QCOMPARE(shown_, QStringList{"Stopping Hello0..."});
    QCOMPARE(grace_.pending.size(), 1);
    if (!ignoresInterrupt)
        QVERIFY(waitFor([&] { return run.waitsForEnter(); }));
    grace_.runAll(); // a program that ended is not killed as well
    QVERIFY(waitFor([&] { return run.waitsForEnter(); }));
    QCOMPARE(shown_, statuses);
    QVERIFY2(run.output().contains(exitLine), qPrintable(exitLine));
    QCOMPARE(run.shell->state(), QProcess::Running); // the script is never killed
}

// The window's Stop: its timer kills 3 s after Ctrl+C.
void TestStopping::stopKillsAfterThreeSeconds() {
    Run &run = start("Hello0", Runtime::Ignores);
    test::ScriptedPrompter prompter;
    QElapsedTimer elapsed;
    elapsed.start();
    stopRunningPrograms(dir_->path(), prompter, this, [this](const QString &s) { shown_ << s; });
    QVERIFY(waitFor([&] { return run.waitsForEnter(); }));
    QVERIFY(elapsed.elapsed() >= 2850); // a coarse timer may end 5 % early
    QCOMPARE(shown_, (QStringList{"Stopping Hello0...",
                                  "Hello0 did not stop after Ctrl+C and was killed."}));
    QVERIFY(run.output().contains("(program exited with code 137)"));
}

void TestStopping::stopSeveral_data() {
    QTest::addColumn<BoxAnswer>("answer");
    QTest::newRow("confirmed") << BoxAnswer::Yes;
    QTest::newRow("refused") << BoxAnswer::No;
}

void TestStopping::stopSeveral() {
    QFETCH(BoxAnswer, answer);
    const Run &first = start("First0", Runtime::Notes);
    const Run &second = start("Second", Runtime::Notes);
    test::ScriptedPrompter prompter;
    prompter.answer(answer);
    stop(prompter);
    QVERIFY2(prompter.asked.size() == 1, qPrintable(shown_.join(u',')));
    QCOMPARE(prompter.asked[0].kind, BoxKind::Confirmation);
    QCOMPARE(prompter.asked[0].buttons, BoxButtons::YesNo);
    QVERIFY(prompter.asked[0].text.contains("First0\r\nSecond"));
    const bool stopped = answer == BoxAnswer::Yes;
    const QStringList expected =
        stopped ? QStringList{"Stopping First0...", "Stopping Second..."} : QStringList();
    QCOMPARE(shown_, expected);
    QCOMPARE(grace_.pending.size(), stopped ? 2 : 0);
    const QByteArray noted = stopped ? "INT\nUSR1\n" : "USR1\n";
    QCOMPARE(first.signalsUntilNow(), noted);
    QCOMPARE(second.signalsUntilNow(), noted);
}

// While the box waits, the first run changes; the second is stopped as asked.
void TestStopping::stopChecksAgainAfterTheBox_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("it ended") << "ended";
    QTest::newRow("it was killed, its pid file left") << "killed";
    QTest::newRow("its pid file now names another live Tamso") << "owner";
}

void TestStopping::stopChecksAgainAfterTheBox() {
    QFETCH(QString, change);
    Run &first = start("First0", Runtime::Notes);
    const Run &second = start("Second", Runtime::Notes);
    test::ScriptedPrompter prompter;
    prompter.script.append([&](test::Asked &) {
        const pid_t group = pid_t(first.shell->processId());
        if (change == "ended") {
            ::kill(-group, SIGTERM);
            waitFor([&] { return !QFile::exists(first.pidFile); });
        } else if (change == "killed") {
            ::kill(-group, SIGKILL);
            waitFor([&] { return first.shell->state() == QProcess::NotRunning; });
        } else {
            first.setOwner(identityOf(::getppid()));
        }
        return QVariant::fromValue(static_cast<int>(BoxAnswer::Yes));
    });
    const QByteArray before = readAll(first.pidFile);
    stop(prompter);
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(shown_, QStringList{"Stopping Second..."});
    QCOMPARE(grace_.pending.size(), 1);
    QCOMPARE(second.signalsUntilNow(), QByteArray("INT\nUSR1\n"));
    if (change == "owner") {
        QVERIFY(readAll(first.pidFile) != before);
        QCOMPARE(first.signalsUntilNow(), QByteArray("USR1\n"));
    }
}

// The run's pid file names `owner` as in pidFileChecks; another live Tamso's run is left alone,
// and that Tamso (here the test again) can still stop it.
void TestStopping::stopOnlyOwnRuns_data() {
    QTest::addColumn<QString>("owner");
    QTest::addColumn<bool>("stopped");
    QTest::newRow("this Tamso's") << "this" << true;
    QTest::newRow("a Tamso's that has ended") << "ended" << true;
    QTest::newRow("another live Tamso's") << "other" << false;
}

void TestStopping::stopOnlyOwnRuns() {
    QFETCH(QString, owner);
    QFETCH(bool, stopped);
    const Run &run = start("Mine00", Runtime::Notes);
    run.setOwner(owner == "this"    ? identityOf(::getpid())
                 : owner == "ended" ? endedIdentity()
                                    : identityOf(::getppid()));
    const QByteArray before = readAll(run.pidFile);
    test::ScriptedPrompter prompter;
    stop(prompter);
    if (stopped) {
        QVERIFY(prompter.asked.isEmpty());
        QCOMPARE(shown_, QStringList{"Stopping Mine00..."});
        QCOMPARE(run.signalsUntilNow(), QByteArray("INT\nUSR1\n"));
        return;
    }
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(prompter.asked[0].text, QString("No program that Tamso started is running."));
    QVERIFY(shown_.isEmpty());
    QCOMPARE(readAll(run.pidFile), before);
    QCOMPARE(run.signalsUntilNow(), QByteArray("USR1\n"));

    run.setOwner(identityOf(::getpid()));
    stop(prompter);
    QCOMPARE(shown_, QStringList{"Stopping Mine00..."});
    QCOMPARE(run.signalsUntilNow(), QByteArray("USR1\nINT\nUSR1\n"));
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
