// The warm test runner started before the first test run: for the active directory's tests once
// the compile server is ready, never for a directory without them, and left for its package root
// until a run asks for another.
#include "compile/compile_server.h"
#include "jdk/jdk_tools.h"
#include "platform/conventions.h"
#include "support/last_text_output.h"
#include "support/scripted_prompter.h"
#include "support/user_folders_fixture.h"
#include "test/runner_ahead.h"
#include "test/test_commands.h"
#include "test/test_helpers.h"
#include "test/test_run.h"
#include "test/test_server.h"
#include "ui/runner_ahead_start.h"
#include "ui/translations.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <unistd.h>

using namespace tamso;

namespace {

using Sources = QList<std::pair<QString, QByteArray>>; // paths below the folder, texts

// One test passes and one fails, so a run's text contains both a result and a failure message.
// There is no package line, which lets the rows put "package calc;" in front.
const QByteArray jupiterTest = "import static org.junit.jupiter.api.Assertions.*;\n"
                               "import org.junit.jupiter.api.Test;\n"
                               "class CalculatorTest {\n"
                               "    @Test void adds() { assertEquals(5, 2 + 3); }\n"
                               "    @Test void fails() { assertEquals(4, 2 + 3, \"the sum\"); }\n"
                               "}\n";

// Has a main() but no mention of JUnit, so it gives no reason to start a runner.
const QByteArray plainClass = "public class A { public static void main(String[] a) { } }\n";

// Two runs never take the same time, so "finished after 153 ms" becomes "finished after N ms"
// before the texts are compared. The text is taken by value, and the caller's stays as it was.
QString masked(QString text) {
    static const QRegularExpression timing(QStringLiteral("finished after \\d+ ms"));
    return text.replace(timing, QStringLiteral("finished after N ms"));
}

// Gives 0 for a process that has ended in the meantime, which stops the climb in runnersBelowUs().
qint64 parentOf(qint64 pid) {
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // The command's name may itself contain blanks or parentheses, so the search is for the last
    // one. From "812 (java) S 640 ..." the part after it is "S 640 ...", and field 1 is the
    // parent, 640.
    const QByteArray stat = file.readAll();
    // After the command's name in parentheses: the state, then the parent.
    return stat.mid(stat.lastIndexOf(')') + 2).split(' ').value(1).toLongLong();
}

// The runner JVMs below this test's process (not the subreaper above each, which names it too).
int runnersBelowUs() {
    // Looks at the real process table instead of asking TestServer, so it also finds a runner that
    // no object knows of.
    int found = 0;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        // Entries of /proc that are no process, such as "meminfo", convert to 0 and are skipped
        // below, as is a process that ended after the listing.
        const qint64 pid = entry.toLongLong();
        QFile file("/proc/" + entry + "/cmdline");
        if (pid <= 0 || !file.open(QIODevice::ReadOnly))
            continue;
        // The arguments are separated by NUL bytes. An empty command line still splits into one
        // empty part, so front() has something to return.
        const QList<QByteArray> arguments = file.readAll().split('\0');
        if (!arguments.front().endsWith("/java") || !arguments.contains("tamso.TestServer"))
            continue;
        // Climbs through all ancestors, because the subreaper stands between this process and the
        // runner. The climb ends at process 1, or at 0 when a parent has vanished.
        for (qint64 above = parentOf(pid); above > 1; above = parentOf(above))
            if (above == ::getpid()) {
                ++found;
                break;
            }
    }
    return found;
}

} // namespace

// Three levels are covered: which key an active directory yields, how one TestServer treats keys
// for different package roots, and the whole start with a real compile server and a real run. The
// tools are looked up once in initTestCase(), while the user folders are made anew for every row.
class TestRunnerAhead : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void keyForTheActiveDirectory_data();
    void keyForTheActiveDirectory();
    void aRunnerStaysForItsPackageRoot();
    void startsOnceTheCompileServerIsReady_data();
    void startsOnceTheCompileServerIsReady();

private:
    void compile(const QString &folder, const Sources &sources);

    const Translations english_{QProcessEnvironment()};
    std::unique_ptr<test::UserFoldersFixture> folders_;
    QString jdk_;
    QString junit_;
    QString runnerJar_;
};

// The later tests rely on these paths without checking them again. A failure here keeps Qt Test
// from running them.
void TestRunnerAhead::initTestCase() {
    jdk_ = QStringLiteral("/usr/lib/jvm/java-17-openjdk-amd64");
    QVERIFY2(QFileInfo(jdk_ + "/bin/java").isExecutable(), qPrintable(jdk_));
    junit_ = platform::systemJUnitJar();
    QVERIFY2(QFileInfo(junit_).isFile(), "Debian's junit5 package");
    runnerJar_ = testServerJar(QCoreApplication::applicationDirPath());
    QVERIFY2(!runnerJar_.isEmpty(), "the warm runner's jar, built");
}

// Runs before each data row, not once per test function, so no row sees the folders or files of
// another.
void TestRunnerAhead::init() { folders_ = std::make_unique<test::UserFoldersFixture>(); }

// Drops the fixture straight after the row instead of leaving it until the next init() or the end
// of the program.
void TestRunnerAhead::cleanup() { folders_.reset(); }

// Writes the sources and compiles them together, so they may refer to each other. With no -d
// option the classes land beside their sources, where the test run looks for them.
void TestRunnerAhead::compile(const QString &folder, const Sources &sources) {
    QStringList names;
    for (const auto &[name, text] : sources) {
        test::writeFile(folder + u'/' + name, text);
        names.append(name);
    }
    QProcess javac;
    // The names are relative to the folder, so javac must be started in it.
    javac.setWorkingDirectory(folder);
    // javac reports errors on standard error; merging the channels brings them into the message of
    // the last check.
    javac.setProcessChannelMode(QProcess::MergedChannels);
    javac.start(javacPath(jdk_), QStringList{"-encoding", "UTF-8", "-cp", junit_} + names);
    QVERIFY(javac.waitForFinished(60000));
    QVERIFY2(javac.exitCode() == 0, javac.readAll().constData());
}

// The expected root is relative to the folder p: an empty string means p itself, "-" means that no
// runner may be started.
void TestRunnerAhead::keyForTheActiveDirectory_data() {
    QTest::addColumn<Sources>("sources");
    QTest::addColumn<QString>("active"); // below the folder
    QTest::addColumn<bool>("junitFound");
    QTest::addColumn<QString>("root"); // below the folder; "-": no runner
    const Sources packaged{{"calc/CalculatorTest.java", "package calc;\n" + jupiterTest}};
    QTest::newRow("a JUnit 5 test")
        << Sources{{"CalculatorTest.java", jupiterTest}} << "" << true << "";
    // The active folder is p/calc, but the sources are in package calc, so the package root is one
    // level up, p.
    QTest::newRow("a JUnit 4 test in a package, its folder active")
        << Sources{{"calc/A.java", "package calc; class A { }\n"},
                   {"calc/LegacyTest.java", "package calc;\nimport org.junit.Test;\n"
                                            "public class LegacyTest { @Test public void t() "
                                            "{ } }\n"}}
        << "calc" << true << "";
    // A fully written annotation counts as a test just as an import does.
    QTest::newRow("a qualified name, no import")
        << Sources{{"T.java", "class T { @org.junit.jupiter.api.Test void t() { } }\n"}} << ""
        << true << "";
    QTest::newRow("no JUnit jar") << Sources{{"CalculatorTest.java", jupiterTest}} << "" << false
                                  << "-";
    // The word in a comment must not count, or a plain project would start a runner it has no use
    // for.
    QTest::newRow("no test, JUnit in a comment")
        << Sources{{"A.java", "// org.junit.Test comes later\n" + plainClass}} << "" << true << "-";
    // The active directory alone decides. The same kind of test one folder further down does not
    // start a runner.
    QTest::newRow("tests only in a folder below the active one") << packaged << "" << true << "-";
    // Package calc in a folder called other leaves no package root to work out, so there is no
    // key.
    QTest::newRow("a package that does not match its folder")
        << Sources{{"other/CalculatorTest.java", "package calc;\n" + jupiterTest}} << "other"
        << true << "-";
    QTest::newRow("no sources") << Sources{} << "" << true << "-";
}

void TestRunnerAhead::keyForTheActiveDirectory() {
    QFETCH(Sources, sources);
    QFETCH(QString, active);
    QFETCH(bool, junitFound);
    QFETCH(QString, root);
    const QString folder = folders_->makeDirectory(QStringLiteral("p"));
    for (const auto &[name, text] : sources)
        test::writeFile(folder + u'/' + name, text);
    const QString jar = junitFound ? junit_ : QString();
    const std::optional<TestServerKey> key =
        aheadServerKey(QDir(folder).filePath(active), jdk_, jar);
    QCOMPARE(key.has_value(), root != "-");
    // The rows marked "-" are done here; there is no key whose fields could be compared.
    if (!key)
        return;
    const QString program = QCoreApplication::applicationDirPath();
    // Cleaned so that joining with an empty root compares equal to the plain folder path. The
    // fields after it come from the JDK, the JUnit jar and the folder of the test program.
    QCOMPARE(key->packageRoot, QDir::cleanPath(QDir(folder).filePath(root)));
    QCOMPARE(key->runtime, runtimeFor(jdk_));
    QCOMPARE(key->junitJar, jar);
    QCOMPARE(key->watchJar, testWatchJar(program));
    QCOMPARE(key->subreaper, testSubreaper(program));
}

// Started ahead for one package root, the runner stays when another is asked for ahead; a
// run's own preparation replaces it.
void TestRunnerAhead::aRunnerStaysForItsPackageRoot() {
    const QString program = QCoreApplication::applicationDirPath();
    const TestServerKey first{runtimeFor(jdk_), folders_->makeDirectory("one"), junit_,
                              testWatchJar(program), testSubreaper(program)};
    // Differs from the first key in the package root and nothing else, so that alone decides what
    // follows.
    TestServerKey second = first;
    second.packageRoot = folders_->makeDirectory("two");
    TestServer server(runnerJar_);
    QSignalSpy ready(&server, &TestServer::ready);
    server.prepareAhead(first);
    QVERIFY(ready.wait(30000));
    const qint64 pid = server.processId();
    // Asking ahead gives way to the runner already there: it still takes runs for the first key,
    // and the same process id shows that it was not restarted.
    server.prepareAhead(second);
    QVERIFY(server.takesRunsFor(first));
    QCOMPARE(server.processId(), pid);
    // A run cannot use a runner with another package root, so prepare() starts a new one. The
    // second `ready` and the changed process id prove it.
    server.prepare(second);
    QVERIFY(ready.wait(30000));
    QVERIFY(server.takesRunsFor(second));
    QVERIFY(server.processId() != pid);
}

void TestRunnerAhead::startsOnceTheCompileServerIsReady_data() {
    QTest::addColumn<Sources>("sources");
    QTest::addColumn<bool>("ahead");
    QTest::newRow("a JUnit project")
        << Sources{{"A.java", plainClass}, {"CalculatorTest.java", jupiterTest}} << true;
    QTest::newRow("a project without tests") << Sources{{"A.java", plainClass}} << false;
}

// A session's start as the main window makes it: the compile server for the project, the runner
// ahead once it is ready. The first Ctrl+T then goes to the runner, with the console launcher's
// text; without tests no runner is made.
void TestRunnerAhead::startsOnceTheCompileServerIsReady() {
    QFETCH(Sources, sources);
    QFETCH(bool, ahead);
    const QString project = folders_->makeDirectory("proj");
    // The classes must exist before a run is asked for; the request below works on this folder.
    compile(project, sources);
    const TestRequest request{0, {}, project, jdk_, {project, {}, junit_}, 10};
    CompileServer compiler(QStringLiteral(TAMSO_COMPILE_SERVER_JAR));
    // Stays null until the callback below is first asked for a runner, which is how the row
    // without tests can show that none was even made.
    std::unique_ptr<TestServer> runner;
    // Connected before prepare(), so the compile server's `ready` cannot be missed. The key is
    // worked out by a callback, not passed as a value.
    startRunnerAhead(
        compiler,
        [&]() -> TestServer & {
            if (!runner)
                runner = std::make_unique<TestServer>(runnerJar_);
            return *runner;
        },
        [&] { return aheadServerKey(project, jdk_, junit_); });
    QSignalSpy compilerReady(&compiler, &CompileServer::ready);
    compiler.prepare(javacPath(jdk_), project);
    QVERIFY(compilerReady.wait(60000));
    QCoreApplication::processEvents(); // the answer to its ready
    // Checks both sides: no TestServer object was made and no runner process exists below this
    // one.
    if (!ahead) {
        QCOMPARE(bool(runner), false);
        QCOMPARE(runnersBelowUs(), 0);
        return;
    }
    QVERIFY(runner);
    QTRY_COMPARE_WITH_TIMEOUT(runner->state(), TestServer::State::Ready, 30000);
    QCOMPARE(runnersBelowUs(), 1);
    QSignalSpy answered(runner.get(), &TestServer::answered);
    test::LastTextOutput output;
    // Each call uses a fresh TestRun and leaves its result in the shared output. A null server
    // means the console launcher. On a timeout "no end" is returned, which fails the comparisons
    // below.
    const auto run = [&](TestServer *server) {
        TestRun tests(output);
        tests.setServer(server);
        QSignalSpy finished(&tests, &TestRun::finished);
        test::ScriptedPrompter prompter;
        runTests(tests, request, prompter);
        return finished.wait(60000) ? output.text : QStringLiteral("no end");
    };
    const QString warm = run(runner.get());
    // Proves that the first text came from the warm runner; had the run gone to the console
    // launcher, the comparison below would compare it with itself.
    QCOMPARE(answered.size(), 1);
    const QString console = run(nullptr);
    // The totals follow from jupiterTest: adds() passes, and fails() expects 4 where the sum is 5.
    QVERIFY2(console.endsWith("\r\n2 tests: 1 passed, 1 failed, 0 skipped."), qPrintable(console));
    // Apart from the measured times, the user must not be able to tell from the text which way the
    // tests were run.
    QCOMPARE(masked(warm), masked(console));
}

QTEST_GUILESS_MAIN(TestRunnerAhead)
#include "test_runner_ahead.moc"
