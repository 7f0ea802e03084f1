// Test runs through the warm runner, against real JUnit 5 and 4 tests on JDK 17 and 25: the same
// text as the console launcher's, a fresh start for every run, the ends a test can bring about,
// and the console launcher whenever the runner cannot take the run.
#include "jdk/jdk_tools.h"
#include "platform/conventions.h"
#include "support/file_tree.h"
#include "support/scripted_prompter.h"
#include "support/user_folders_fixture.h"
#include "test/test_commands.h"
#include "test/test_helpers.h"
#include "test/test_run.h"
#include "test/test_server.h"
#include "ui/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <csignal>
#include <memory>

using namespace tamso;
using test::ScriptedPrompter;

namespace {

// Stands in for the output window: it keeps the last text, the last progress and the stop function
// where a test can reach them, and ignores links and window handling. The fixture uses one
// instance throughout, and neither init() nor cleanup() empties it.
class RecordingOutput final : public CompilerOutput {
public:
    // Replaced as a whole by setOutputText(), not appended to; runAndWait() returns it once the
    // run has finished.
    QString text;
    QString progress;
    // Empty until a run hands over its stopper. Calling an empty std::function throws, so
    // stopEndsAWarmRun() checks it first.
    std::function<void()> stop;
    void setOutputText(const QString &t) override { text = t; }
    QString outputText() const override { return text; }
    void showOutput() override {}
    void raiseOutput() override {}
    void setTestLinks(const QList<Diagnostic> &, qint64, bool) override {}
    void showProgress(const QString &printed) override { progress = printed; }
    void setStopper(const std::function<void()> &s) override { stop = s; }
};

using Sources = QList<std::pair<QString, QByteArray>>;

// Four tests of both engines that pass, fail, print to both streams and read standard input.
const Sources mixedTests{
    {"CalculatorTest.java",
     "import static org.junit.jupiter.api.Assertions.*;\n"
     "import org.junit.jupiter.api.*;\n"
     "class CalculatorTest {\n"
     "    @Test void adds() { assertEquals(5, 2 + 3); }\n"
     "    @Test void prints() { System.out.println(\"to out \\u00e4\"); System.err.print(\"e\"); "
     "}\n"
     "    @Test void fails() { assertEquals(4, 2 + 3, \"the sum\"); }\n"
     "    @Test void readsNothing() throws Exception { assertEquals(-1, System.in.read()); }\n"
     "}\n"},
    {"LegacyTest.java", "import static org.junit.Assert.*;\n"
                        "public class LegacyTest {\n"
                        "    @org.junit.Test public void passes() { assertTrue(true); }\n"
                        "    @org.junit.Test public void fails() { assertEquals(1, 2); }\n"
                        "}\n"}};

// A counter that starts at 0 in a JVM of its own; the expected value is the class's to change.
QByteArray counterTest(int expected) {
    // The number becomes the first argument of the last assertEquals. In a fresh start ++count
    // gives 1, so counterTest(1) passes and counterTest(2) fails with "expected: <2> but was:
    // <1>". The property is read before it is set, so a value left by an earlier run fails the
    // test too.
    return "import static org.junit.jupiter.api.Assertions.assertEquals;\n"
           "class CounterTest { static int count;\n"
           "    @org.junit.jupiter.api.Test void counts() {\n"
           "        System.setProperty(\"tamso.left\", \"x\");\n"
           "        assertEquals(null, System.getProperty(\"tamso.left.before\"));\n"
           "        System.setProperty(\"tamso.left.before\", \"x\");\n"
           "        assertEquals(" +
           QByteArray::number(expected) + ", ++count); } }\n";
}

// Lets two runs be compared although their durations differ: "finished after 42 ms" and "finished
// after 57 ms" both become "finished after N ms". The text is taken by value because replace()
// changes it in place.
QString masked(QString text) {
    static const QRegularExpression timing(QStringLiteral("finished after \\d+ ms"));
    return text.replace(timing, QStringLiteral("finished after N ms"));
}

// The processes "sleep SECONDS" that are still there.
int sleepsLeft(const QByteArray &seconds) {
    int left = 0;
    // Entries that are not processes need no filter: their cmdline cannot be opened or does not
    // match. A process that ends after the listing is passed over in the same way.
    for (const QString &pid : QDir("/proc").entryList(QDir::Dirs)) {
        QFile file("/proc/" + pid + "/cmdline");
        // The kernel ends each argument in cmdline with a NUL, so "sleep 972" reads as "sleep",
        // NUL, "972", NUL. The length 6 keeps the first NUL in the QByteArray, which would
        // otherwise stop before it. Comparing the whole content leaves out a "setsid sleep 972"
        // that has not yet become the sleep, and a zombie, whose cmdline is empty.
        if (file.open(QIODevice::ReadOnly) &&
            file.readAll() == QByteArray("sleep\0", 6) + seconds + '\0')
            ++left;
    }
    return left;
}

// The order matters: compile() and killedRunnerFallsBack() take the front one, JDK 17, and
// stopEndsAWarmRun() the back one, JDK 25.
const QStringList jdks{QStringLiteral("/usr/lib/jvm/java-17-openjdk-amd64"),
                       QStringLiteral("/usr/lib/jvm/temurin-25-jdk-amd64")};

} // namespace

// Qt Test finds the tests as private slots. It calls initTestCase() once, and init() and cleanup()
// around each data row, so every row has its own server and run while the folders, the output and
// the folder counter carry on.
class TestWarmTestRuns : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sameTextAsTheConsoleLauncher_data();
    void sameTextAsTheConsoleLauncher();
    void everyRunStartsAfresh_data();
    void everyRunStartsAfresh();
    void endsThatCostTheRunner_data();
    void endsThatCostTheRunner();
    void stuckTestsTimeOut_data();
    void stuckTestsTimeOut();
    void killedRunnerFallsBack_data();
    void killedRunnerFallsBack();
    void stopEndsAWarmRun();

private:
    void compile(const QString &folder, const Sources &sources);
    TestRequest requestFor(const QString &folder, const QString &jdk, int timeout = 10) const;
    // Runs the tests of `request` and waits for their end; the window's text.
    QString runAndWait(const TestRequest &request);
    // A first run through the console launcher, then a wait until the runner is ready; the
    // console run's text.
    QString warmUp(const TestRequest &request);

    const Translations english_{QProcessEnvironment()}; // the counts' English forms
    std::unique_ptr<test::UserFoldersFixture> folders_;
    QString junit_;
    // Declared before run_, which is built on a reference to it; members are destroyed in reverse
    // order, so the output outlives the run.
    RecordingOutput output_;
    std::unique_ptr<TestServer> server_;
    std::unique_ptr<TestRun> run_;
    // Number for the next folder name, raised at each use, so that rows of the same test do not
    // find each other's classes.
    int folderCount_ = 0;
};

// A failed check here makes Qt Test skip all the test functions, so a missing JUnit jar, JDK or
// runner jar is told once by name instead of as a series of odd run results.
void TestWarmTestRuns::initTestCase() {
    folders_ = std::make_unique<test::UserFoldersFixture>();
    junit_ = platform::systemJUnitJar();
    QVERIFY2(QFileInfo(junit_).isFile(), "Debian's junit5 package");
    for (const QString &jdk : jdks)
        QVERIFY2(QFileInfo(jdk + "/bin/java").isExecutable(), qPrintable(jdk));
    QVERIFY2(!testServerJar(QCoreApplication::applicationDirPath()).isEmpty(),
             "the warm runner's jar, built");
    // Set before init() creates the first server, so that servers and their child processes see
    // the test's own runtime directory instead of the user's.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folders_->makeDirectory("run")));
    // Mode 0700, which the XDG base directory specification demands of the runtime directory. The
    // path relies on makeDirectory("run") having put the folder directly below home().
    QFile::setPermissions(folders_->home() + "/run",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A new server has no runner ready yet, which is why the first run of each row goes through the
// console launcher and the tests have to warm up first.
void TestWarmTestRuns::init() {
    server_ = std::make_unique<TestServer>(testServerJar(QCoreApplication::applicationDirPath()));
    run_ = std::make_unique<TestRun>(output_);
    // The run gets a plain pointer; server_ keeps the ownership and has to outlive the run.
    run_->setServer(server_.get());
}

void TestWarmTestRuns::cleanup() {
    // The run goes first because it still holds the pointer to the server.
    run_.reset();
    server_.reset();
}

// Writes the sources and compiles them in place: without -d, javac puts each class file next to
// its source. A second call for the same folder therefore replaces the classes, which
// everyRunStartsAfresh() uses to change a test between two runs.
void TestWarmTestRuns::compile(const QString &folder, const Sources &sources) {
    QStringList names;
    for (const auto &[name, text] : sources) {
        test::writeFile(folder + u'/' + name, text);
        names.append(name);
    }
    QProcess javac;
    javac.setWorkingDirectory(folder);
    // javac reports errors on standard error; merging the channels brings them into the failure
    // message below.
    javac.setProcessChannelMode(QProcess::MergedChannels);
    // The older JDK compiles for both: JDK 25 runs class files for release 17, while JDK 17 would
    // refuse newer ones. The file names are relative, hence the working directory set above.
    javac.start(javacPath(jdks.front()),
                QStringList{"-encoding", "UTF-8", "-cp", junit_, "--release", "17"} + names);
    QVERIFY(javac.waitForFinished(60000));
    QVERIFY2(javac.exitCode() == 0, javac.readAll().constData());
}

// The fields are filled by position, so a change to their order in TestRequest has to be followed
// here. The timeout is in seconds; stuckTestsTimeOut() lowers it to 1.
TestRequest TestWarmTestRuns::requestFor(const QString &folder, const QString &jdk,
                                         int timeout) const {
    return {0, QString(), folder, jdk, {folders_->home(), {}, junit_}, timeout};
}

// Returns a text in every case, so callers need only compare: the output after a normal end, the
// question if the run asked one, or "no end" after 60 seconds. The last two fail the caller's
// comparison and show up in its message.
QString TestWarmTestRuns::runAndWait(const TestRequest &request) {
    ScriptedPrompter prompter;
    QSignalSpy finished(run_.get(), &TestRun::finished);
    runTests(*run_, request, prompter);
    // A question means that the run did not simply start, so its text is returned at once instead
    // of waiting for an end.
    if (!prompter.asked.isEmpty())
        return prompter.asked.front().text;
    return finished.wait(60000) ? output_.text : QStringLiteral("no end");
}

QString TestWarmTestRuns::warmUp(const TestRequest &request) {
    // Created before the run because the runner may get ready while the console launcher is still
    // busy. In that case the state below is already Ready and no wait is needed; wait() by itself
    // would miss a signal already sent.
    QSignalSpy ready(server_.get(), &TestServer::ready);
    const QString console = runAndWait(request);
    if (server_->state() != TestServer::State::Ready && !ready.wait(30000))
        return QStringLiteral("the runner did not get ready");
    return console;
}

// The console launcher's text and the runner's, byte for byte but for JUnit's timing.
void TestWarmTestRuns::sameTextAsTheConsoleLauncher_data() {
    QTest::addColumn<QString>("jdk");
    for (const QString &jdk : jdks)
        QTest::newRow(qPrintable(jdk)) << jdk;
}

void TestWarmTestRuns::sameTextAsTheConsoleLauncher() {
    QFETCH(QString, jdk);
    const QString dir = folders_->makeDirectory(QStringLiteral("same%1").arg(folderCount_++));
    compile(dir, mixedTests);
    const TestRequest request = requestFor(dir, jdk);
    QSignalSpy answered(server_.get(), &TestServer::answered);
    const QString console = runAndWait(request);
    // No answer from the runner means that the console launcher ran these tests, which makes this
    // text the reference.
    QCOMPARE(answered.size(), 0);
    QSignalSpy ready(server_.get(), &TestServer::ready);
    QVERIFY(ready.wait(30000));
    const QString warm = runAndWait(request);
    // Without this check the test would also pass if the second run had fallen back to the console
    // launcher and its text were compared with its own kind.
    QCOMPARE(answered.size(), 1);
    // CalculatorTest has four tests and LegacyTest two; the fails() of each class fails, which
    // leaves 4 passed. readsNothing() is among them only if standard input is at its end, where
    // read() gives -1.
    QVERIFY2(console.endsWith("\r\n6 tests: 4 passed, 2 failed, 0 skipped."), qPrintable(console));
    // Checks three things at once: the umlaut survives the encoding, println's line end arrives as
    // "\r\n", and the "e" from standard error keeps its place right after the line from standard
    // output.
    QVERIFY2(console.contains("to out \u00e4\r\ne"), qPrintable(console));
    QCOMPARE(masked(warm), masked(console));
}

// A static counter and a system property start anew in each run, and a class changed between
// two runs is the one that runs.
void TestWarmTestRuns::everyRunStartsAfresh_data() {
    QTest::addColumn<QString>("jdk");
    for (const QString &jdk : jdks)
        QTest::newRow(qPrintable(jdk)) << jdk;
}

void TestWarmTestRuns::everyRunStartsAfresh() {
    QFETCH(QString, jdk);
    const QString dir = folders_->makeDirectory(QStringLiteral("fresh%1").arg(folderCount_++));
    compile(dir, {{"CounterTest.java", counterTest(1)}});
    const TestRequest request = requestFor(dir, jdk);
    QVERIFY(warmUp(request).endsWith("\r\n1 test passed."));
    QSignalSpy answered(server_.get(), &TestServer::answered);
    // Two rounds are needed: the first warm run finds a new JVM anyway, and only the second would
    // meet a counter or property left behind by the first.
    for (int round = 0; round < 2; ++round)
        QVERIFY2(runAndWait(request).endsWith("\r\n1 test passed."), qPrintable(output_.text));
    QCOMPARE(answered.size(), 2);
    // The folder and the runner stay the same and only the class file changes. A runner still
    // holding the old class would expect 1 and pass, so the failure asserted below shows that the
    // new class ran.
    compile(dir, {{"CounterTest.java", counterTest(2)}});
    const QString changed = runAndWait(request);
    QCOMPARE(answered.size(), 3);
    QVERIFY2(changed.contains("expected: <2> but was: <1>"), qPrintable(changed));
    QVERIFY2(changed.endsWith("\r\n1 test: 0 passed, 1 failed, 0 skipped."), qPrintable(changed));
}

// Ends that leave the runner not to be trusted with another run: the run is told as a console
// run tells it, and the next run gets a fresh runner.
void TestWarmTestRuns::endsThatCostTheRunner_data() {
    QTest::addColumn<QString>("jdk");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("end");
    // The order by method name makes a() pass before b() ends the JVM. That gives the expected
    // count: of 2 tests 1 passed, and b(), which never returned, counts as not run.
    const QByteArray exits =
        "import org.junit.jupiter.api.*;\n"
        "@TestMethodOrder(MethodOrderer.MethodName.class)\n"
        "class EndTest { @Test void a() { }\n"
        "    @Test void b() { System.out.println(\"bye\"); System.exit(3); } }\n";
    // The test itself passes at once, but its thread is no daemon and ignores interrupts, so it
    // would keep the JVM alive for good.
    const QByteArray leaves =
        "class EndTest { @org.junit.jupiter.api.Test void t() {\n"
        "    new Thread(() -> { while (true) { Thread.onSpinWait(); } }).start(); } }\n";
    // The first sleep stays in the process group it was started in, while setsid gives the second
    // a session of its own, out of reach of a signal to that group. Both must be found for the
    // message to say 2 processes. The unusual seconds let sleepsLeft() tell them from other
    // sleeps.
    const QByteArray processes =
        "class EndTest { @org.junit.jupiter.api.Test void t() throws Exception {\n"
        "    new ProcessBuilder(\"sleep\", \"972\").start();\n"
        "    new ProcessBuilder(\"setsid\", \"sleep\", \"982\").start(); } }\n";
    for (const QString &jdk : jdks) {
        const QString name = QFileInfo(jdk).fileName();
        QTest::newRow(qPrintable("System.exit(3) on " + name))
            << jdk << exits
            << "bye\r\nEndTest\r\n  a() [OK]\r\nThe test run ended early with exit status 3. Does "
               "a test call "
               "System.exit?\r\n2 tests: 1 passed, 0 failed, 0 skipped, 1 did not run.";
        QTest::newRow(qPrintable("a thread left running on " + name))
            << jdk << leaves << "\r\n1 test passed.";
        QTest::newRow(qPrintable("processes left running on " + name))
            << jdk << processes
            << "Tamso ended 2 processes the tests left running.\r\n1 test passed.";
    }
}

void TestWarmTestRuns::endsThatCostTheRunner() {
    QFETCH(QString, jdk);
    QFETCH(QByteArray, source);
    QFETCH(QString, end);
    const QString dir = folders_->makeDirectory(QStringLiteral("ends%1").arg(folderCount_++));
    compile(dir, {{"EndTest.java", source}});
    const TestRequest request = requestFor(dir, jdk);
    const QString console = warmUp(request);
    const qint64 first = server_->processId();
    QSignalSpy answered(server_.get(), &TestServer::answered);
    QSignalSpy died(server_.get(), &TestServer::died);
    const QString text = runAndWait(request);
    // Depending on the end, the runner still answers or dies first; either will do. A sum of 0
    // would mean that the console launcher had taken the run.
    QCOMPARE(answered.size() + died.size(), 1);
    QVERIFY2(text.endsWith(end), qPrintable(text));
    QCOMPARE(masked(text), masked(console));
    // Covers the sleeps of the console run as well as those of the warm run. It polls because a
    // killed process may take a moment to disappear.
    QTRY_COMPARE_WITH_TIMEOUT(sleepsLeft("972") + sleepsLeft("982"), 0, 10000);
    QSignalSpy ready(server_.get(), &TestServer::ready);
    // No further run is started here: the replacement has to come up by itself after the old
    // runner is given up.
    QVERIFY(ready.wait(30000));
    QVERIFY(server_->processId() != first);
    // A new process is not enough: it must be prepared for the same JDK, folder and jars as the
    // request.
    QVERIFY(server_->takesRunsFor({jdk + "/bin/java", dir, junit_,
                                   testWatchJar(QCoreApplication::applicationDirPath()),
                                   testSubreaper(QCoreApplication::applicationDirPath())}));
}

// The watch's timeout holds in the runner for every engine; a test that ignores the interrupt
// costs the runner its JVM.
void TestWarmTestRuns::stuckTestsTimeOut_data() {
    QTest::addColumn<QString>("jdk");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("end");
    // The loop never looks at the interrupt flag, and quick() shows that the result of a finished
    // test survives the timeout of another.
    const QByteArray endless = "public class SpinTest {\n"
                               "    @org.junit.Test public void quick() { }\n"
                               "    @org.junit.Test public void spins() { while (true) { } } }\n";
    // Here the interrupt does arrive and ends the sleep, but the catch swallows it and the loop
    // sleeps again.
    const QByteArray deaf = "public class SpinTest { @org.junit.Test public void spins() {\n"
                            "    while (true) { try { Thread.sleep(100000); }\n"
                            "        catch (InterruptedException e) { } } } }\n";
    for (const QString &jdk : jdks) {
        const QString name = QFileInfo(jdk).fileName();
        QTest::newRow(qPrintable("JUnit 4, endless, on " + name))
            << jdk << endless << "2 tests: 1 passed, 1 failed, 0 skipped.";
        QTest::newRow(qPrintable("JUnit 4, deaf to interrupts, on " + name))
            << jdk << deaf
            << "  spins() [X] spins() did not end after 1 s; Tamso stopped the test run.\r\n1 "
               "test: 0 passed, 1 failed, 0 skipped.";
    }
}

void TestWarmTestRuns::stuckTestsTimeOut() {
    QFETCH(QString, jdk);
    QFETCH(QByteArray, source);
    QFETCH(QString, end);
    const QString dir = folders_->makeDirectory(QStringLiteral("stuck%1").arg(folderCount_++));
    compile(dir, {{"SpinTest.java", source}});
    const TestRequest request = requestFor(dir, jdk, 1);
    const QString console = warmUp(request);
    QSignalSpy answered(server_.get(), &TestServer::answered);
    QSignalSpy died(server_.get(), &TestServer::died);
    const QString text = runAndWait(request);
    QCOMPARE(answered.size() + died.size(), 1);
    QVERIFY2(text.endsWith(end), qPrintable(text));
    QCOMPARE(masked(text), masked(console));
}

// A runner killed while idle or during a run: the console launcher runs the tests, and the
// runner after it is a fresh one.
void TestWarmTestRuns::killedRunnerFallsBack_data() {
    QTest::addColumn<bool>("duringTheRun");
    QTest::newRow("while idle") << false;
    QTest::newRow("during the run") << true;
}

void TestWarmTestRuns::killedRunnerFallsBack() {
    QFETCH(bool, duringTheRun);
    const QString dir = folders_->makeDirectory(QStringLiteral("killed%1").arg(folderCount_++));
    // The nap of 1.5 seconds leaves time to kill the runner between the printed line and the end
    // of the test.
    compile(dir, {{"NapTest.java", "class NapTest { @org.junit.jupiter.api.Test void t() throws "
                                   "Exception { System.out.println(\"napping\"); "
                                   "Thread.sleep(1500); } }"}});
    const TestRequest request = requestFor(dir, jdks.front());
    QVERIFY(warmUp(request).endsWith("\r\n1 test passed."));
    const qint64 first = server_->processId();
    QSignalSpy answered(server_.get(), &TestServer::answered);
    QSignalSpy died(server_.get(), &TestServer::died);
    QSignalSpy finished(run_.get(), &TestRun::finished);
    // A negative number signals the whole process group, so this relies on the runner leading a
    // group of its own. The wait that follows lets the server notice the loss, so that the run
    // below does not start on a runner still taken for ready.
    if (!duringTheRun) {
        ::kill(-pid_t(first), SIGKILL);
        QTRY_VERIFY_WITH_TIMEOUT(server_->state() != TestServer::State::Ready, 10000);
    }
    ScriptedPrompter prompter;
    runTests(*run_, request, prompter);
    if (duringTheRun) {
        QTRY_VERIFY_WITH_TIMEOUT(output_.progress.contains("napping"), 30000);
        ::kill(-pid_t(first), SIGKILL);
        QVERIFY(died.wait(10000));
    }
    QVERIFY(finished.wait(60000));
    // The killed runner must not have answered, so the complete result checked next comes from the
    // console launcher.
    QCOMPARE(answered.size(), 0);
    QVERIFY2(output_.text.contains("napping\r\n") && output_.text.endsWith("\r\n1 test passed."),
             qPrintable(output_.text));
    QSignalSpy ready(server_.get(), &TestServer::ready);
    QVERIFY(ready.wait(30000));
    QVERIFY(server_->processId() != first);
}

// Stop ends the runner with what the test started; the next run gets a fresh one.
void TestWarmTestRuns::stopEndsAWarmRun() {
    const QString dir = folders_->makeDirectory(QStringLiteral("stop%1").arg(folderCount_++));
    compile(dir,
            {{"ForeverTest.java", "class ForeverTest { @org.junit.jupiter.api.Test void t() "
                                  "throws Exception { new ProcessBuilder(\"setsid\", "
                                  "\"sleep\", \"993\").start(); "
                                  "System.out.println(\"looping\"); while (true) { } } }"},
             {"QuickTest.java", "class QuickTest { @org.junit.jupiter.api.Test void t() { } }"}});
    TestRequest request = requestFor(dir, jdks.back(), 0);
    // Narrows the run to one class of the folder. The warm-up has to use QuickTest, because
    // ForeverTest would not end in the console launcher either.
    request.selectedCount = 1;
    request.selectedClassFile = dir + "/QuickTest.class";
    QVERIFY(warmUp(request).endsWith("\r\n1 test passed."));
    const qint64 first = server_->processId();
    request.selectedClassFile = dir + "/ForeverTest.class";
    ScriptedPrompter prompter;
    QSignalSpy finished(run_.get(), &TestRun::finished);
    runTests(*run_, request, prompter);
    // Checked straight after the start, this shows that the runner took the run; stopping a
    // console run would prove nothing here.
    QCOMPARE(server_->state(), TestServer::State::Running);
    QTRY_VERIFY_WITH_TIMEOUT(output_.progress.contains("looping"), 30000);
    // The test prints "looping" after starting the process, and QuickTest started none, so exactly
    // one sleep is expected.
    QCOMPARE(sleepsLeft("993"), 1);
    QVERIFY(output_.stop);
    output_.stop();
    QVERIFY(finished.wait(10000));
    QVERIFY2(output_.text.endsWith("\r\nTesting stopped."), qPrintable(output_.text));
    // A zombie keeps its entry in /proc, so the path vanishes only when the runner has ended and
    // has also been reaped.
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists("/proc/" + QString::number(first)), 10000);
    QSignalSpy ready(server_.get(), &TestServer::ready);
    QVERIFY(ready.wait(30000));
    QVERIFY(server_->processId() != first);
    // This sleep runs in its own session through setsid, so ending the runner's process group
    // alone would leave it behind.
    QTRY_VERIFY_WITH_TIMEOUT(sleepsLeft("993") == 0, 10000);
}

// Creates a QCoreApplication, which supplies the event loop the signal spies wait in and the
// directory the jars are looked up in, and needs no display. The moc file is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestWarmTestRuns)
#include "test_warm_test_runs.moc"
