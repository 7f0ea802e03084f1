// Running JUnit tests: the summary line, the links to the project's stack frames, the boxes that
// stop a run, and real runs of JUnit 5 and 4 tests with the system's launcher.
#include "jdk/jdk_tools.h"
#include "jdk/stack_frames.h"
#include "jdk/tool_locations.h"
#include "platform/conventions.h"
#include "support/file_tree.h"
#include "support/scoped_variable.h"
#include "support/scripted_prompter.h"
#include "support/user_folders_fixture.h"
#include "test/test_commands.h"
#include "test/test_run.h"
#include "test/test_summary.h"
#include "test/test_tree.h"
#include "ui/translations.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <list>
#include <memory>

using namespace tamso;
using test::ScriptedPrompter;

namespace {

// What a test run did to the output window.
class RecordingOutput final : public CompilerOutput {
public:
    QString text;
    QString progress;
    QList<Diagnostic> frames;
    qint64 failedTests = -1;
    bool failed = false;
    TestPicks picks;
    std::function<void()> stop;
    void setOutputText(const QString &t) override { text = t; }
    QString outputText() const override { return text; }
    void showOutput() override {}
    void raiseOutput() override {}
    void setTestLinks(const QList<Diagnostic> &f, qint64 n, bool run) override {
        frames = f;
        failedTests = n;
        failed = run;
    }
    void setTestPicks(const TestPicks &p) override { picks = p; }
    void showProgress(const QString &printed) override { progress = printed; }
    void setStopper(const std::function<void()> &s) override { stop = s; }
};

// The launcher's summary block with these counts.
QString summaryOf(int found, int skipped, int aborted, int successful, int failed) {
    QString text = "\r\nTest run finished after 61 ms\r\n";
    const auto line = [&](int n, const char *what) {
        text += QStringLiteral("[%1 tests %2 ]\r\n").arg(n, 10).arg(QLatin1String(what), -11);
    };
    line(found, "found");
    line(skipped, "skipped");
    line(found - skipped, "started");
    line(aborted, "aborted");
    line(successful, "successful");
    line(failed, "failed");
    return text;
}

const char *calculator = "public class Calculator {\n"
                         "    int add(int a, int b) { return a + b; }\n"
                         "    int twice(int a) { return a * 3; }\n"
                         "}\n";

// Line 8: the failing assertion; line 10: the endless loop.
const char *calculatorTest =
    "import static org.junit.jupiter.api.Assertions.assertEquals;\n"
    "import org.junit.jupiter.api.*;\n"
    "\n"
    "class CalculatorTest {\n"
    "    @Test void adds() { assertEquals(5, new Calculator().add(2, 3)); }\n"
    "    @Test void addsZero() { assertEquals(2, new Calculator().add(2, 0)); }\n"
    "    @Test void twice() {\n"
    "        assertEquals(8, new Calculator().twice(4));\n"
    "    }\n"
    "    @Test void endless() { while (true) { } }\n"
    "    @Test void readsNothing() throws Exception { assertEquals(-1, System.in.read()); }\n"
    "    @Test @DisplayName(\"Pr\\u00fcfung \\u2713\") void named() { }\n"
    "}\n";

// Line 5: the failing JUnit 4 assertion.
const char *legacyTest = "import org.junit.Test;\n"
                         "import static org.junit.Assert.*;\n"
                         "public class LegacyTest {\n"
                         "    @Test public void passes() { assertTrue(true); }\n"
                         "    @Test public void fails() { assertEquals(1, 2); }\n"
                         "}\n";

// One real run watched by Tamso: its sources, and lines its window must show; the runtime's
// options, if any, come from JAVA_TOOL_OPTIONS.
struct WatchedCase {
    const char *name;
    QList<std::pair<QString, QByteArray>> sources;
    QStringList lines;
    QByteArray javaOptions{};
};

// A thread that no interrupt ends, left running by a test.
#define LEAVE_THREAD                                                                               \
    "new Thread(() -> { while (true) try { Thread.sleep(1000); } "                                 \
    "catch (InterruptedException e) { } }).start();"

// A test that fills the heap.
#define GROW                                                                                       \
    "java.util.List<long[]> l = new java.util.ArrayList<>(); while (true) l.add(new long[1 << "    \
    "16]);"

const QList<WatchedCase> &watchedCases() {
    static const QList<WatchedCase> cases{
        {"a JUnit 4 endless test",
         {{"SpinTest.java", "import org.junit.Test;\n"
                            "public class SpinTest {\n"
                            "    @Test public void quick() { }\n"
                            "    @Test public void spins() { while (true) { } }\n"
                            "}\n"}},
         {"  quick [OK]",
          "  spins() [X] spins() did not end after 1 s; Tamso stopped the test run.",
          "2 tests: 1 passed, 1 failed, 0 skipped."}},
        {"a JUnit 4 test that ignores interrupts",
         {{"DeafTest.java", "public class DeafTest { @org.junit.Test public void deaf() {\n"
                            "    while (true) try { Thread.sleep(60000); }\n"
                            "    catch (InterruptedException e) { } } }\n"}},
         {"  deaf() [X] deaf() did not end after 1 s; Tamso stopped the test run.",
          "1 test: 0 passed, 1 failed, 0 skipped."}},
        {"a JUnit 4 test that an interrupt ends",
         {{"NapTest.java", "public class NapTest {\n"
                           "    @org.junit.Test public void naps() throws Exception { "
                           "Thread.sleep(60000); }\n"
                           "    @org.junit.Test public void wakes() { } }\n"}},
         {"2 tests: 1 passed, 1 failed, 0 skipped."}},
        {"a constructor that never returns",
         {{"HangTest.java", "class HangTest { HangTest() { while (true) { } }\n"
                            "    @org.junit.jupiter.api.Test void t() { } }\n"}},
         {"  HangTest [X] HangTest did not end after 1 s; Tamso stopped the test run.",
          "1 test: 0 passed, 0 failed, 0 skipped, 1 did not run."}},
        {"an initialiser that never returns",
         {{"StaticTest.java",
           "class StaticTest { static { spin(); } static void spin() { while (true) { } }\n"
           "    @org.junit.jupiter.api.Test void t() { } }\n"}},
         {"1 test: 0 passed, 0 failed, 0 skipped, 1 did not run."}},
        {"a @BeforeEach that never returns",
         {{"EachTest.java", "import org.junit.jupiter.api.*;\n"
                            "class EachTest { @BeforeEach void s() { while (true) { } }\n"
                            "    @Test void t() { } }\n"}},
         {"1 test: 0 passed, 1 failed, 0 skipped."}},
        {"a failing @BeforeAll",
         {{"SetupTest.java", "import org.junit.jupiter.api.*;\n"
                             "class SetupTest {\n"
                             "    @BeforeAll static void boom() { throw new "
                             "IllegalStateException(\"no db\"); }\n"
                             "    @Test void a() { }\n"
                             "    @Test void b() { } }\n"}},
         {"SetupTest: set-up failed (IllegalStateException: no db); its 2 tests did not run.",
          "2 tests: 0 passed, 0 failed, 0 skipped, 2 did not run."}},
        {"a failing @BeforeClass",
         {{"ClassSetupTest.java", "import org.junit.*;\n"
                                  "public class ClassSetupTest {\n"
                                  "    @BeforeClass public static void boom() { throw new "
                                  "IllegalStateException(\"no db\"); }\n"
                                  "    @Test public void a() { }\n"
                                  "    @Test public void b() { } }\n"}},
         {"ClassSetupTest: set-up failed (IllegalStateException: no db); its 2 tests did not "
          "run.",
          "2 tests: 0 passed, 0 failed, 0 skipped, 2 did not run."}},
        {"System.exit(3)",
         {{"ExitTest.java", "import org.junit.jupiter.api.*;\n"
                            "@TestMethodOrder(MethodOrderer.MethodName.class)\n"
                            "class ExitTest { @Test void a() { }\n"
                            "    @Test void b() { System.exit(3); } }\n"}},
         {"The test run ended early with exit status 3. Does a test call System.exit?",
          "2 tests: 1 passed, 0 failed, 0 skipped, 1 did not run."}},
        {"a killed run",
         {{"KillTest.java", "class KillTest { @org.junit.jupiter.api.Test void k() throws "
                            "Exception {\n"
                            "    new ProcessBuilder(\"kill\", \"-9\", \"\" + "
                            "ProcessHandle.current().pid()).start().waitFor();\n"
                            "    Thread.sleep(60000); } }\n"}},
         {"The test run was killed (signal 9).",
          "1 test: 0 passed, 0 failed, 0 skipped, 1 did not run."}},
        {"processes left running",
         {{"LeaveTest.java", "class LeaveTest { @org.junit.jupiter.api.Test void t() throws "
                             "Exception {\n"
                             "    new ProcessBuilder(\"sleep\", \"971\").start();\n"
                             "    new ProcessBuilder(\"setsid\", \"sleep\", \"981\").start(); } "
                             "}\n"}},
         {"Tamso ended 2 processes the tests left running.", "1 test passed."}},
        {"System.exit(3) in JUnit 4",
         {{"OldExitTest.java", "import org.junit.*;\n"
                               "@FixMethodOrder(org.junit.runners.MethodSorters.NAME_ASCENDING)\n"
                               "public class OldExitTest { @Test public void a() { }\n"
                               "    @Test public void b() { System.exit(3); } }\n"}},
         {"The test run ended early with exit status 3. Does a test call System.exit?",
          "2 tests: 1 passed, 0 failed, 0 skipped, 1 did not run."}},
        {"a killed JUnit 4 run",
         {{"OldKillTest.java", "public class OldKillTest { @org.junit.Test public void k() throws "
                               "Exception {\n"
                               "    new ProcessBuilder(\"kill\", \"-9\", \"\" + "
                               "ProcessHandle.current().pid()).start().waitFor();\n"
                               "    Thread.sleep(60000); } }\n"}},
         {"The test run was killed (signal 9).",
          "1 test: 0 passed, 0 failed, 0 skipped, 1 did not run."}},
        {"threads left running",
         {{"ThreadTest.java",
           "class ThreadTest { @org.junit.jupiter.api.Test void t() { " LEAVE_THREAD " } }\n"},
          {"OldThreadTest.java",
           "public class OldThreadTest { @org.junit.Test public void t() { " LEAVE_THREAD
           " } }\n"}},
         {"All 2 tests passed."}},
        {"out of memory",
         {{"GrowTest.java",
           "class GrowTest { @org.junit.jupiter.api.Test void grows() { " GROW " } }\n"}},
         {"The test run ran out of memory.",
          "1 test: 0 passed, 0 failed, 0 skipped, 1 did not run."},
         "-Xmx64m"},
        {"out of memory in JUnit 4, which goes on after it",
         {{"OldGrowTest.java",
           "public class OldGrowTest { @org.junit.Test public void grows() { " GROW " } }\n"}},
         {"    '-- grows [X] Java heap space", "1 test: 0 passed, 1 failed, 0 skipped."},
         "-Xmx64m"},
        {"a top-level class named with a $",
         {{"T$est.java", "class T$est { @org.junit.jupiter.api.Test void t() { } }\n"}},
         {"'-- JUnit Jupiter [OK]", "  '-- T$est [OK]", "1 test passed."}},
    };
    return cases;
}

// The sleeps that tests started and left running, still there.
QStringList leftSleeps() {
    QStringList left;
    for (const QString &pid : QDir("/proc").entryList(QDir::Dirs)) {
        QFile file("/proc/" + pid + "/cmdline");
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = file.readAll();
        if (line == QByteArray("sleep\0"
                               "971\0",
                               10) ||
            line == QByteArray("sleep\0"
                               "981\0",
                               10) ||
            line == QByteArray("sleep\0"
                               "991\0",
                               10))
            left.append(pid);
    }
    return left;
}

// The JDKs the runs are tried on, of those the machine has.
QStringList testedJdks() {
    QStringList jdks;
    for (const char *jdk :
         {"/usr/lib/jvm/java-17-openjdk-amd64", "/usr/lib/jvm/temurin-25-jdk-amd64"})
        if (QFileInfo(QString::fromLatin1(jdk) + "/bin/java").isExecutable())
            jdks.append(QString::fromLatin1(jdk));
    return jdks;
}

// A test that passes only when its class's static state starts afresh, one that fails, one
// that never ends, and (in JUnit 5) one of a nested class.
const char *pickTest = "import static org.junit.jupiter.api.Assertions.*;\n"
                       "import org.junit.jupiter.api.*;\n"
                       "@TestMethodOrder(MethodOrderer.MethodName.class)\n"
                       "class PickTest {\n"
                       "    static int runs;\n"
                       "    @Test void counts() { assertEquals(1, ++runs); }\n"
                       "    @Test void fails() { fail(\"no\"); }\n"
                       "    @Test void spins() { while (true) { } }\n"
                       "    @Nested class Inner { @Test void deep() { fail(\"deep\"); } }\n"
                       "}\n";

const char *oldPickTest = "import org.junit.*;\n"
                          "import static org.junit.Assert.*;\n"
                          "@FixMethodOrder(org.junit.runners.MethodSorters.NAME_ASCENDING)\n"
                          "public class OldPickTest {\n"
                          "    static int runs;\n"
                          "    @Test public void counts() { assertEquals(1, ++runs); }\n"
                          "    @Test public void fails() { fail(\"no\"); }\n"
                          "    @Test public void spins() { while (true) { } }\n"
                          "}\n";

} // namespace

class TestTesting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void resultLine_data();
    void resultLine();
    void stackFrameLinks_data();
    void stackFrameLinks();
    void launcherArguments();
    void refusedBeforeStarting_data();
    void refusedBeforeStarting();
    void directoryRunOfJUnit5And4();
    void selectedClassThatExits();
    void stopEndsAnEndlessTest();
    void reportedEnds_data();
    void reportedEnds();
    void idleEnginesLeftOut_data();
    void idleEnginesLeftOut();
    void staleSourcesAskFirst_data();
    void staleSourcesAskFirst();
    void watchedRuns();
    void chosenTests_data();
    void chosenTests();
    void chosenTestsAskToCompileFirst();

private:
    // Compiles `sources` (name, text) into `folder` with the launcher on the class path.
    void compile(const QString &folder, const QList<std::pair<QString, QByteArray>> &sources,
                 const QStringList &options = {});
    // Runs the tests of `request` and waits for their end.
    void runAndWait(const TestRequest &request);

    const Translations english_{QProcessEnvironment()}; // the counts' English forms
    std::unique_ptr<test::UserFoldersFixture> folders_;
    QString jdk_;
    QString junit_;
    RecordingOutput output_;
    std::unique_ptr<TestRun> run_;
};

void TestTesting::initTestCase() {
    folders_ = std::make_unique<test::UserFoldersFixture>();
    jdk_ = findJdk("/usr/lib/jvm", "javac");
    QVERIFY2(!jdk_.isEmpty(), "a JDK below /usr/lib/jvm");
    junit_ = platform::systemJUnitJar();
    QVERIFY2(QFileInfo(junit_).isFile(), "Debian's junit5 package");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folders_->makeDirectory("run")));
    QFile::setPermissions(folders_->home() + "/run",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    run_ = std::make_unique<TestRun>(output_);
}

void TestTesting::compile(const QString &folder,
                          const QList<std::pair<QString, QByteArray>> &sources,
                          const QStringList &options) {
    QStringList names;
    for (const auto &[name, text] : sources) {
        test::writeFile(folder + u'/' + name, text);
        names.append(name);
    }
    QProcess javac;
    javac.setWorkingDirectory(folder);
    javac.setProcessChannelMode(QProcess::MergedChannels);
    javac.start(javacPath(jdk_),
                QStringList{"-encoding", "UTF-8", "-cp", junit_} + options + names);
    QVERIFY(javac.waitForFinished(60000));
    QVERIFY2(javac.exitCode() == 0, javac.readAll().constData());
}

void TestTesting::runAndWait(const TestRequest &request) {
    ScriptedPrompter prompter;
    QSignalSpy finished(run_.get(), &TestRun::finished);
    runTests(*run_, request, prompter);
    QVERIFY2(prompter.asked.isEmpty(), qPrintable(prompter.asked.value(0).text));
    QVERIFY(finished.wait(60000));
}

void TestTesting::resultLine_data() {
    QTest::addColumn<int>("end"); // a RunEnd
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("line");
    const int exited = int(RunEnd::Exited);
    const QString tree = ".\r\n+-- JUnit Jupiter [OK]\r\n";
    QTest::newRow("all passed") << exited << 0 << tree + summaryOf(3, 0, 0, 3, 0)
                                << "All 3 tests passed.";
    QTest::newRow("the one test passed")
        << exited << 0 << tree + summaryOf(1, 0, 0, 1, 0) << "1 test passed.";
    QTest::newRow("failures") << exited << 1 << tree + summaryOf(4, 0, 0, 2, 2)
                              << "4 tests: 2 passed, 2 failed, 0 skipped.";
    QTest::newRow("the one test failed") << exited << 1 << tree + summaryOf(1, 0, 0, 0, 1)
                                         << "1 test: 0 passed, 1 failed, 0 skipped.";
    QTest::newRow("a skipped test is no pass") << exited << 0 << tree + summaryOf(3, 1, 0, 2, 0)
                                               << "3 tests: 2 passed, 0 failed, 1 skipped.";
    QTest::newRow("aborted ones counted") << exited << 0 << tree + summaryOf(3, 0, 1, 2, 0)
                                          << "3 tests: 2 passed, 0 failed, 0 skipped, 1 aborted.";
    QTest::newRow("no tests") << exited << 2 << tree + summaryOf(0, 0, 0, 0, 0)
                              << "No tests were found. A test is a method marked @Test (import "
                                 "org.junit.jupiter.api.Test).";
    QTest::newRow("the launcher's own error")
        << exited << 255 << "Error: no class Gone\r\n"
        << "JUnit could not start the tests; its message is above.";
    QTest::newRow("System.exit(0) leaves no summary")
        << exited << 0 << tree
        << "The test run ended early with exit status 0. Does a test call System.exit?";
    QTest::newRow("System.exit(3) after a summary a test printed")
        << exited << 3 << summaryOf(1, 0, 0, 1, 0)
        << "The test run ended early with exit status 3. Does a test call System.exit?";
    QTest::newRow("a summary without its first line is a test's own text")
        << exited << 1 << summaryOf(2, 0, 0, 2, 0).mid(33)
        << "The test run ended early with exit status 1. Does a test call System.exit?";
    QTest::newRow("killed") << int(RunEnd::Crashed) << 9 << tree
                            << "The test run was killed (signal 9).";
    QTest::newRow("stopped") << int(RunEnd::Stopped) << 0 << tree << "Testing stopped.";
    QTest::newRow("tests that did not run") << exited << 1 << tree + summaryOf(4, 0, 0, 1, 1)
                                            << "4 tests: 1 passed, 1 failed, 0 skipped, 2 did "
                                               "not run.";
    QTest::newRow("no pass while tests did not run")
        << exited << 0 << tree + summaryOf(3, 0, 0, 2, 0)
        << "3 tests: 2 passed, 0 failed, 0 skipped, 1 did not run.";
    QTest::newRow("too much output") << int(RunEnd::TooMuchOutput) << 0 << tree
                                     << "The output passed 64 MB; Tamso stopped the tests.";
}

void TestTesting::resultLine() {
    QFETCH(int, end);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, line);
    QCOMPARE(testResultLine(RunEnd(end), status, testSummary(output)), line);
}

// The watch's report of a run that ended before JUnit summed it up, or beside JUnit's summary.
void TestTesting::reportedEnds_data() {
    QTest::addColumn<int>("end"); // a RunEnd
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QString>("results");
    QTest::addColumn<QString>("line");
    const int exited = int(RunEnd::Exited), crashed = int(RunEnd::Crashed);
    const QByteArray two = "plan\t3\ntest\tSUCCESSFUL\tSpinTest\tquick\t\n";
    QTest::newRow("stuck test")
        << exited << 1 << "" << two + "stuck\tSpinTest\tspins()\ttest\t10\n"
        << "SpinTest\r\n  quick [OK]\r\n  spins() [X] spins() did not end after 10 s; Tamso "
           "stopped the test run.\r\n"
        << "3 tests: 1 passed, 1 failed, 0 skipped, 1 did not run.";
    QTest::newRow("stuck constructor")
        << exited << 1 << "" << QByteArray("plan\t1\nstuck\tHangTest\tHangTest\tclass\t2\n")
        << "HangTest\r\n  HangTest [X] HangTest did not end after 2 s; Tamso stopped the test "
           "run.\r\n"
        << "1 test: 0 passed, 0 failed, 0 skipped, 1 did not run.";
    QTest::newRow("System.exit during the run")
        << exited << 3 << "" << two + "exit\n"
        << "SpinTest\r\n  quick [OK]\r\n"
        << "The test run ended early with exit status 3. Does a test call System.exit?\r\n3 "
           "tests: 1 passed, 0 failed, 0 skipped, 2 did not run.";
    QTest::newRow("killed during the run")
        << crashed << 9 << "" << two << "SpinTest\r\n  quick [OK]\r\n"
        << "The test run was killed (signal 9).\r\n3 tests: 1 passed, 0 failed, 0 skipped, 2 "
           "did not run.";
    QTest::newRow("ended without System.exit")
        << exited << 1 << "" << two << "SpinTest\r\n  quick [OK]\r\n"
        << "The test run ended early with exit status 1.\r\n3 tests: 1 passed, 0 failed, 0 "
           "skipped, 2 did not run.";
    QTest::newRow("out of memory")
        << exited << 1 << "" << two + "test\tFAILED\tSpinTest\tgrows\tJava heap space\nmemory\n"
        << "SpinTest\r\n  quick [OK]\r\n  grows [X] Java heap space\r\n"
        << "The test run ran out of memory.\r\n3 tests: 1 passed, 1 failed, 0 skipped, 1 did "
           "not run.";
    QTest::newRow("JUnit's summary comes first")
        << exited << 1 << summaryOf(2, 0, 0, 0, 0)
        << QByteArray("plan\t2\nsetup\tSetupTest\t2\tIllegalStateException: no db\t\ndone\n") << ""
        << "2 tests: 0 passed, 0 failed, 0 skipped, 2 did not run.";
    QTest::newRow("lines it does not know")
        << exited << 0 << summaryOf(1, 0, 0, 1, 0) << QByteArray("plan\nlater\tthing\n\ndone") << ""
        << "1 test passed.";
}

void TestTesting::reportedEnds() {
    QFETCH(int, end);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QByteArray, report);
    QFETCH(QString, results);
    QFETCH(QString, line);
    const TestReport watched = readTestReport(report);
    QCOMPARE(watchedResultsText(watched), results);
    QCOMPARE(testResultLine(RunEnd(end), status, testSummary(output), watched), line);
}

void TestTesting::idleEnginesLeftOut_data() {
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("shown");
    const QString failures = "\r\nFailures (1):\r\n  JUnit Jupiter:SetupTest\r\n";
    QTest::newRow("Jupiter alone, drawn as the last branch")
        << ".\r\n+-- JUnit Platform Suite [OK]\r\n+-- JUnit Jupiter [OK]\r\n| '-- SetupTest [X] "
           "no db\r\n'-- JUnit Vintage [OK]\r\n" +
               failures
        << "'-- JUnit Jupiter [OK]\r\n  '-- SetupTest [X] no db\r\n" + failures;
    QTest::newRow("both engines")
        << ".\r\n+-- JUnit Platform Suite [OK]\r\n+-- JUnit Jupiter [OK]\r\n| '-- A [OK]\r\n"
           "'-- JUnit Vintage [OK]\r\n  '-- B [OK]\r\n"
        << "+-- JUnit Jupiter [OK]\r\n| '-- A [OK]\r\n'-- JUnit Vintage [OK]\r\n  '-- B [OK]\r\n";
    QTest::newRow("an engine's error is kept")
        << ".\r\n+-- JUnit Jupiter [X] bad\r\n|     => java.lang.Error\r\n'-- JUnit Vintage "
           "[OK]\r\n"
        << "'-- JUnit Jupiter [X] bad\r\n      => java.lang.Error\r\n";
    QTest::newRow("a test's own dot is kept") << "x\r\n.\r\n"
                                              << "x\r\n.\r\n";
}

void TestTesting::idleEnginesLeftOut() {
    QFETCH(QString, printed);
    QFETCH(QString, shown);
    QCOMPARE(withoutIdleEngines(printed), shown);
}

// A source of the folder newer than its class, or without one, is named; Yes compiles first.
void TestTesting::staleSourcesAskFirst_data() {
    QTest::addColumn<int>("answer"); // a BoxAnswer; -1: no question expected
    QTest::addColumn<bool>("afterCompile");
    QTest::addColumn<bool>("runs");
    QTest::newRow("Yes compiles first") << int(BoxAnswer::Yes) << false << false;
    QTest::newRow("No runs the old classes") << int(BoxAnswer::No) << false << true;
    QTest::newRow("a compile that left them stale") << -1 << true << false;
}

void TestTesting::staleSourcesAskFirst() {
    QFETCH(int, answer);
    QFETCH(bool, afterCompile);
    QFETCH(bool, runs);
    const QString dir = folders_->makeDirectory(
        QStringLiteral("stale%1").arg(QTest::currentDataTag()).remove(u' '));
    compile(dir, {{"Calculator.java", calculator},
                  {"CalculatorTest.java", "class CalculatorTest { @org.junit.jupiter.api.Test "
                                          "void t() { new Calculator(); } }"}});
    QFile changed(dir + "/Calculator.java");
    QVERIFY(changed.open(QIODevice::ReadWrite));
    QVERIFY(changed.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                QFileDevice::FileModificationTime));
    changed.close();
    test::writeFile(dir + "/Extra.java", "class Extra { }\n");
    ScriptedPrompter prompter;
    if (answer >= 0)
        prompter.answer(BoxAnswer(answer));
    int compiles = 0;
    TestRequest request{1,    dir + "/CalculatorTest.class",  dir,
                        jdk_, {folders_->home(), {}, junit_}, 10};
    request.compileFirst = [&compiles] { ++compiles; };
    request.afterCompile = afterCompile;
    QSignalSpy finished(run_.get(), &TestRun::finished);
    runTests(*run_, request, prompter);
    QCOMPARE(prompter.asked.size(), answer >= 0 ? 1 : 0);
    if (answer >= 0) {
        QCOMPARE(prompter.asked[0].caption, QStringLiteral("Compile first?"));
        QVERIFY2(prompter.asked[0].text.startsWith("Calculator.java, Extra.java was changed after "
                                                   "it was compiled"),
                 qPrintable(prompter.asked[0].text));
    }
    QCOMPARE(compiles, answer == int(BoxAnswer::Yes) ? 1 : 0);
    QCOMPARE(run_->isRunning(), runs);
    if (!runs)
        return;
    QVERIFY(finished.wait(60000));
    QCOMPARE(output_.text.split("\r\n").value(1),
             QStringLiteral("Note: Calculator.java, Extra.java was changed after it was compiled; "
                            "the tests use the old class. Compile it first."));
}

void TestTesting::stackFrameLinks_data() {
    QTest::addColumn<QString>("output");
    QTest::addColumn<QStringList>("links"); // "FILE:LINE@LINE_INDEX+START", "*" first: a step
    const QString failure = "  JUnit Jupiter:CalculatorTest:twice()\r\n"
                            "    MethodSource [className = 'CalculatorTest']\r\n"
                            "    => org.opentest4j.AssertionFailedError: expected: <8>\r\n";
    QTest::newRow("the first project frame is the step")
        << failure +
               "       org.junit.jupiter.api.AssertEquals.assertEquals(AssertEquals.java:150)\r\n"
               "       CalculatorTest.twice(CalculatorTest.java:8)\r\n"
               "       CalculatorTest.helper(CalculatorTest.java:12)\r\n"
               "       java.base/jdk.internal.reflect.NativeMethodAccessorImpl.invoke0(Native "
               "Method)\r\n"
               "       [...]\r\n"
        << QStringList{"*CalculatorTest.java:8@4+7", "CalculatorTest.java:12@5+7"};
    QTest::newRow("below Caused by, after a loader and a module")
        << failure +
               "     Caused by: java.lang.RuntimeException\r\n"
               "       app//CalculatorTest.endless(CalculatorTest.java:10)\r\n"
               "       java.base@17.0.21.1/java.lang.reflect.Method.invoke(Method.java:569)\r\n"
        << QStringList{"*CalculatorTest.java:10@4+12"};
    QTest::newRow("each failure's first project frame")
        << failure + "       CalculatorTest.a(CalculatorTest.java:3)\r\n" + failure +
               "       CalculatorTest.b(CalculatorTest.java:4)\r\n"
        << QStringList{"*CalculatorTest.java:3@3+7", "*CalculatorTest.java:4@7+7"};
    QTest::newRow("nested classes and a class of another file, in a package")
        << failure + "\tpkg.Outer$Inner$1.run(Main.java:5)\n\tpkg.Helper.m(Main.java:7)\n"
        << QStringList{"*pkg/Main.java:5@3+1", "pkg/Main.java:7@4+1"};
    QTest::newRow("files that are not in the project, or not there")
        << failure + "       Other.m(Other.java:3)\r\n       pkg.Main.m(CalculatorTest.java:3)\r\n"
        << QStringList{};
    QTest::newRow("a class name starting with a dot is no link")
        << failure + "       .CalculatorTest.m(CalculatorTest.java:3)\r\n"
        << QStringList{};
    QTest::newRow("lines that are no frames")
        << "CalculatorTest.twice(CalculatorTest.java:8)\r\n"
           "  at CalculatorTest.twice(CalculatorTest.java:8)\r\n"
           "|   +-- twice() [X] CalculatorTest.twice(CalculatorTest.java:8)\r\n"
           "       CalculatorTest.twice(CalculatorTest.java:0)\r\n"
           "       CalculatorTest.twice(CalculatorTest.java:x)\r\n"
           "       CalculatorTest.twice(CalculatorTest.java)\r\n"
           "       app//\tCalculatorTest.twice(CalculatorTest.java:8)\r\n"
        << QStringList{};
    QTest::newRow("a class name with a dot first names no file outside")
        << failure + "       .etc.X.m(passwd:1)\r\n       .etc.X.m(passwd.java:1)\r\n"
        << QStringList{};
    QTest::newRow("a source that links out of the package root, a file that is no source")
        << failure + "       Link.m(Link.java:2)\r\n       Notes.m(Notes.txt:3)\r\n"
        << QStringList{};
    QTest::newRow("a link within the package root leads to its real path")
        << failure + "       Alias.m(Alias.java:4)\r\n"
        << QStringList{"*CalculatorTest.java:4@3+7"};
    QTest::newRow("a frame before any failure is a link, not a step")
        << "       CalculatorTest.twice(CalculatorTest.java:8)"
        << QStringList{"CalculatorTest.java:8@0+7"};
}

void TestTesting::stackFrameLinks() {
    QFETCH(QString, output);
    QFETCH(QStringList, links);
    const QTemporaryDir dir;
    const QString root = QFileInfo(dir.path()).canonicalFilePath() + "/frames";
    test::layOut(root, {"CalculatorTest.java", "pkg/Main.java", "Notes.txt", "../Outside.java",
                        "Link.java -> ../Outside.java", "Alias.java -> CalculatorTest.java"});
    QStringList found;
    for (const Diagnostic &d : tamso::stackFrameLinks(output, root)) {
        QVERIFY(d.file.path().startsWith(root + u'/'));
        const QString shown = QStringLiteral("%1%2:%3@%4+%5")
                                  .arg(d.step ? "*" : "", d.file.path().mid(root.size() + 1))
                                  .arg(d.line)
                                  .arg(d.textLine)
                                  .arg(d.linkStart);
        found.append(shown);
        const QString lineText = output.split(u'\n')[d.textLine];
        QVERIFY2(lineText.mid(d.linkStart, d.linkLength).endsWith(u')'), qPrintable(lineText));
        QCOMPARE(d.column, 0);
    }
    QCOMPARE(found, links);
}

void TestTesting::launcherArguments() {
    const QStringList plain{"--disable-banner", "--disable-ansi-colors", "--details=tree",
                            "--details-theme=ascii", "--fail-if-no-tests"};
    const QStringList timed =
        plain +
        QStringList{"--config=junit.jupiter.execution.timeout.default=10s",
                    "--config=junit.jupiter.execution.timeout.thread.mode.default=SEPARATE_THREAD",
                    "@/r/tests-a.args"};
    QCOMPARE(testLauncherArguments(10, "/r/tests-a.args"), timed);
    QCOMPARE(testLauncherArguments(0, "/r/x"), plain + QStringList{"@/r/x"});
}

void TestTesting::refusedBeforeStarting_data() {
    QTest::addColumn<QString>("folder"); // below home, holding the classes
    QTest::addColumn<bool>("withJUnit");
    QTest::addColumn<QString>("selected"); // in the folder; empty: none
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text"); // "<dir>" the folder; empty: not compared
    QTest::newRow("no JUnit") << "boxes/calc" << false << "CalculatorTest.class"
                              << int(BoxKind::Error) << "JUnit not found"
                              << "Tamso runs tests with JUnit 5, which is not installed.\r\n\r\n"
                                 "Install the Debian package junit5, or put "
                                 "junit-platform-console-standalone.jar into the project's lib "
                                 "folder, and run the tests again.";
    const QString none =
        "There is no compiled test class in <dir>.\r\n\r\nA test class has methods "
        "marked @Test. Compile it (F9, F6 or Shift+F9) and run the tests again.";
    QTest::newRow("no test class in the folder")
        << "boxes/plain" << true << "" << int(BoxKind::Information) << "No test classes" << none;
    QTest::newRow("a selected class that is no test, none beside it")
        << "boxes/plain" << true << "Calculator.class" << int(BoxKind::Information)
        << "No test classes" << none;
    QTest::newRow("a class in the wrong folder")
        << "boxes/moved" << true << "" << int(BoxKind::Error) << "Package does not match folder"
        << "";
    QTest::newRow("a colon in the class path")
        << "boxes/a:b/calc" << true << "" << int(BoxKind::Error) << "Colon in folder name"
        << "The folder " + folders_->home() +
               "/boxes/a:b has a colon (:) in its name, which Java cannot use in a class "
               "path.\r\n\r\nRename it and try again.";
}

void TestTesting::refusedBeforeStarting() {
    QFETCH(QString, folder);
    QFETCH(bool, withJUnit);
    QFETCH(QString, selected);
    QFETCH(int, kind);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    const QString dir = folders_->home() + u'/' + folder;
    if (!QFileInfo::exists(dir)) {
        if (folder.endsWith("plain")) {
            compile(dir, {{"Calculator.java", calculator}});
        } else if (folder.endsWith("moved")) {
            compile(dir + "/pkg", {{"T.java", "package pkg; class T { @org.junit.Test public "
                                              "void t() {} }"}});
            QVERIFY(QFile::rename(dir + "/pkg/T.class", dir + "/T.class"));
        } else {
            compile(dir,
                    {{"Calculator.java", calculator}, {"CalculatorTest.java", calculatorTest}});
        }
    }
    ScriptedPrompter prompter;
    const TestRequest request{selected.isEmpty() ? 0 : 1,
                              selected.isEmpty() ? QString() : dir + u'/' + selected,
                              dir,
                              jdk_,
                              {folders_->home(), {}, withJUnit ? junit_ : QString()},
                              10};
    runTests(*run_, request, prompter);
    QVERIFY(!run_->isRunning());
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(int(prompter.asked[0].kind), kind);
    QCOMPARE(prompter.asked[0].caption, caption);
    if (!text.isEmpty())
        QCOMPARE(prompter.asked[0].text, QString(text).replace("<dir>", dir));
}

// Under a locale that is not UTF-8, with a note for a source changed since its compile, a test
// that reads standard input, and one that never ends, cut by the timeout.
void TestTesting::directoryRunOfJUnit5And4() {
    const test::ScopedVariable all("LC_ALL", QByteArray());
    const test::ScopedVariable lang("LANG", "C");
    const QString dir = folders_->makeDirectory("calc");
    compile(dir, {{"Calculator.java", calculator},
                  {"CalculatorTest.java", calculatorTest},
                  {"LegacyTest.java", legacyTest}});
    QFile changed(dir + "/LegacyTest.java");
    QVERIFY(changed.open(QIODevice::ReadWrite));
    QVERIFY(changed.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                QFileDevice::FileModificationTime));
    changed.close();
    QElapsedTimer took;
    took.start();
    runAndWait({0, QString(), dir, jdk_, {folders_->home(), {}, junit_}, 2});
    QVERIFY2(took.elapsed() < 30000, qPrintable(QString::number(took.elapsed())));
    const QStringList lines = output_.text.split("\r\n");
    QCOMPARE(lines[0], "Testing 2 test classes in " + dir + "...");
    QCOMPARE(lines[1], QStringLiteral("Note: LegacyTest.java was changed after it was compiled; "
                                      "the tests use the old class. Compile it first."));
    QCOMPARE(lines.last(), QStringLiteral("8 tests: 5 passed, 3 failed, 0 skipped."));
    QVERIFY2(output_.text.contains(QStringLiteral("Pr\u00fcfung \u2713() [OK]")) ||
                 output_.text.contains(QStringLiteral("Pr\u00fcfung \u2713 [OK]")),
             qPrintable(output_.text));
    QVERIFY(output_.text.contains("timed out after 2 seconds"));
    QCOMPARE(output_.failedTests, 3);
    QVERIFY(output_.failed);
    QStringList steps;
    for (const Diagnostic &d : output_.frames)
        if (d.step)
            steps.append(QStringLiteral("%1:%2").arg(QFileInfo(d.file).fileName()).arg(d.line));
    steps.sort();
    QCOMPARE(steps,
             (QStringList{"CalculatorTest.java:10", "CalculatorTest.java:8", "LegacyTest.java:5"}));
    QVERIFY(!output_.stop);
    QCOMPARE(QDir(folders_->home() + "/run/tamso").entryList({"tests-*"}, QDir::Files),
             QStringList());
}

void TestTesting::selectedClassThatExits() {
    const QString dir = folders_->makeDirectory("exits");
    compile(dir, {{"Quits.java", "class Quits { @org.junit.jupiter.api.Test void t() { "
                                 "System.exit(0); } }"},
                  {"Other.java", "class Other { @org.junit.jupiter.api.Test void t() { } }"}});
    runAndWait({1, dir + "/Quits.class", dir, jdk_, {folders_->home(), {}, junit_}, 10});
    QVERIFY2(output_.text.startsWith("Testing Quits...\r\n"), qPrintable(output_.text));
    QVERIFY2(output_.text.endsWith("\r\nThe test run ended early with exit status 0. Does a test "
                                   "call System.exit?\r\n1 test: 0 passed, 0 failed, 0 skipped, "
                                   "1 did not run."),
             qPrintable(output_.text));
    QCOMPARE(output_.failedTests, 0);
    QVERIFY(output_.failed);
}

void TestTesting::stopEndsAnEndlessTest() {
    const QString dir = folders_->makeDirectory("forever");
    compile(dir, {{"ForeverTest.java", "class ForeverTest { @org.junit.jupiter.api.Test void "
                                       "t() throws Exception { new ProcessBuilder(\"setsid\", "
                                       "\"sleep\", \"991\").start(); "
                                       "System.out.println(\"looping\"); while (true) { } } }"}});
    ScriptedPrompter prompter;
    QSignalSpy finished(run_.get(), &TestRun::finished);
    runTests(*run_, {0, QString(), dir, jdk_, {folders_->home(), {}, junit_}, 0}, prompter);
    QVERIFY(run_->isRunning());
    QTRY_VERIFY_WITH_TIMEOUT(output_.progress.contains("looping"), 30000);
    QVERIFY(output_.stop);
    output_.stop();
    QVERIFY(finished.wait(10000));
    QVERIFY2(output_.text.endsWith("\r\nTesting stopped."), qPrintable(output_.text));
    QTRY_COMPARE_WITH_TIMEOUT(leftSleeps(), QStringList(), 10000); // the subreaper's last work
    QCOMPARE(QDir(folders_->home() + "/run/tamso").entryList({"tests-*"}, QDir::Files),
             QStringList());
}

// Every case on JDK 17 and 25 at once, with a time limit of 1 s: the watch cuts what JUnit 4
// and a constructor leave running, and every count adds up.
void TestTesting::watchedRuns() {
    const QStringList jdks = testedJdks();
    QVERIFY2(!jdks.isEmpty(), "JDK 17 or 25 below /usr/lib/jvm");
    struct Running {
        QString name;
        QStringList lines;
        std::unique_ptr<RecordingOutput> output = std::make_unique<RecordingOutput>();
        std::unique_ptr<TestRun> run;
        bool ended = false;
    };
    std::list<Running> runs; // the runs tell their own ends: none may move
    for (const WatchedCase &c : watchedCases()) {
        const QString dir = folders_->makeDirectory(QStringLiteral("watched%1").arg(runs.size()));
        compile(dir, c.sources, {"--release", "17"});
        for (const QString &jdk : jdks) {
            Running &r = runs.emplace_back();
            r.name = QStringLiteral("%1 on %2").arg(QLatin1String(c.name), jdk);
            r.lines = c.lines;
            r.run = std::make_unique<TestRun>(*r.output);
            connect(r.run.get(), &TestRun::finished, this, [&r] { r.ended = true; });
            ScriptedPrompter prompter;
            const test::ScopedVariable options("JAVA_TOOL_OPTIONS", c.javaOptions);
            runTests(*r.run, {0, QString(), dir, jdk, {folders_->home(), {}, junit_}, 1}, prompter);
            QVERIFY2(prompter.asked.isEmpty(), qPrintable(prompter.asked.value(0).text));
        }
    }
    QTRY_VERIFY_WITH_TIMEOUT(
        std::all_of(runs.begin(), runs.end(), [](const Running &r) { return r.ended; }), 90000);
    for (const Running &r : runs) {
        const QStringList shown = r.output->text.split("\r\n");
        for (const QString &line : r.lines)
            QVERIFY2(shown.contains(line),
                     qPrintable(r.name + ": no \"" + line + "\" in\n" + r.output->text));
        QCOMPARE(shown.last(), r.lines.last());
        QVERIFY2(!r.output->text.contains("JUnit Platform Suite") && shown.value(1) != ".",
                 qPrintable(r.name + ":\n" + r.output->text));
        // A set-up line links its class name to the line that threw.
        const qsizetype setup = shown.indexOf(QRegularExpression(".*: set-up failed .*"));
        if (setup < 0)
            continue;
        const auto linked = std::find_if(r.output->frames.begin(), r.output->frames.end(),
                                         [&](const Diagnostic &d) { return d.textLine == setup; });
        QVERIFY2(linked != r.output->frames.end(), qPrintable(r.name));
        QCOMPARE(linked->line, 3);
        QCOMPARE(linked->linkLength, shown[setup].indexOf(u':'));
        QVERIFY(linked->file.path().endsWith(shown[setup].left(linked->linkLength) + ".java"));
    }
    QCOMPARE(leftSleeps(), QStringList());
    QCOMPARE(QDir(folders_->home() + "/run/tamso").entryList({"tests-*"}, QDir::Files),
             QStringList());
}

// A class's run, then Run failed tests (the stuck JUnit 4 test among them), then Run this test
// on the line of the test that passed, twice: its static counter starts at 0 in each run.
void TestTesting::chosenTests_data() {
    QTest::addColumn<QString>("jdk");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("first");      // the first run's last line
    QTest::addColumn<QStringList>("failed"); // its failed tests, sorted
    QTest::addColumn<QString>("again");      // the last line of Run failed tests
    QTest::addColumn<QString>("passed");     // the test that passed
    QTest::addColumn<QString>("shown");      // on its line
    for (const QString &jdk : testedJdks()) {
        QTest::addRow("JUnit 5 on %s", qPrintable(jdk))
            << jdk << "PickTest.java" << QByteArray(pickTest)
            << "4 tests: 1 passed, 3 failed, 0 skipped."
            << QStringList{"PickTest#fails()", "PickTest#spins()", "PickTest$Inner#deep()"}
            << "3 tests: 0 passed, 3 failed, 0 skipped."
            << "PickTest#counts()"
            << "counts() [OK]";
        QTest::addRow("JUnit 4 on %s", qPrintable(jdk))
            << jdk << "OldPickTest.java" << QByteArray(oldPickTest)
            << "3 tests: 1 passed, 2 failed, 0 skipped."
            << QStringList{"OldPickTest#fails()", "OldPickTest#spins()"}
            << "2 tests: 0 passed, 2 failed, 0 skipped."
            << "OldPickTest#counts()"
            << "  counts [OK]";
    }
}

void TestTesting::chosenTests() {
    QFETCH(QString, jdk);
    QFETCH(QString, file);
    QFETCH(QByteArray, source);
    QFETCH(QString, first);
    QFETCH(QStringList, failed);
    QFETCH(QString, again);
    QFETCH(QString, passed);
    QFETCH(QString, shown);
    const QString dir = folders_->makeDirectory(
        QStringLiteral("chosen%1").arg(QTest::currentDataTag()).remove(QRegularExpression("\\W")));
    compile(dir, {{file, source}}, {"--release", "17"});
    const QString className = QFileInfo(file).completeBaseName();
    TestRequest request{1,   dir + u'/' + className + ".class", dir,
                        jdk, {folders_->home(), {}, junit_},    1};
    runAndWait(request);
    QVERIFY2(output_.text.endsWith("\r\n" + first), qPrintable(output_.text));
    QStringList picked = output_.picks.failed;
    picked.sort();
    QCOMPARE(picked, failed);
    const QStringList firstLines = output_.text.split("\r\n");
    const QList<int> lines = output_.picks.onLine.keys(passed);
    QVERIFY2(!lines.isEmpty(), qPrintable(output_.text));
    for (const int line : lines)
        QVERIFY2(firstLines.value(line).endsWith(shown), qPrintable(firstLines.value(line)));

    request.methods = output_.picks.failed;
    request.packageRoot = dir;
    runAndWait(request);
    QVERIFY2(output_.text.startsWith(
                 QStringLiteral("Testing %1 failed tests...\r\n").arg(failed.size())),
             qPrintable(output_.text));
    QVERIFY2(output_.text.endsWith("\r\n" + again), qPrintable(output_.text));
    QVERIFY(!output_.text.contains("counts"));
    QCOMPARE(output_.picks.failed.size(), failed.size());

    request.methods = {passed};
    for (int run = 0; run < 2; ++run) {
        runAndWait(request);
        QVERIFY2(output_.text.startsWith("Testing " + className + ".counts()...\r\n"),
                 qPrintable(output_.text));
        QVERIFY2(output_.text.endsWith("\r\n1 test passed."), qPrintable(output_.text));
        QCOMPARE(output_.picks.failed, QStringList());
    }
}

// The stale note holds for chosen tests too: a changed source asks first, and Yes compiles.
void TestTesting::chosenTestsAskToCompileFirst() {
    const QString dir = folders_->makeDirectory("chosenstale");
    compile(dir, {{"Calculator.java", calculator}, {"CalculatorTest.java", calculatorTest}});
    QFile changed(dir + "/Calculator.java");
    QVERIFY(changed.open(QIODevice::ReadWrite));
    QVERIFY(changed.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                QFileDevice::FileModificationTime));
    changed.close();
    ScriptedPrompter prompter;
    prompter.answer(BoxAnswer::Yes);
    int compiles = 0;
    TestRequest request{0, QString(), dir, jdk_, {folders_->home(), {}, junit_}, 10};
    request.compileFirst = [&compiles] { ++compiles; };
    request.methods = {"CalculatorTest#adds()"};
    request.packageRoot = dir;
    runTests(*run_, request, prompter);
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(prompter.asked[0].caption, QStringLiteral("Compile first?"));
    QCOMPARE(compiles, 1);
    QVERIFY(!run_->isRunning());
    // A chosen test whose class is gone is no test class.
    request.methods = {"GoneTest#t()"};
    runTests(*run_, request, prompter);
    QCOMPARE(prompter.asked.size(), 2);
    QCOMPARE(prompter.asked[1].caption, QStringLiteral("No test classes"));
}

QTEST_GUILESS_MAIN(TestTesting)
#include "test_testing.moc"
