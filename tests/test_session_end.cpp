// How Tamso ends when the session asks: SIGTERM and SIGHUP become a quit that writes the settings;
// a SIGHUP ignored at start (nohup) stays without effect, and the programs Tamso starts get it
// back.
#include "platform/program_start.h"
#include "platform/termination_signals.h"
#include "support/fake_program.h"
#include "support/user_folders_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <csignal>

using tamso::platform::TerminationSignals;

class TestSessionEnd : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void signalsArriveAsEvents_data();
    void signalsArriveAsEvents();
    void hangupIgnoredAtStart_data();
    void hangupIgnoredAtStart();
    void programQuitsAsQuitDoes_data();
    void programQuitsAsQuitDoes();

private:
    std::unique_ptr<tamso::test::UserFoldersFixture> folders_;
};

void TestSessionEnd::init() { folders_ = std::make_unique<tamso::test::UserFoldersFixture>(); }

void TestSessionEnd::cleanup() { folders_.reset(); }

namespace {

using Handler = void (*)(int);

Handler handlerOf(int number) {
    struct sigaction current = {};
    ::sigaction(number, nullptr, &current);
    return current.sa_handler;
}

// Whether the process `pid` catches signal `number`, from the mask the kernel shows.
bool catches(qint64 pid, int number) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (number - 1)) & 1;
    return false;
}

// A shell that writes the mask of the signals it ignores (hexadecimal) to `file`.
QStringList reportingIgnored(const QString &file) {
    return {"-c", "sed -n 's/^SigIgn:[[:space:]]*//p' /proc/$$/status >'" + file + ".new'; mv '" +
                      file + ".new' '" + file + "'"};
}

} // namespace

void TestSessionEnd::signalsArriveAsEvents_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("times");
    QTest::newRow("SIGTERM") << int(SIGTERM) << 1;
    QTest::newRow("SIGHUP") << int(SIGHUP) << 1;
    QTest::newRow("SIGTERM twice before the loop runs") << int(SIGTERM) << 2;
}

// Raised in this process: without the handler the test itself would end.
void TestSessionEnd::signalsArriveAsEvents() {
    QFETCH(int, number);
    QFETCH(int, times);
    const Handler before = handlerOf(number);
    {
        TerminationSignals termination;
        QSignalSpy spy(&termination, &TerminationSignals::received);
        for (int i = 0; i < times; ++i)
            QCOMPARE(::raise(number), 0);
        QCOMPARE(spy.count(), 0); // not in the handler: from the event loop
        QTRY_COMPARE(spy.count(), times);
        for (const QList<QVariant> &arguments : spy)
            QCOMPARE(arguments.at(0).toInt(), number);
    }
    QVERIFY(handlerOf(number) == before);
}

void TestSessionEnd::hangupIgnoredAtStart_data() {
    QTest::addColumn<bool>("detached"); // as a terminal starts, else as QProcess starts javac
    QTest::newRow("a terminal") << true;
    QTest::newRow("a QProcess") << false;
}

// The SIGTERM raised after the SIGHUP comes through the same pipe: had the SIGHUP been reported,
// it would come first.
void TestSessionEnd::hangupIgnoredAtStart() {
    QFETCH(bool, detached);
    const Handler before = std::signal(SIGHUP, SIG_IGN);
    const auto restore = qScopeGuard([before] { std::signal(SIGHUP, before); });
    {
        TerminationSignals termination;
        QSignalSpy spy(&termination, &TerminationSignals::received);
        QCOMPARE(::raise(SIGHUP), 0);
        QCOMPARE(::raise(SIGTERM), 0);
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), int(SIGTERM));

        const QString file = folders_->home() + "/ignored";
        if (detached) {
            QCOMPARE(tamso::platform::startDetached("/bin/sh", reportingIgnored(file)), 0);
        } else {
            QProcess child;
            child.start("/bin/sh", reportingIgnored(file));
            QVERIFY(child.waitForFinished());
        }
        QTRY_VERIFY(QFile::exists(file));
        const QByteArray mask = tamso::test::readFile(file).trimmed();
        QVERIFY2(!((mask.toULongLong(nullptr, 16) >> (SIGHUP - 1)) & 1), mask.constData());
    }
    QVERIFY(handlerOf(SIGHUP) == SIG_IGN);
}

// The settings file is seeded with a quoted JDK: only a write turns it into jdk_path=JDK, and the
// start writes nothing when no kept value changed.
void TestSessionEnd::programQuitsAsQuitDoes_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("rootStored");
    QTest::addColumn<QString>("after");

    const QString running = "[windows_only]\r\njdk_path=JDK\r\neditor=xdg-open\r\n\r\n[general]\r\n"
                            "project_root=PROJ\r\n";
    QTest::newRow("SIGTERM") << int(SIGTERM) << true << running;
    QTest::newRow("SIGHUP") << int(SIGHUP) << true << running;
    QTest::newRow("SIGTERM while the first start's box waits")
        << int(SIGTERM) << false << "[windows_only]\r\njdk_path=JDK\r\neditor=xdg-open\r\n";
}

void TestSessionEnd::programQuitsAsQuitDoes() {
    QFETCH(int, number);
    QFETCH(bool, rootStored);
    QFETCH(QString, after);
    const QString jdk = folders_->home() + "/jdk";
    const QString project = folders_->makeDirectory("proj");
    tamso::test::writeProgram(jdk + "/bin/javac", "#!/bin/sh\n");
    const QString file = folders_->config() + "/Tamso/settings.ini";
    QString seed = "[windows_only]\r\njdk_path = \"" + jdk + "\"\r\neditor=xdg-open\r\n";
    if (rootStored)
        seed += "\r\n[general]\r\nproject_root=" + project + "\r\n";
    tamso::test::writeFile(file, seed.toUtf8());

    QProcess program;
    program.setProcessEnvironment(
        QProcessEnvironment::systemEnvironment()); // the fixture's folders
    program.setWorkingDirectory(folders_->home());
    program.start(TAMSO_PROGRAM, QStringList{});
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(catches(program.processId(), number), 10000);
    QCOMPARE(::kill(pid_t(program.processId()), number), 0);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(tamso::test::readFile(file)),
             QString(after).replace("JDK", jdk).replace("PROJ", project));
}

QTEST_GUILESS_MAIN(TestSessionEnd)
#include "test_session_end.moc"
