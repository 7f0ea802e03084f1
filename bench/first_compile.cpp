// The first F9 once the compile server is ready against the later F9s of the same server, over
// many starts, and the time from the start to ready: on three files, on three files of a week
// with tests (JUnit's jar on the class path) and on fifty files. Other server jars given are
// started in each turn too: an A/B of warm-ups in one run.
//   first_compile [STARTS [JDK [OTHER_JAR...]]]   (default 10 starts, the JDK javac on PATH
//   belongs to)
// Ratios are medians of each start's own ratio, so that a busy moment weighs on both sides alike.
#include "compile/compile_server.h"
#include "compile/compiler_run.h"
#include "jdk/compile_job.h"
#include "jdk/jdk_tools.h"
#include "jdk/tool_locations.h"
#include "timing.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <vector>

using namespace tamso;

namespace {

// Later F9s after the first; a pause before each, as between a student's key presses.
constexpr int laterCompiles = 5;
// The sleep comes before the first F9 too, so one start makes six compiles and sleeps 6 x 500 =
// 3000 ms, none of it inside a measured time.
constexpr unsigned long pauseMs = 500;

// Used as a class path entry as it stands; main leaves the JUnit project out when there is no such
// file.
const QString junitJar = QStringLiteral("/usr/share/java/junit-platform-console-standalone.jar");

// A short write counts as a failure as much as a file that does not open. Either ends the program,
// since a damaged source would spoil the figures that follow.
void write(const QString &path, const QByteArray &text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A calls both B and C, so the three have to be compiled together. Between them they use
// collections, a plain loop and streams with method references.
void threeFiles(const QString &dir) {
    write(dir + "/A.java",
          "import java.util.*;\npublic class A { public static void main(String[] a) { "
          "List<String> l = new ArrayList<>(Arrays.asList(a)); System.out.println(new "
          "B().f(l.size()) + C.g()); } }\n");
    write(dir + "/B.java", "public class B { int f(int n) { int s = 0; for (int i = 0; i < n; "
                           "i++) s += i * i; return s; } }\n");
    write(dir + "/C.java",
          "import java.util.stream.*;\npublic class C { static String g() { return "
          "IntStream.range(0, 10).mapToObj(Integer::toString).collect(Collectors.joining(\",\")); "
          "} }\n");
}

// CounterTest imports JUnit, so this directory compiles only with the jar on the class path; the
// project built on it in main must carry junitJar.
void threeFilesWithTests(const QString &dir) {
    write(dir + "/Counter.java", "public class Counter { private int n; void add(int k) { n += k; "
                                 "} int total() { return n; } }\n");
    write(dir + "/Main.java", "public class Main { public static void main(String[] a) { Counter "
                              "c = new Counter(); c.add(a.length); System.out.println(c.total()); "
                              "} }\n");
    write(dir + "/CounterTest.java",
          "import static org.junit.jupiter.api.Assertions.assertEquals;\n"
          "import org.junit.jupiter.api.Test;\n"
          "class CounterTest { @Test void adds() { Counter c = new Counter(); c.add(2); c.add(3); "
          "assertEquals(5, c.total()); } }\n");
}

// Fifty classes of a student's size, each using the next one, generics and lambdas.
void fiftyFiles(const QString &dir) {
    // The remainder closes the ring: P0 uses P1, and P49 uses (49 + 1) % 50 = P0. Without it P49
    // would name a class P50 that no file defines, and the compile would fail.
    for (int i = 0; i < 50; ++i) {
        const QByteArray n = QByteArray::number(i), next = QByteArray::number((i + 1) % 50);
        write(dir + "/P" + n + ".java",
              "import java.util.*;\nimport java.util.function.*;\npublic class P" + n +
                  " {\n    private final Map<String, List<Integer>> m = new HashMap<>();\n"
                  "    int total(int k) {\n        int s = 0;\n"
                  "        for (int i = 0; i < k; i++) s += i % 7 == 0 ? i : -i;\n"
                  "        return s;\n    }\n"
                  "    List<String> names(Function<Integer, String> f) {\n"
                  "        List<String> out = new ArrayList<>();\n"
                  "        for (int i = 0; i < 10; i++) out.add(f.apply(i));\n"
                  "        m.computeIfAbsent(\"k\", x -> new ArrayList<>()).add(out.size());\n"
                  "        return out;\n    }\n"
                  "    String next() { return new P" +
                  next + "().names(i -> \"n\" + i).toString(); }\n}\n");
    }
}

// The directory is at once the source root, the working directory of the compile and the place
// where old class files are removed. It is not listed in classPath, because both users of that
// list put it in front themselves.
struct Project {
    const char *name;
    QString dir;
    QStringList classPath; // after the root
};

// As F9 compiles the sources of the project's root.
QStringList f9Arguments(const Project &project, const QString &jdk) {
    // These are bare file names, which resolve because the compile runs with project.dir as its
    // working directory. Sorting by name gives the compiler the same order on each start.
    const QStringList sources = QDir(project.dir).entryList({"*.java"}, QDir::Files, QDir::Name);
    const CompileJob job{"", "", sources, project.dir,
                         QStringList{project.dir} + project.classPath};
    return compileArguments(job, false, jdkFeature(jdk));
}

// Gives the milliseconds of one compile through the given server, which must be ready. The old
// classes are removed and the pause is slept before the timer starts, so neither is counted.
double timedCompile(CompileServer &server, const QString &javac, const QStringList &arguments,
                    const QString &dir) {
    // Without this, a later F9 would find the classes of the one before it, while the first F9 of
    // a fresh directory finds none, and the two would not be comparable.
    for (const QString &name : QDir(dir).entryList({"*.class"}, QDir::Files))
        QFile::remove(dir + u'/' + name);
    QThread::msleep(pauseMs);
    // The run object is new for each compile; what carries over from one F9 to the next is the
    // server.
    CompilerRun run;
    run.setServer(&server);
    QElapsedTimer timer;
    timer.start();
    run.start(javac, arguments, dir);
    run.waitForFinished();
    const double ms = timer.nsecsElapsed() / 1e6;
    // Exit code 0 is not enough: a compile that succeeded by another way than the server would put
    // a time of something else among the figures, so that ends the program too.
    if (run.end() != RunEnd::Exited || run.exitCode() != 0 || run.way() != CompilerRun::Way::Server)
        qFatal("compile in %s failed: %s", qPrintable(dir), qPrintable(run.output()));
    return ms;
}

// All three are in milliseconds; `later` is already the median of the later compiles of this one
// start.
struct Start {
    double ready = 0, first = 0, later = 0;
};

// The server is local, so each call measures a new one and destroys it on return. The order
// matters: wait for ready, then the first compile, then the later ones, since any compile made
// earlier would take away what `first` measures.
Start measureStart(const QString &jar, const QString &jdk, const Project &project) {
    const QStringList arguments = f9Arguments(project, jdk);
    CompileServer server(jar);
    QElapsedTimer timer;
    timer.start();
    // The server is given the same entries in the same order as f9Arguments gives the compiles,
    // joined with the colon that separates class path entries on Unix.
    server.prepare(javacPath(jdk), project.dir,
                   (QStringList{project.dir} + project.classPath).join(u':'));
    // Turning the event loop here lets Qt deliver events while the server starts. After 60 seconds
    // the loop gives up with the state still Starting, and the check below ends the program.
    while (server.state() == CompileServer::State::Starting && timer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    if (server.state() != CompileServer::State::Ready)
        qFatal("the compile server of %s did not start", qPrintable(jar));
    Start start;
    start.ready = timer.nsecsElapsed() / 1e6;
    start.first = timedCompile(server, javacPath(jdk), arguments, project.dir);
    std::vector<double> later;
    for (int i = 0; i < laterCompiles; ++i)
        later.push_back(timedCompile(server, javacPath(jdk), arguments, project.dir));
    start.later = bench::median(later);
    return start;
}

// The four outer vectors are indexed like `jars`, and each inner one gains one value per turn.
void measure(const Project &project, const QStringList &jars, const QString &jdk, int starts) {
    std::vector<std::vector<double>> ready(jars.size()), first(jars.size()), later(jars.size()),
        ratio(jars.size());
    // The jars take turns inside each round instead of running all starts of one jar first, so a
    // slow drift of the machine falls on all of them.
    for (int turn = 0; turn < starts; ++turn)
        for (qsizetype j = 0; j < jars.size(); ++j) {
            const Start start = measureStart(jars[j], jdk, project);
            ready[j].push_back(start.ready);
            first[j].push_back(start.first);
            later[j].push_back(start.later);
            // The printed ratio need not equal the quotient of the printed medians. With starts of
            // 300/100, 400/200 and 900/300 ms the ratios are 3, 2 and 3, so 3.00 is printed, while
            // the medians 400 and 200 would give 2.00.
            ratio[j].push_back(start.first / start.later);
        }
    for (qsizetype j = 0; j < jars.size(); ++j)
        std::printf("%-18s %-10s ready after %5.0f ms  first F9 %6.1f ms  later %6.1f ms  "
                    "first %.2f x the later\n",
                    project.name, j == 0 ? "this jar" : qPrintable("jar " + QString::number(j)),
                    bench::median(ready[j]), bench::median(first[j]), bench::median(later[j]),
                    bench::median(ratio[j]));
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const int starts = argc > 1 ? std::atoi(argv[1]) : 10;
    const QString jdk = argc > 2 ? QString::fromLocal8Bit(argv[2]) : findJdk("/usr/lib/jvm");
    QStringList jars{QStringLiteral(TAMSO_COMPILE_SERVER_JAR)};
    // Paths from the command line are made absolute here, while the program's own working
    // directory still gives them their meaning. They follow the built-in jar at index 0, so
    // argv[3] becomes jar 1 in the printed lines.
    for (int i = 3; i < argc; ++i)
        jars.append(QFileInfo(QString::fromLocal8Bit(argv[i])).absoluteFilePath());
    std::printf("%d starts, JDK %s, medians\n", starts, qPrintable(jdk));
    for (qsizetype j = 1; j < jars.size(); ++j)
        std::printf("jar %lld: %s\n", static_cast<long long>(j), qPrintable(jars[j]));
    // These directories are deleted when main returns, so they must stay in this scope until the
    // last measure call is done.
    QTemporaryDir three, tests, fifty;
    threeFiles(three.path());
    threeFilesWithTests(tests.path());
    fiftyFiles(fifty.path());
    measure({"three files", three.path(), {}}, jars, jdk, starts);
    // Without the jar CounterTest could not compile, and timedCompile would end the program before
    // the fifty files had their turn.
    if (QFileInfo(junitJar).isFile())
        measure({"three with JUnit", tests.path(), {junitJar}}, jars, jdk, starts);
    measure({"fifty files", fifty.path(), {}}, jars, jdk, starts);
    return 0;
}
