// Runs through the real run script with Tamso's agent under a pseudo-terminal, on each installed
// JDK: the terminal shows what a plain java run shows, the agent's copy holds the trace, and the
// script names the place F8 opens.
#include "process/run_script.h"
#include "run/run_trace.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tamso;

namespace {

// Candidates, not requirements: runShowsWhatJavaShows_data() makes no rows for a JDK whose javac
// is not there.
const char *const jdks[] = {"/usr/lib/jvm/java-17-openjdk-amd64",
                            "/usr/lib/jvm/temurin-25-jdk-amd64"};

// The path doubles as the package folder: pkg/Deep.java declares package pkg, and initTestCase()
// writes it to that place below the root.
struct Fixture {
    const char *path; // below the package root
    const char *source;
};

// Line numbers matter: the checks name them.
const Fixture fixtures[] = {
    {"Calc.java", "public class Calc {\n"
                  "    static int divide(int a, int b) {\n"
                  "        return a / b;\n"
                  "    }\n"
                  "    public static void main(String[] args) {\n"
                  "        System.out.println(divide(10, 0));\n"
                  "    }\n"
                  "}\n"},
    {"Wrap.java", "public class Wrap {\n"
                  "    static void load() { throw new ArithmeticException(\"inner\"); }\n"
                  "    public static void main(String[] args) {\n"
                  "        try { load(); } catch (RuntimeException e) {\n"
                  "            throw new IllegalStateException(\"outer\", e);\n"
                  "        }\n"
                  "    }\n"
                  "}\n"},
    {"Caught.java", "public class Caught {\n"
                    "    public static void main(String[] args) {\n"
                    "        try { Integer.parseInt(\"x\"); } catch (NumberFormatException e) {\n"
                    "            e.printStackTrace();\n"
                    "        }\n"
                    "        System.out.println(\"went on\");\n"
                    "    }\n"
                    "}\n"},
    {"pkg/Deep.java", "package pkg;\n"
                      "public class Deep {\n"
                      "    static void f() { throw new UnsupportedOperationException(\"deep\"); }\n"
                      "    public static void main(String[] args) {\n"
                      "        f();\n"
                      "    }\n"
                      "}\n"},
    {"Jdk.java",
     "public class Jdk {\n"
     "    public static void main(String[] args) throws Exception {\n"
     "        Exception e = new java.io.IOException(\"from the JDK\");\n"
     "        e.setStackTrace(new StackTraceElement[] {new StackTraceElement(\n"
     "            \"java.io.FileInputStream\", \"open\", \"FileInputStream.java\", 216)});\n"
     "        throw e;\n"
     "    }\n"
     "}\n"},
    // Both streams, line by line, and whether the console is still there.
    {"Mixed.java", "public class Mixed {\n"
                   "    public static void main(String[] args) {\n"
                   "        System.out.println(\"console \" + (System.console() != null));\n"
                   "        for (int i = 0; i < 200; ++i) {\n"
                   "            System.out.println(\"out \" + i);\n"
                   "            System.err.println(\"err \" + i + \" \\u00e4\");\n"
                   "            System.err.print(\"part \");\n"
                   "        }\n"
                   "    }\n"
                   "}\n"},
};

// What `command` writes to a pseudo-terminal, with Enter typed once the script asks for it.
QByteArray underTerminal(const QString &command) {
    // script(1) runs the command with a pseudo-terminal as its console and passes on what appears
    // there. The options keep its own messages out (-q), hand on the command's exit code (-e) and
    // throw the recording away (/dev/null).
    QProcess process;
    process.start("script", {"-q", "-e", "-c", command, "/dev/null"});
    // The returned text lacks the title that the test expects first, so a missing tool shows up
    // there as a readable failure.
    if (!process.waitForStarted(10000))
        return "no script";
    QByteArray shown;
    // Two ways out: a plain java run simply ends, while the run script stops at its prompt and
    // would wait for ever. The prompt is searched in everything gathered so far because it can
    // arrive in pieces; a second without output just starts another turn.
    while (process.state() != QProcess::NotRunning && !shown.contains("Press Enter")) {
        process.waitForReadyRead(1000);
        shown += process.readAllStandardOutput();
    }
    process.write("\n");
    process.waitForFinished(60000);
    // Adds what arrived after the loop's last read, such as the output that follows the prompt.
    return shown + process.readAllStandardOutput();
}

} // namespace

// initTestCase() writes the sources once. Each row then compiles one class, runs it plainly and
// through the run script, and compares the two terminal outputs, the script's closing line and the
// agent's copy. The rows share one folder and one script name, run-test01, so they depend on each
// other's files being gone.
class RunAgentTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void runShowsWhatJavaShows_data();
    void runShowsWhatJavaShows();

private:
    // Holds the script and the files beside it; root_ is week1 below it, so the classes stay apart
    // from them. The folder is deleted with the test object.
    QTemporaryDir dir_;
    QString root_;
};

void RunAgentTest::initTestCase() {
    // The jar's path comes from the build, and buildRunScript() gets it for the agent. A failure
    // in initTestCase() makes Qt Test skip the rows, so a missing jar is reported once.
    QVERIFY(QFile::exists(TAMSO_COMPILE_SERVER_JAR));
    root_ = dir_.path() + "/week1";
    // Creates week1 and pkg in one call; without pkg the file for pkg/Deep.java could not be
    // opened.
    QVERIFY(QDir().mkpath(root_ + "/pkg"));
    for (const Fixture &fixture : fixtures) {
        QFile file(root_ + u'/' + fixture.path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fixture.source);
    }
}

void RunAgentTest::runShowsWhatJavaShows_data() {
    QTest::addColumn<QString>("jdk");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("exception"); // the root cause; empty: no trace
    QTest::addColumn<QString>("place");     // the line the script adds; empty: none
    for (const char *jdk : jdks) {
        if (!QFile::exists(QString(jdk) + "/bin/javac"))
            continue;
        const QString name = QFileInfo(jdk).fileName();
        // Names each row after the JDK's folder and the class, as in "java-17-openjdk-amd64 Calc",
        // so a failure tells which runtime differs.
        const auto row = [&](const char *className, const char *exception, const char *place) {
            QTest::addRow("%s %s", qPrintable(name), className)
                << QString(jdk) << className << exception << place;
        };
        row("Calc", "java.lang.ArithmeticException: / by zero", "Calc.java at line 3");
        row("Wrap", "java.lang.ArithmeticException: inner", "Wrap.java at line 2");
        row("Caught", "java.lang.NumberFormatException: For input string: \"x\"",
            "Caught.java at line 3");
        row("pkg.Deep", "java.lang.UnsupportedOperationException: deep", "Deep.java at line 3");
        // setStackTrace() leaves a single frame, in a JDK class. There is an exception to report
        // but no source below the root to open.
        row("Jdk", "java.io.IOException: from the JDK", "");
        row("Mixed", "", "");
    }
}

void RunAgentTest::runShowsWhatJavaShows() {
    QFETCH(QString, jdk);
    QFETCH(QString, className);
    QFETCH(QString, exception);
    QFETCH(QString, place);
    QProcess javac;
    // replace() changes className itself: pkg.Deep becomes pkg/Deep for the path, and the next
    // line turns it back into the name java expects.
    const QString source = className.replace(u'.', u'/') + ".java";
    className.replace(u'/', u'.');
    // The classes beside their sources, as Tamso compiles them; each JDK compiles its own.
    javac.start(jdk + "/bin/javac", {"-d", root_, root_ + u'/' + source});
    QVERIFY(javac.waitForFinished(60000));
    QCOMPARE(javac.exitCode(), 0);
    // A row that failed early leaves its copy behind. Removing it here keeps this row from reading
    // the trace of another.
    QFile::remove(dir_.path() + "/run-test01.err");

    const QString java = jdk + "/bin/java";
    // The yardstick: the same class on the same JDK under the same kind of terminal, without
    // script or agent.
    const QByteArray plain =
        underTerminal("cd '" + root_ + "' && '" + java + "' -classpath . " + className);
    const QString script = dir_.path() + "/run-test01.sh";
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        buildRunScript({"T", root_, className, {java, "-classpath", root_, className}, false},
                       TAMSO_COMPILE_SERVER_JAR)
            .toUtf8());
    file.close();
    const QByteArray shown = underTerminal("/bin/sh '" + script + "'");

    // The terminal sequence that sets the window title, here to the "T" given to buildRunScript().
    // The script sends it before the program's output, so it is cut off before comparing.
    const QByteArray title = "\033]0;T\007";
    QVERIFY2(shown.startsWith(title), shown.left(200).constData());
    // The terminal turns each LF into CR LF. What lies between the title and this line is the
    // program's own output: with a title of 6 bytes and the exit line at 106, the 100 bytes from 6
    // on must equal the plain run.
    const qsizetype exitLine = shown.indexOf("\r\n(program exited with code ");
    QVERIFY2(exitLine > 0, shown.constData());
    QCOMPARE(shown.mid(title.size(), exitLine - title.size()), plain);
    // The search starts 2 bytes further on to pass the CR LF that exitLine itself points at; the
    // final 2 steps over the one found. `next` is then the whole line after the exit code, which
    // is empty when no place is named.
    const qsizetype afterExit = shown.indexOf("\r\n", exitLine + 2) + 2;
    const QByteArray next = shown.mid(afterExit, shown.indexOf("\r\n", afterExit) - afterExit);
    QCOMPARE(QString::fromUtf8(next), place.isEmpty() ? QString() : "Tamso: F8 opens " + place);

    QFile copy(dir_.path() + "/run-test01.err");
    QVERIFY(copy.open(QIODevice::ReadOnly));
    const QString err = QString::fromUtf8(copy.readAll());
    copy.remove();
    const RunTrace trace = parseRunTrace(err);
    QCOMPARE(trace.exception, exception);
    // The place is worked out a second time from the copied trace, independently of the line the
    // script printed. Both must also agree when there is none, as for Jdk and Mixed.
    const QList<Diagnostic> steps = traceSteps(trace, root_);
    QCOMPARE(steps.isEmpty(), place.isEmpty());
    if (!steps.isEmpty()) // the script and Tamso agree on the first place
        QCOMPARE(QFileInfo(steps.front().file).fileName() + " at line " +
                     QString::number(steps.front().line),
                 place);
    // print("part ") ends no line, so the next "err 1" follows on the same one. The copy has bare
    // LF because it did not pass through the terminal, and the umlaut must survive as UTF-8.
    if (className == "Mixed")
        QVERIFY(err.startsWith("err 0 \u00e4\npart err 1"));
    QVERIFY(!QFile::exists(script)); // the script removed itself
    // The script's other helper file must be gone as well once the run is over.
    QVERIFY(!QFile::exists(dir_.path() + "/run-test01.at"));
}

QTEST_GUILESS_MAIN(RunAgentTest)
#include "test_run_agent.moc"
