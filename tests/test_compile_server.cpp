// The warm compile server against javac as a process: the same text and status, its protocol,
// and every way it can fail falling back to javac.
#include "compile/compilation.h"
#include "compile/compile_frames.h"
#include "compile/compile_server.h"
#include "compile/compiler_run.h"
#include "jdk/jdk_tools.h"
#include "jdk/package_root.h"
#include "process/command_line.h"
#include "support/fake_program.h"
#include "support/file_tree.h"
#include "support/scoped_variable.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileSystemWatcher>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

using namespace tamso;
using test::FakeProgram;
using test::ScopedVariable;

namespace {

// The macro has to expand to a string literal, since QStringLiteral takes nothing else.
// initTestCase checks that the file is there before the tests use it.
const QString jar = QStringLiteral(TAMSO_COMPILE_SERVER_JAR);

struct Result {
    QString output;
    RunEnd end = RunEnd::Running;
    int status = -1;
    CompilerRun::Way way = CompilerRun::Way::Javac;
    int restarts = 0;         // outputRestarted
    QString printedAtRestart; // the output just before
};

// The program, then its arguments; "*.java" stands for the folder's sources, as a compile job has
// them.
Result compile(CompileServer *server, const QStringList &call, const QString &dir) {
    QStringList arguments;
    for (const QString &word : call.mid(1))
        word == u"*.java" ? arguments.append(javaSourceNames(dir)) : arguments.append(word);
    CompilerRun run;
    run.setServer(server);
    Result result;
    QObject::connect(&run, &CompilerRun::outputRestarted, [&] {
        ++result.restarts;
        result.printedAtRestart = run.output();
    });
    run.start(call.first(), arguments, dir);
    run.waitForFinished();
    result.output = run.takeOutput();
    result.end = run.end();
    result.status = run.exitCode();
    result.way = run.way();
    return result;
}

// The compile Tamso runs for F9 in `root`, with `classPath` after the root.
QStringList tamsoLine(const QString &jdk, const QString &root, const QStringList &classPath,
                      bool annotationProcessing) {
    const CompileJob job{"", "", {"*.java"}, root, QStringList{root} + classPath};
    return QStringList{javacPath(jdk)} +
           compileArguments(job, annotationProcessing, jdkFeature(jdk));
}

QStringList compilerLine(const QString &jdk, const QString &arguments) {
    return QStringList{javacPath(jdk), "-encoding", "UTF-8", "-proc:none", "-processorpath", ""} +
           splitArguments(arguments);
}

// Waits for the end of Starting rather than for Ready, so a start that fails returns false at once
// instead of using up the 60 seconds. The wait runs the event loop, through which the server's
// state can change.
bool waitUntilReady(CompileServer &server) {
    return QTest::qWaitFor([&] { return server.state() != CompileServer::State::Starting; },
                           60000) &&
           server.state() == CompileServer::State::Ready;
}

// Called between two compiles in the same folder, so that the second finds no classes left by the
// first and both start from the same files.
void removeClassFiles(const QString &dir) {
    QDirIterator it(dir, {"*.class"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        QFile::remove(it.next());
}

// Runs a JDK tool in `dir` and fails the test when it does not succeed.
void runTool(const QString &program, const QStringList &arguments, const QString &dir) {
    QProcess tool;
    tool.setWorkingDirectory(dir);
    // With both channels merged, the readAll in the failure message below also holds what the tool
    // wrote to its error output.
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program, arguments);
    QVERIFY(tool.waitForFinished(60000));
    QVERIFY2(tool.exitCode() == 0, tool.readAll().constData());
}

// One row per JDK of the machine, times each case.
QStringList jdks() {
    QStringList seen;
    for (const QFileInfo &entry :
         QDir("/usr/lib/jvm").entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Resolves links, so that two names in the folder that lead to one JDK give the same path,
        // and the `seen` check keeps it once.
        const QString jdk = entry.canonicalFilePath();
        if (QFileInfo(jdk + "/bin/javac").isExecutable() &&
            QFileInfo(jdk + "/bin/java").isExecutable() && !seen.contains(jdk))
            seen.append(jdk);
    }
    return seen;
}

// Tells whether a process has ended, also when its parent has not collected it yet: its entry
// below /proc then still exists, with Z as the state.
bool processGone(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray fields = stat.readAll();
    // The program name stands in parentheses and may itself hold blanks or a parenthesis, so the
    // last one is sought. In "123 (java) Z 1" it is at 9 and the state at 11, which is close + 2.
    // With no parenthesis at all, as in an empty read, the process counts as gone.
    const qsizetype close = fields.lastIndexOf(')');
    return close < 0 || fields.mid(close + 2, 1) == "Z"; // a zombie has ended
}

// A JDK whose javac is the real one and whose java is `java`, a script speaking for the server.
QString fakeJdk(const QString &dir, const QString &realJdk, const QByteArray &java) {
    const QString jdk = dir + "/fake-jdk";
    // exec puts the real javac in the place of the shell, so its status and any signal sent to
    // this process are javac's own. The path stands in single quotes and so must not contain one.
    test::writeProgram(jdk + "/bin/javac",
                       "#!/bin/sh\nexec '" + realJdk.toUtf8() + "/bin/javac' \"$@\"\n");
    // The object is dropped at once but the script stays on disk. Tests that need the number of
    // starts ask a new FakeProgram for the same path.
    FakeProgram(jdk + "/bin/java", java);
    return jdk;
}

// The greeting frame: the tag H, the length in four bytes with the highest first, then the text.
// Octal 026 is 22, the length of "tamso-compile-server 1". The doubled backslashes leave the
// escapes to the shell's printf, so the script itself holds no null bytes.
const QByteArray hello = "printf 'H\\000\\000\\000\\026tamso-compile-server 1'\n";
// Blocks until the first four bytes of a request, its argument count, have come in. Without it a
// fake server would send its answer before it was asked.
const QByteArray awaitRequest = "head -c 4 >/dev/null\n";

// Bounds short enough that no test waits out the real ones.
const CompileServerLimits shortStart{std::chrono::milliseconds(300)};

// A javac plugin that starts by itself: it leaves plugin-ran in the compile's directory and, with
// `thread`, a thread of its own that goes on running.
const QString pluginSource = QStringLiteral(
    "import com.sun.source.util.*;\n"
    "public class AutoPlugin implements Plugin {\n"
    "    public String getName() { return \"auto\"; }\n"
    "    public boolean autoStart() { return true; }\n"
    "    static void idle() { try { Thread.sleep(600000); } catch (InterruptedException e) { } }\n"
    "    public void init(JavacTask task, String... args) {\n"
    "        try { java.nio.file.Files.write(java.nio.file.Paths.get(\"plugin-ran\"),\n"
    "                  new byte[0]); } catch (Exception e) { }\n"
    "        Thread t = new Thread(AutoPlugin::idle);\n"
    "        t.setDaemon(true);\n"
    "        t.start();\n"
    "    }\n"
    "}\n");

// What the output window was told, in order: "set TEXT" and "progress TEXT".
class EventsOutput final : public CompilerOutput {
public:
    QStringList events;
    void setOutputText(const QString &text) override { events.append("set " + text); }
    QString outputText() const override { return {}; }
    void showOutput() override {}
    void raiseOutput() override {}
    void showProgress(const QString &printed) override { events.append("progress " + printed); }
};

} // namespace

class TestCompileServer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void request();
    void jarIsFound_data();
    void jarIsFound();
    void sameAsJavac_data();
    void sameAsJavac();
    void changedClassPathIsSeen_data();
    void changedClassPathIsSeen();
    void sourcesChangedBetweenCompilesAreSeen();
    void folderMadeLaterIsSeen_data();
    void folderMadeLaterIsSeen();
    void pathsOfACompileAreNotLeftOver_data();
    void pathsOfACompileAreNotLeftOver();
    void warmUpSourcesCompileAsMeant_data();
    void warmUpSourcesCompileAsMeant();
    void warmUpScratchGoes_data();
    void warmUpScratchGoes();
    void compileWhileStartingWaitsForTheServer();
    void startThatHangsMeansJavac();
    void killedServerCostsOneJavacCompile();
    void serverThatFails_data();
    void serverThatFails();
    void progressStartsAgainForJavac();
    void twoFailedStartsMeanJavac();
    void endDuringACompileFinishesIt_data();
    void endDuringACompileFinishesIt();
    void noProjectCodeRuns_data();
    void noProjectCodeRuns();
    void threadLeftRunningRetiresTheServer();
    void retargetedLinkMeansANewServer_data();
    void retargetedLinkMeansANewServer();
    void idleServerWakesAgain();
    void wildcardAsTheLauncherExpandsIt_data();
    void wildcardAsTheLauncherExpandsIt();
    void runtimeFilesInTheRootMeanJavac_data();
    void runtimeFilesInTheRootMeanJavac();
    void stopEndsTheServer();
    void launcherOptionsGoToJavac();
    void serverEndsWithItsInput();

private:
    // The JDK for the tests that do not run over every JDK found; sameAsJavac takes its own from
    // the row.
    QString jdk_;
};

// A failure here keeps Qt Test from running the test functions, so they can rely on the jar and on
// jdk_ without checking again.
void TestCompileServer::initTestCase() {
    QVERIFY2(QFileInfo(jar).isFile(), qPrintable(jar));
    const QStringList all = jdks();
    QVERIFY2(!all.isEmpty(), "a JDK below /usr/lib/jvm");
    jdk_ = all.first();
}

void TestCompileServer::request() {
    QCOMPARE(compileRequest({"-d", "\u00fc", ""}), QByteArray("\0\0\0\x03"
                                                              "\0\0\0\x02-d"
                                                              "\0\0\0\x02\xc3\xbc"
                                                              "\0\0\0\0",
                                                              20));
}

void TestCompileServer::jarIsFound_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("program"); // the program's folder; "@BUILD@" the build folder
    QTest::addColumn<QString>("found");   // "@" stands for the scratch folder
    // The jar is looked for relative to the program's folder: from usr/bin up and over to
    // usr/share/tamso.
    QTest::newRow("installed") << QStringList{"usr/bin/",
                                              "usr/share/tamso/tamso-compile-server.jar"}
                               << "@/usr/bin"
                               << "@/usr/share/tamso/tamso-compile-server.jar";
    QTest::newRow("in the build folder") << QStringList{} << "@BUILD@" << jar;
    // An empty result is how compileServerJar says that there is no jar.
    QTest::newRow("elsewhere, without one") << QStringList{"usr/bin/"} << "@/usr/bin"
                                            << "";
}

void TestCompileServer::jarIsFound() {
    QFETCH(QStringList, files);
    QFETCH(QString, program);
    QFETCH(QString, found);
    QTemporaryDir dir;
    test::layOut(dir.path(), files);
    // @BUILD@ has to be replaced first, as the replacement of the single @ would tear it apart.
    program.replace("@BUILD@", QFileInfo(jar).absolutePath()).replace(u'@', dir.path());
    QCOMPARE(compileServerJar(program), found.replace(u'@', dir.path()));
}

void TestCompileServer::sameAsJavac_data() {
    QTest::addColumn<QString>("jdk");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QStringList>("environment"); // NAME=VALUE set for both
    // Bad.java does not compile. Dep.java does, with warnings alone, so bad.mid(1) gives the cases
    // where -Werror or the missing -Xlint decides what comes out.
    const QStringList bad{
        "Bad.java = public class Bad {\n    void f() {\n        int x = \"text\";\n"
        "        undefined();\n        String s = 1 + ;\n    }\n"
        "    java.util.List raw = new java.util.ArrayList();\n}\n",
        "Dep.java = public class Dep {\n    @Deprecated static void old() {}\n"
        "    java.util.List<String> l = new java.util.ArrayList();\n"
        "    void g() { old(); Thread.currentThread().stop(); }\n}\n"};
    const QStringList good{"A.java = public class A { B b = new B(); }\n",
                           "B.java = class B { int \u00e4 = 1; }\n"};
    struct Case {
        const char *name;
        QStringList files;
        QString arguments;
        QStringList environment;
    };
    // No expected text is written down: whatever javac itself prints for a case is the
    // expectation, which also covers the translated messages. L in the $CLASSPATH case can be
    // found through the variable alone, as that command line has no -classpath.
    const QList<Case> cases{
        {"no errors, a second class found beside the first", good, "A.java", {}},
        {"errors and a warning, every source", bad, "-Xlint:all *.java", {}},
        {"-Werror", bad.mid(1), "-Xlint:all -Werror Dep.java", {}},
        {"notes only", bad.mid(1), "Dep.java", {}},
        {"file not found, usage lines", {}, "Missing.java", {}},
        {"a class name instead of a file", good, "A", {}},
        {"an invalid flag", good, "--nonsense A.java", {}},
        {"a name with a blank",
         {"my dir/Sp.java = class Sp { int x = ; }\n"},
         "\"my dir/Sp.java\"",
         {}},
        {"a source on $CLASSPATH",
         {"A.java = public class A { L l = new L(); }\n", "other/L.java = class L {}\n"},
         "A.java",
         {"CLASSPATH=other"}},
        {"German by JAVA_TOOL_OPTIONS",
         bad,
         "-Xlint:all *.java",
         {"JAVA_TOOL_OPTIONS=-Duser.language=de"}},
        {"Japanese by both option variables",
         bad,
         "-Xlint:all *.java",
         {"JAVA_TOOL_OPTIONS=-Duser.language=ja", "_JAVA_OPTIONS=-Duser.country=JP"}},
    };
    // The JDK's folder name in front keeps the row names distinct when several JDKs run the same
    // cases.
    for (const QString &jdk : jdks())
        for (const Case &c : cases)
            QTest::addRow("%s, %s", qPrintable(QFileInfo(jdk).fileName()), c.name)
                << jdk << c.files << c.arguments << c.environment;
}

// The diagnostics' real outputs, compiled both ways: byte for byte the same, status and all.
void TestCompileServer::sameAsJavac() {
    QFETCH(QString, jdk);
    QFETCH(QStringList, files);
    QFETCH(QString, arguments);
    QFETCH(QStringList, environment);
    QTemporaryDir dir;
    test::layOut(dir.path(), files);
    QList<QByteArray> names; // kept for the variables, which hold them by pointer
    for (const QString &assignment : environment)
        names.append(assignment.section(u'=', 0, 0).toUtf8());
    std::vector<std::unique_ptr<ScopedVariable>> variables;
    for (qsizetype i = 0; i < names.size(); ++i)
        variables.push_back(std::make_unique<ScopedVariable>(
            names[i].constData(), environment[i].section(u'=', 1).toUtf8()));
    const QStringList line = compilerLine(jdk, arguments);
    const Result javac = compile(nullptr, line, dir.path());
    removeClassFiles(dir.path());
    CompileServer server(jar);
    // Warmed on the compiles' class path, as Tamso warms it: the first compile takes over the
    // warm-up's file manager.
    server.prepare(javacPath(jdk), dir.path(), qEnvironmentVariable("CLASSPATH", "."));
    QVERIFY(waitUntilReady(server));
    const qint64 pid = server.processId();
    // Twice: an ordinary compile leaves the server as it found it, to take the next one.
    for (int i = 0; i < 2; ++i) {
        const Result warm = compile(&server, line, dir.path());
        QCOMPARE(warm.way, CompilerRun::Way::Server);
        QCOMPARE(warm.output, javac.output);
        QCOMPARE(warm.end, javac.end);
        QCOMPARE(warm.status, javac.status);
        QCOMPARE(server.processId(), pid);
    }
    QVERIFY(!javac.output.isEmpty() || javac.status == 0);
}

void TestCompileServer::changedClassPathIsSeen_data() {
    QTest::addColumn<bool>("inJar");
    QTest::newRow("a jar of lib/*") << true;
    QTest::newRow("a class folder") << false;
}

// The same server compiles against a library, the library changes, the next compile sees it.
void TestCompileServer::changedClassPathIsSeen() {
    QFETCH(bool, inJar);
    QTemporaryDir dir;
    const QString root = dir.filePath("root"), lib = dir.filePath("lib-source");
    test::layOut(root, {"A.java = public class A { int x = L.f(); }\n", "lib/", "classes/"});
    const auto buildLibrary = [&](const QByteArray &source) {
        test::layOut(lib, {"L.java = " + QString::fromUtf8(source)});
        runTool(javacPath(jdk_), {"-d", inJar ? lib : root + "/classes", lib + "/L.java"}, lib);
        if (inJar)
            runTool(jdk_ + "/bin/jar", {"cf", root + "/lib/l.jar", "-C", lib, "L.class"}, lib);
    };
    CompileServer server(jar);
    server.prepare(javacPath(jdk_), root);
    QVERIFY(waitUntilReady(server));
    const QStringList line =
        compilerLine(jdk_, inJar ? "-classpath \".:lib/*\" A.java" : "-classpath .:classes A.java");
    buildLibrary("public class L { public static int f() { return 1; } }\n");
    const Result first = compile(&server, line, root);
    QCOMPARE(first.way, CompilerRun::Way::Server);
    QCOMPARE(first.output, QString());
    QCOMPARE(first.status, 0);
    buildLibrary("public class L { public static int g() { return 1; } }\n");
    const Result second = compile(&server, line, root);
    QCOMPARE(second.way, CompilerRun::Way::Server);
    QCOMPARE(second.status, 1);
    QVERIFY2(second.output.contains("cannot find symbol"), qPrintable(second.output));
}

// Compiles in one server see the sources as they are now: one added, one changed, one removed.
void TestCompileServer::sourcesChangedBetweenCompilesAreSeen() {
    QTemporaryDir dir;
    const QString root = dir.path();
    test::layOut(root, {"A.java = public class A { B b = new B(); }\n", "lib/"});
    const QStringList line = tamsoLine(jdk_, root, {root + "/lib/*"}, false);
    CompileServer server(jar);
    server.prepare(javacPath(jdk_), root);
    QVERIFY(waitUntilReady(server));
    const auto both = [&](int status) {
        const Result javac = compile(nullptr, line, root);
        removeClassFiles(root);
        const Result warm = compile(&server, line, root);
        QCOMPARE(warm.way, CompilerRun::Way::Server);
        QCOMPARE(warm.output, javac.output);
        QCOMPARE(warm.status, status);
        QCOMPARE(javac.status, status);
        removeClassFiles(root);
    };
    both(1);
    test::layOut(root, {"B.java = class B { C c; }\n", "C.java = class C {}\n"});
    both(0);
    test::layOut(root, {"C.java = class C { int x = ; }\n"});
    both(1);
    QVERIFY(QFile::remove(root + "/C.java"));
    both(1);
}

void TestCompileServer::folderMadeLaterIsSeen_data() {
    QTest::addColumn<bool>("compiledBefore"); // else only the warm-up ran without the folder
    QTest::newRow("after the warm-up") << false;
    QTest::newRow("after a compile") << true;
}

// A class folder on the class path that is not there yet, then made: the next compile finds its
// classes, as javac would.
void TestCompileServer::folderMadeLaterIsSeen() {
    QFETCH(bool, compiledBefore);
    QTemporaryDir dir;
    const QString root = dir.filePath("root"), lib = dir.filePath("lib-source");
    test::layOut(root, {"A.java = public class A { int x = L.f(); }\n"});
    test::layOut(lib, {"L.java = public class L { public static int f() { return 1; } }\n"});
    const QStringList line = tamsoLine(jdk_, root, {root + "/classes"}, false);
    CompileServer server(jar);
    server.prepare(javacPath(jdk_), root, root + ':' + root + "/classes");
    QVERIFY(waitUntilReady(server));
    if (compiledBefore) {
        const Result missing = compile(&server, line, root);
        QCOMPARE(missing.way, CompilerRun::Way::Server);
        QCOMPARE(missing.status, 1);
    }
    runTool(javacPath(jdk_), {"-d", root + "/classes", "L.java"}, lib);
    const Result found = compile(&server, line, root);
    QCOMPARE(found.way, CompilerRun::Way::Server);
    QCOMPARE(found.output, QString());
    QCOMPARE(found.status, 0);
}

void TestCompileServer::pathsOfACompileAreNotLeftOver_data() {
    QTest::addColumn<QString>("first");  // its arguments
    QTest::addColumn<QString>("second"); // those of the compile that must not inherit its paths
    QTest::newRow("-d") << "-d out A.java"
                        << "A.java";
    QTest::newRow("-sourcepath") << "-sourcepath other A.java"
                                 << "A.java";
}

// A compile that set a path, then one that does not: the second as javac compiles it, its class
// files where javac puts them.
void TestCompileServer::pathsOfACompileAreNotLeftOver() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QTemporaryDir dir;
    const QString root = dir.path();
    test::layOut(root,
                 {"A.java = public class A { int x = B.y; }\n",
                  "B.java = class B { static int y; }\n", "other/B.java = class B {}\n", "out/"});
    const QStringList line = compilerLine(jdk_, second);
    const Result javac = compile(nullptr, line, root);
    const auto classFiles = [&] {
        QStringList found;
        QDirIterator it(root, {"*.class"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found.append(QDir(root).relativeFilePath(it.next()));
        found.sort();
        return found;
    };
    const QStringList javacClasses = classFiles();
    removeClassFiles(root);
    CompileServer server(jar);
    server.prepare(javacPath(jdk_), root, ".");
    QVERIFY(waitUntilReady(server));
    QCOMPARE(compile(&server, compilerLine(jdk_, first), root).way, CompilerRun::Way::Server);
    removeClassFiles(root);
    const Result warm = compile(&server, line, root);
    QCOMPARE(warm.way, CompilerRun::Way::Server);
    QCOMPARE(warm.output, javac.output);
    QCOMPARE(warm.status, 0);
    QCOMPARE(classFiles(), javacClasses);
}

void TestCompileServer::warmUpSourcesCompileAsMeant_data() {
    QTest::addColumn<QString>("jdk");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("errors"); // none: it compiles cleanly
    for (const QString &jdk : jdks()) {
        const QString name = QFileInfo(jdk).fileName();
        QTest::addRow("%s, the exercise", qPrintable(name)) << jdk << "Exercise" << QStringList{};
        QTest::addRow("%s, types and names", qPrintable(name))
            << jdk << "Mistakes"
            << QStringList{"Mistakes.java:19: error: incompatible types",
                           "Mistakes.java:21: error: cannot find symbol",
                           "Note: Mistakes.java uses unchecked or unsafe operations."};
        QTest::addRow("%s, the parser's", qPrintable(name))
            << jdk << "Typo"
            << QStringList{"Typo.java:7: error: ';' expected",
                           "Typo.java:11: error: unclosed string literal"};
    }
}

// The sources the server's jar warms up on, as javac compiles them on every JDK: the exercise
// cleanly, the first tries with errors of each stage (a parser's error ends the compile before
// the types are looked at). A source that no longer did would leave part of the compiler cold.
void TestCompileServer::warmUpSourcesCompileAsMeant() {
    QFETCH(QString, jdk);
    QFETCH(QString, source);
    QFETCH(QStringList, errors);
    QTemporaryDir dir;
    runTool(jdk + "/bin/jar", {"xf", jar, "warm-up/" + source + ".java"}, dir.path());
    const QString folder = dir.filePath("warm-up");
    const Result result = compile(nullptr, compilerLine(jdk, source + ".java"), folder);
    QCOMPARE(result.status, errors.isEmpty() ? 0 : 1);
    if (errors.isEmpty())
        QCOMPARE(result.output, QString());
    for (const QString &error : errors)
        QVERIFY2(result.output.contains(error), qPrintable(result.output));
}

void TestCompileServer::warmUpScratchGoes_data() {
    QTest::addColumn<QString>(
        "temporary"); // TMPDIR: "folder" and "missing" stand for below the test's
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a folder that is not there") << "missing";
    QTest::newRow("relative, from the root") << "relative";
}

// The warm-up's scratch folder is made below TMPDIR and is gone when the server is ready; a
// relative TMPDIR would lead below the root, so the runtime's own folder is taken then; with none
// to be made the server starts cold. The compiles are javac's in each case.
void TestCompileServer::warmUpScratchGoes() {
    QFETCH(QString, temporary);
    QTemporaryDir dir;
    const QString root = dir.filePath("root"), folder = dir.filePath("folder");
    test::layOut(root, {"A.java = public class A { int x = ; }\n", "relative/"});
    test::layOut(folder, {});
    const QString tmpdir = temporary == u"relative" ? temporary : dir.filePath(temporary);
    const QStringList line = tamsoLine(jdk_, root, {}, false);
    const Result javac = compile(nullptr, line, root);
    const QStringList rootBefore = QDir(root).entryList(QDir::AllEntries | QDir::Hidden);
    QFileSystemWatcher watcher({folder, root + "/relative"});
    QSignalSpy changed(&watcher, &QFileSystemWatcher::directoryChanged);
    CompileServer server(jar);
    {
        const ScopedVariable variable("TMPDIR", tmpdir.toUtf8());
        const QString current = QDir::currentPath();
        QVERIFY(QDir::setCurrent(root)); // as at Tamso's compiles
        server.prepare(javacPath(jdk_), root, root);
        QDir::setCurrent(current);
    }
    QVERIFY(waitUntilReady(server));
    QCoreApplication::processEvents(); // what the folders saw before the server was ready
    if (temporary == u"folder")
        QTRY_VERIFY(changed.contains(QVariantList{folder}));
    QVERIFY(!changed.contains(QVariantList{root + "/relative"}));
    QVERIFY(QDir(folder).isEmpty());
    QCOMPARE(QDir(root).entryList(QDir::AllEntries | QDir::Hidden), rootBefore);
    const Result warm = compile(&server, line, root);
    QCOMPARE(warm.way, CompilerRun::Way::Server);
    QCOMPARE(warm.output, javac.output);
    QCOMPARE(warm.status, 1);
}

// F9 right after Tamso's start: the server it started is not ready yet, and the compile waits for
// it rather than load a second compiler beside it.
void TestCompileServer::compileWhileStartingWaitsForTheServer() {
    QTemporaryDir dir;
    test::layOut(dir.path(), {"A.java = public class A { int x = ; }\n"});
    const QStringList line = compilerLine(jdk_, "A.java");
    const Result javac = compile(nullptr, line, dir.path());
    CompileServer server(jar);
    server.prepare(javacPath(jdk_), dir.path());
    QCOMPARE(server.state(), CompileServer::State::Starting);
    const Result warm = compile(&server, line, dir.path());
    QCOMPARE(warm.way, CompilerRun::Way::Server);
    QCOMPARE(warm.output, javac.output);
    QCOMPARE(warm.status, 1);
}

void TestCompileServer::startThatHangsMeansJavac() {
    QTemporaryDir dir;
    test::layOut(dir.path(), {"A.java = public class A {}\n"});
    const QString jdk = fakeJdk(dir.path(), jdk_, "exec sleep 60\n");
    CompileServer server(jar, shortStart);
    server.prepare(javacPath(jdk), dir.path());
    const Result result = compile(&server, compilerLine(jdk, "A.java"), dir.path());
    QCOMPARE(result.way, CompilerRun::Way::Javac);
    QCOMPARE(result.status, 0);
    QVERIFY(QFile::exists(dir.filePath("A.class")));
}

// Killed while idle: the next compile runs with javac and starts a new server, the one after it
// is warm again.
void TestCompileServer::killedServerCostsOneJavacCompile() {
    QTemporaryDir dir;
    test::layOut(dir.path(), {"A.java = public class A {}\n"});
    CompileServer server(jar);
    server.prepare(javacPath(jdk_), dir.path());
    QVERIFY(waitUntilReady(server));
    ::kill(pid_t(server.processId()), SIGKILL);
    QTRY_COMPARE_WITH_TIMEOUT(server.state(), CompileServer::State::NotRunning, 10000);
    const QStringList line = compilerLine(jdk_, "A.java");
    const Result cold = compile(&server, line, dir.path());
    QCOMPARE(cold.way, CompilerRun::Way::Javac);
    QCOMPARE(cold.status, 0);
    QVERIFY(QFile::exists(dir.filePath("A.class")));
    QVERIFY(waitUntilReady(server));
    QFile::remove(dir.filePath("A.class"));
    const Result warm = compile(&server, line, dir.path());
    QCOMPARE(warm.way, CompilerRun::Way::Server);
    QCOMPARE(warm.status, 0);
    QVERIFY(QFile::exists(dir.filePath("A.class")));
}

void TestCompileServer::serverThatFails_data() {
    QTest::addColumn<QByteArray>("answer"); // what the fake server does with a request
    QTest::addColumn<QString>("shown");     // "" for javac's own result
    QTest::addColumn<int>("end");
    QTest::addColumn<QByteArray>("printed"); // what the server printed before javac took over
    QTest::newRow("dies before printing")
        << QByteArray("exit 1\n") << "" << int(RunEnd::Exited) << QByteArray();
    QTest::newRow("answers garbage") << QByteArray("echo 'Exception in thread main'; sleep 30\n")
                                     << "" << int(RunEnd::Exited) << QByteArray();
    QTest::newRow("a compiler crash, status 4")
        << QByteArray("printf 'E\\000\\000\\000\\004\\000\\000\\000\\004'; sleep 30\n") << ""
        << int(RunEnd::Exited) << QByteArray();
    QTest::newRow("out of memory after printing, status 3")
        << QByteArray("printf 'O\\000\\000\\000\\032java.lang.OutOfMemoryError'; "
                      "printf 'E\\000\\000\\000\\004\\000\\000\\000\\003'; sleep 30\n")
        << "" << int(RunEnd::Exited) << QByteArray("java.lang.OutOfMemoryError");
    QTest::newRow("dies after printing")
        << QByteArray("printf 'O\\000\\000\\000\\010partial\\n'; exit 0\n")
        << "partial\r\nThe Java compiler ended unexpectedly." << int(RunEnd::Crashed)
        << QByteArray();
}

void TestCompileServer::serverThatFails() {
    QFETCH(QByteArray, answer);
    QFETCH(QString, shown);
    QFETCH(int, end);
    QFETCH(QByteArray, printed);
    QTemporaryDir dir;
    test::layOut(dir.path(), {"A.java = public class A { int x = ; }\n"});
    const QString jdk = fakeJdk(dir.path(), jdk_, hello + awaitRequest + answer);
    CompileServer server(jar);
    server.prepare(javacPath(jdk), dir.path());
    QVERIFY(waitUntilReady(server));
    const QStringList line = compilerLine(jdk, "A.java");
    const Result result = compile(&server, line, dir.path());
    const Result javac = compile(nullptr, line, dir.path());
    QCOMPARE(result.output, shown.isEmpty() ? javac.output : shown);
    QCOMPARE(int(result.end), end);
    if (shown.isEmpty())
        QCOMPARE(result.status, 1);
    // The progress starts again from javac's first byte once, and only when the server had
    // printed.
    QCOMPARE(result.restarts, printed.isEmpty() ? 0 : 1);
    QCOMPARE(result.printedAtRestart, QString::fromUtf8(printed));
    // A new server is on its way for the next compile.
    QTRY_COMPARE_WITH_TIMEOUT(FakeProgram(jdk + "/bin/java").calls().size(), 2, 10000);
}

// A server that printed, then answered with a system error: the window's text goes back to the
// start once, and grows from javac's first byte.
void TestCompileServer::progressStartsAgainForJavac() {
    QTemporaryDir dir;
    test::layOut(dir.path(), {"A.java = public class A { int x = ; }\n"});
    const QString jdk =
        fakeJdk(dir.path(), jdk_,
                hello + awaitRequest +
                    "printf 'O\\000\\000\\000\\004OOM\\n'; "
                    "printf 'E\\000\\000\\000\\004\\000\\000\\000\\003'; sleep 30\n");
    CompileServer server(jar);
    server.prepare(javacPath(jdk), dir.path());
    QVERIFY(waitUntilReady(server));
    EventsOutput output;
    Compilation compilation(output, [] {});
    compilation.setCompileServer(&server);
    const CompileJob job{"A", "A", {"A.java"}, dir.path(), {dir.path()}};
    compilation.start(dir.path(), job, jdk);
    compilation.waitForEnd();
    const QString javac =
        compile(nullptr, QStringList{javacPath(jdk)} + compileArguments(job, false, 0), dir.path())
            .output;
    const QStringList events = output.events;
    const qsizetype restart = events.lastIndexOf("set Compiling A...");
    QVERIFY2(restart > 0 && events.indexOf("set Compiling A...") == 0,
             qPrintable(events.join('|')));
    QCOMPARE(events.mid(1, restart - 1), QStringList{"progress OOM\r\n"});
    QVERIFY2(events.last().startsWith("set " + javac), qPrintable(events.last()));
    for (const QString &event : events.mid(restart + 1, events.size() - restart - 2))
        QVERIFY2(event.startsWith("progress ") && javac.startsWith(event.mid(9)),
                 qPrintable(event));
}

// Two failed starts for one JDK and root: no third for them, while another root (or JDK, through
// its links) may try again.
void TestCompileServer::twoFailedStartsMeanJavac() {
    QTemporaryDir dir;
    test::layOut(dir.path(), {"one/A.java = public class A {}\n", "two/A.java = class A {}\n",
                              "one-link -> one"});
    const QString jdk = fakeJdk(dir.path(), jdk_, "echo 'Error: could not create the VM'\n");
    const FakeProgram java(jdk + "/bin/java");
    CompileServer server(jar);
    const QStringList line = compilerLine(jdk, "A.java");
    const auto compileIn = [&](const QString &root) {
        const Result result = compile(&server, line, dir.filePath(root));
        QCOMPARE(result.way, CompilerRun::Way::Javac);
        QCOMPARE(result.status, 0);
        QTRY_VERIFY_WITH_TIMEOUT(server.state() != CompileServer::State::Starting, 10000);
    };
    for (int i = 0; i < 3; ++i)
        compileIn("one");
    QCOMPARE(server.state(), CompileServer::State::GaveUp);
    QCOMPARE(java.calls().size(), 2);
    compileIn("one-link");
    QCOMPARE(server.state(), CompileServer::State::GaveUp);
    QCOMPARE(java.calls().size(), 2);
    compileIn("two");
    QCOMPARE(java.calls().size(), 3);
    compileIn("two");
    QCOMPARE(server.state(), CompileServer::State::GaveUp);
    QCOMPARE(java.calls().size(), 4);
    compileIn("one");
    QCOMPARE(java.calls().size(), 4);
}

void TestCompileServer::endDuringACompileFinishesIt_data() {
    QTest::addColumn<bool>("ready");      // the compile was sent, else it waits for the start
    QTest::addColumn<QByteArray>("java"); // the fake server
    QTest::newRow("compiling") << true << hello + awaitRequest + "sleep 30\n";
    QTest::newRow("waiting for the start") << false << QByteArray("sleep 30\n");
}

// Ended from elsewhere (the preferences, a new root): the compile falls back to javac.
void TestCompileServer::endDuringACompileFinishesIt() {
    QFETCH(bool, ready);
    QFETCH(QByteArray, java);
    QTemporaryDir dir;
    test::layOut(dir.path(), {"A.java = public class A { int x = ; }\n"});
    const QString jdk = fakeJdk(dir.path(), jdk_, java);
    CompileServer server(jar);
    server.prepare(javacPath(jdk), dir.path());
    if (ready)
        QVERIFY(waitUntilReady(server));
    const QStringList line = compilerLine(jdk, "A.java");
    CompilerRun run;
    run.setServer(&server);
    QSignalSpy finished(&run, &CompilerRun::finished);
    run.start(line.first(), line.mid(1), dir.path());
    QCOMPARE(run.way(), CompilerRun::Way::Server);
    server.end();
    QVERIFY(finished.wait(30000));
    QCOMPARE(run.way(), CompilerRun::Way::Javac);
    QCOMPARE(run.end(), RunEnd::Exited);
    QCOMPARE(run.exitCode(), 1);
    QCOMPARE(run.output(), compile(nullptr, line, dir.path()).output);
    QCOMPARE(server.state(), CompileServer::State::NotRunning);
}

void TestCompileServer::noProjectCodeRuns_data() {
    QTest::addColumn<QString>("jdk");
    QTest::addColumn<bool>("inJar"); // lib/plugin.jar, else the plugin's class in the root
    QTest::addColumn<bool>("processing");
    for (const QString &jdk : jdks())
        for (const bool inJar : {false, true})
            for (const bool processing : {false, true})
                QTest::addRow("%s, %s%s", qPrintable(QFileInfo(jdk).fileName()),
                              inJar ? "lib/plugin.jar" : "in the root",
                              processing ? ", annotation_processing=true" : "")
                    << jdk << inJar << processing;
}

// A plugin that starts by itself runs neither in javac nor in the server, nor in the server's
// warm-up, unless the course lets processors run; then it runs in both, as javac runs it.
void TestCompileServer::noProjectCodeRuns() {
    QFETCH(QString, jdk);
    QFETCH(bool, inJar);
    QFETCH(bool, processing);
    QTemporaryDir dir;
    const QString root = dir.filePath("root"), plugin = dir.filePath("plugin");
    test::layOut(plugin, {"AutoPlugin.java = " + pluginSource,
                          "META-INF/services/com.sun.source.util.Plugin = AutoPlugin\n"});
    runTool(javacPath(jdk), {"-processorpath", "", "AutoPlugin.java"}, plugin);
    test::layOut(root, {"A.java = public class A {}\n", "lib/"});
    if (inJar)
        runTool(jdk + "/bin/jar", {"cf", root + "/lib/plugin.jar", "AutoPlugin.class", "META-INF"},
                plugin);
    else
        runTool("cp", {"-r", "AutoPlugin.class", "META-INF", root}, plugin);
    const QStringList line = tamsoLine(jdk, root, {root + "/lib/*"}, processing);
    const QString ran = root + "/plugin-ran";
    const Result javac = compile(nullptr, line, root);
    QVERIFY2(javac.status == 0, qPrintable(javac.output));
    QCOMPARE(QFile::remove(ran), processing);
    const QStringList before = QDir(root).entryList(QDir::AllEntries | QDir::Hidden);
    CompileServer server(jar);
    server.prepare(javacPath(jdk), root, root + ':' + root + "/lib/*");
    QVERIFY(waitUntilReady(server));
    // The warm-up left nothing behind, and ran nothing of the project's.
    QCOMPARE(QDir(root).entryList(QDir::AllEntries | QDir::Hidden), before);
    const Result warm = compile(&server, line, root);
    QCOMPARE(warm.way, CompilerRun::Way::Server);
    QCOMPARE(warm.output, javac.output);
    QCOMPARE(warm.status, 0);
    QCOMPARE(QFile::exists(ran), processing);
}

// A thread the compile left running ends with its server; a fresh one takes the next compile.
void TestCompileServer::threadLeftRunningRetiresTheServer() {
    QTemporaryDir dir;
    const QString root = dir.filePath("root");
    test::layOut(root, {"AutoPlugin.java = " + pluginSource, "A.java = public class A {}\n",
                        "META-INF/services/com.sun.source.util.Plugin = AutoPlugin\n"});
    runTool(javacPath(jdk_), {"-processorpath", "", "AutoPlugin.java"}, root);
    const QStringList line = tamsoLine(jdk_, root, {}, true);
    CompileServer server(jar);
    server.prepare(javacPath(jdk_), root);
    QVERIFY(waitUntilReady(server));
    const qint64 first = server.processId();
    QCOMPARE(compile(&server, line, root).status, 0);
    QVERIFY(QFile::remove(root + "/plugin-ran"));
    QTRY_VERIFY_WITH_TIMEOUT(processGone(first), 10000);
    QVERIFY(waitUntilReady(server));
    QVERIFY(server.processId() != first);
    const Result next = compile(&server, line, root);
    QCOMPARE(next.way, CompilerRun::Way::Server);
    QCOMPARE(next.status, 0);
    QVERIFY(QFile::exists(root + "/plugin-ran"));
    const qint64 second = server.processId();
    QTRY_VERIFY_WITH_TIMEOUT(processGone(second), 10000);
    QVERIFY(waitUntilReady(server));
    // Without processing, nothing of the project starts a thread: the server stays.
    const qint64 third = server.processId();
    QCOMPARE(compile(&server, tamsoLine(jdk_, root, {}, false), root).way,
             CompilerRun::Way::Server);
    const Result after = compile(&server, tamsoLine(jdk_, root, {}, false), root);
    QCOMPARE(after.way, CompilerRun::Way::Server);
    QCOMPARE(server.processId(), third);
}

void TestCompileServer::retargetedLinkMeansANewServer_data() {
    QTest::addColumn<bool>("jdkLink"); // the JDK's folder is the link, else the root
    QTest::newRow("the root") << false;
    QTest::newRow("the JDK") << true;
}

// The root or the JDK is a link, retargeted while the server is warm: the next compile is
// javac's in the new target, and a server for it starts.
void TestCompileServer::retargetedLinkMeansANewServer() {
    QFETCH(bool, jdkLink);
    QTemporaryDir dir;
    test::layOut(dir.path(), {"c1/A.java = public class A {}\n",
                              "c2/A.java = public class A { int x = ; }\n", "root -> c1"});
    const QString second = fakeJdk(dir.filePath("second"), jdk_, hello + "sleep 30\n");
    QVERIFY(QFile::link(jdk_, dir.filePath("jdk")));
    const QString root = dir.filePath("root"), jdk = dir.filePath("jdk");
    const QStringList line = compilerLine(jdk, "A.java");
    CompileServer server(jar);
    server.prepare(javacPath(jdk), root);
    QVERIFY(waitUntilReady(server));
    QCOMPARE(compile(&server, line, root).way, CompilerRun::Way::Server);
    QVERIFY(QFile::exists(dir.filePath("c1/A.class")));
    const QString link = jdkLink ? jdk : root;
    QVERIFY(QFile::remove(link));
    QVERIFY(QFile::link(jdkLink ? second : dir.filePath("c2"), link));
    const Result changed = compile(&server, line, root);
    QCOMPARE(changed.way, CompilerRun::Way::Javac);
    if (jdkLink) {
        QCOMPARE(changed.status, 0);
        QTRY_COMPARE(FakeProgram(second + "/bin/java").calls().size(), 1);
    } else {
        QCOMPARE(changed.status, 1);
        QVERIFY2(changed.output.startsWith("A.java:1: error"), qPrintable(changed.output));
        QVERIFY(!QFile::exists(dir.filePath("c2/A.class")));
        QVERIFY(waitUntilReady(server));
        const Result warm = compile(&server, line, root);
        QCOMPARE(warm.way, CompilerRun::Way::Server);
        QCOMPARE(warm.output, changed.output);
    }
}

// A server that ended for want of compiles starts again when asked, not before.
void TestCompileServer::idleServerWakesAgain() {
    QTemporaryDir dir;
    test::layOut(dir.path(), {"A.java = public class A {}\n"});
    CompileServer server(jar, {std::chrono::seconds(60), std::chrono::seconds(2)});
    server.wakeAfterIdle();
    QCOMPARE(server.state(), CompileServer::State::NotRunning);
    server.prepare(javacPath(jdk_), dir.path());
    QVERIFY(waitUntilReady(server));
    const qint64 first = server.processId();
    QTRY_COMPARE_WITH_TIMEOUT(server.state(), CompileServer::State::NotRunning, 30000);
    QVERIFY(processGone(first));
    server.wakeAfterIdle();
    QCOMPARE(server.state(), CompileServer::State::Starting);
    QVERIFY(waitUntilReady(server));
    const Result warm = compile(&server, compilerLine(jdk_, "A.java"), dir.path());
    QCOMPARE(warm.way, CompilerRun::Way::Server);
    QCOMPARE(warm.status, 0);
    // An end by Tamso is no idle end.
    server.end();
    server.wakeAfterIdle();
    QCOMPARE(server.state(), CompileServer::State::NotRunning);
}

void TestCompileServer::wildcardAsTheLauncherExpandsIt_data() {
    QTest::addColumn<QString>("jdk");
    QTest::addColumn<QString>("source"); // of U.java
    const QList<std::pair<const char *, QString>> uses{
        {"a.jar and b.JAR", "class U { int x = Ja.f() + Jb.f(); }"},
        {"not c.Jar", "class U { int x = Jc.f(); }"},
        {"not a name holding ':', nor what it would name", "class U { int x = Je.f(); }"},
        {"a folder named d.jar", "class U { int x = Jd.f(); }"},
        {"the folder's own order", "class U { int x = Dup.first(); int y = Dup.second(); }"},
    };
    for (const QString &jdk : jdks())
        for (const auto &[name, source] : uses)
            QTest::addRow("%s, %s", qPrintable(QFileInfo(jdk).fileName()), name) << jdk << source;
}

// lib/* side by side with javac, on the names where a launcher's rules show: the same text
// (-Xlint:path names the dangling link the expansion took) and status.
void TestCompileServer::wildcardAsTheLauncherExpandsIt() {
    QFETCH(QString, jdk);
    QFETCH(QString, source);
    QTemporaryDir dir;
    const QString root = dir.filePath("root"), lib = dir.filePath("lib");
    const auto jarOf = [&](const QString &jarPath, const QString &cls, const QString &body) {
        test::layOut(lib, {cls + ".java = public class " + cls + " { " + body + " }\n"});
        runTool(javacPath(jdk), {"-d", lib + "/out", cls + ".java"}, lib);
        runTool(jdk + "/bin/jar", {"cf", jarPath, "-C", lib + "/out", cls + ".class"}, lib);
        QDir(lib + "/out").removeRecursively();
    };
    test::layOut(root, {"lib/", "lib/dangling.jar -> nowhere"});
    const QString f = "public static int f() { return 1; }";
    jarOf(root + "/lib/a.jar", "Ja", f);
    jarOf(root + "/lib/b.JAR", "Jb", f);
    jarOf(root + "/lib/c.Jar", "Jc", f);
    jarOf(root + "/lib/x:Evil.jar", "Je", f);
    jarOf(root + "/Evil.jar", "Je", f);
    test::layOut(lib, {"Jd.java = public class Jd { " + f + " }\n"});
    runTool(javacPath(jdk), {"-d", root + "/lib/d.jar", "Jd.java"}, lib);
    // Two jars with one class: the first in the folder's order wins.
    for (const QString &name : QStringList{"m.jar", "n.jar", "o.jar", "p.jar"})
        jarOf(root + "/lib/" + name, "Dup",
              "public static int " + QString(name == QStringLiteral("m.jar") ? "first" : "second") +
                  "() { return 1; }");
    test::layOut(root, {"U.java = " + source + "\n"});
    const QStringList line =
        compilerLine(jdk, "-Xlint:path -classpath \"" + root + "/lib/*\" U.java");
    const Result javac = compile(nullptr, line, root);
    QFile::remove(root + "/U.class");
    CompileServer server(jar);
    server.prepare(javacPath(jdk), root);
    QVERIFY(waitUntilReady(server));
    const Result warm = compile(&server, line, root);
    QCOMPARE(warm.way, CompilerRun::Way::Server);
    QCOMPARE(warm.output, javac.output);
    QCOMPARE(warm.status, javac.status);
    QVERIFY2(javac.output.contains("dangling.jar"), qPrintable(javac.output));
}

void TestCompileServer::runtimeFilesInTheRootMeanJavac_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow(".hotspotrc") << ".hotspotrc";
    QTest::newRow(".hotspot_compiler") << ".hotspot_compiler";
}

// javac's runtime warns of them on its standard error: the compile is javac's, byte for byte.
void TestCompileServer::runtimeFilesInTheRootMeanJavac() {
    QFETCH(QString, name);
    QTemporaryDir dir;
    test::layOut(dir.path(), {"A.java = public class A { int x = ; }\n", name});
    const QStringList line = compilerLine(jdk_, "A.java");
    CompileServer server(jar);
    server.prepare(javacPath(jdk_), dir.path());
    QVERIFY(waitUntilReady(server));
    const Result result = compile(&server, line, dir.path());
    QCOMPARE(result.way, CompilerRun::Way::Javac);
    QCOMPARE(result.output, compile(nullptr, line, dir.path()).output);
    QVERIFY2(result.output.contains(name + " file is present"), qPrintable(result.output));
    QCOMPARE(result.status, 1);
}

// Stop ends the server; the next compile runs with javac and starts a new one.
void TestCompileServer::stopEndsTheServer() {
    QTemporaryDir dir;
    test::layOut(dir.path(), {"A.java = public class A {}\n"});
    const QString jdk = fakeJdk(dir.path(), jdk_, hello + awaitRequest + "sleep 30\n");
    CompileServer server(jar);
    server.prepare(javacPath(jdk), dir.path());
    QVERIFY(waitUntilReady(server));
    const qint64 pid = server.processId();
    CompilerRun run;
    run.setServer(&server);
    QSignalSpy finished(&run, &CompilerRun::finished);
    const QStringList call = compilerLine(jdk, "A.java");
    run.start(call.first(), call.mid(1), dir.path());
    QCOMPARE(run.way(), CompilerRun::Way::Server);
    run.stop();
    QVERIFY(finished.wait(5000));
    QCOMPARE(run.end(), RunEnd::Stopped);
    QCOMPARE(server.state(), CompileServer::State::NotRunning);
    QTRY_VERIFY_WITH_TIMEOUT(processGone(pid), 5000);
    const Result next = compile(&server, compilerLine(jdk, "A.java"), dir.path());
    QCOMPARE(next.way, CompilerRun::Way::Javac);
    QCOMPARE(FakeProgram(jdk + "/bin/java").calls().size(), 2);
}

// -J options are for the Java runtime that javac is launched in, and a server's runtime is already
// running. The wait for Ready makes sure that the option, and not a server still starting, sends
// the compile to javac.
void TestCompileServer::launcherOptionsGoToJavac() {
    QTemporaryDir dir;
    test::layOut(dir.path(), {"A.java = public class A {}\n"});
    CompileServer server(jar);
    server.prepare(javacPath(jdk_), dir.path());
    QVERIFY(waitUntilReady(server));
    const Result result = compile(&server, compilerLine(jdk_, "-J-Xmx64m A.java"), dir.path());
    QCOMPARE(result.way, CompilerRun::Way::Javac);
    QCOMPARE(result.status, 0);
}

// Tamso killed, with a program it started still running: the server's input closes all the
// same, and it ends.
void TestCompileServer::serverEndsWithItsInput() {
    QTemporaryDir dir;
    QProcess child;
    // The child starts a server and one other program, prints their two process ids in that order
    // and ends, leaving both behind.
    child.start(TAMSO_SERVER_CHILD, {jar, javacPath(jdk_), dir.path()});
    QVERIFY(child.waitForFinished(60000));
    const QList<QByteArray> pids = child.readAllStandardOutput().trimmed().split(' ');
    QCOMPARE(pids.size(), 2);
    const qint64 server = pids[0].toLongLong(), other = pids[1].toLongLong();
    // toLongLong gives 0 for text that is no number, and kill with 0 or a negative number signals
    // whole groups of processes, so both ids are checked before one is used.
    QVERIFY(server > 0 && other > 0);
    QTRY_VERIFY_WITH_TIMEOUT(processGone(server), 10000);
    // The other program must still be running; otherwise the server's end would not show that its
    // input closes in spite of it.
    QVERIFY(!processGone(other));
    ::kill(pid_t(other), SIGKILL);
}

// A main without a GUI application: the tests need an event loop for processes and signals, but no
// display.
QTEST_GUILESS_MAIN(TestCompileServer)
#include "test_compile_server.moc"
