// F9 through the warm compile server against javac as a process, in turns, in one run: a
// three-file exercise and a 50-file project; then the idle server's resident memory; then a
// valid source of 5 MB, with the peak memory of each way.
//   compile [ROUNDS [JDK]]   (default 10 rounds, the JDK javac on PATH belongs to)
#include "compile/compile_server.h"
#include "compile/compiler_run.h"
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
#include <sys/resource.h>

using namespace tamso;

namespace {

void write(const QString &path, const QByteArray &text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
}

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

// Fifty classes of a student's size, each using the next one, generics and lambdas.
void fiftyFiles(const QString &dir) {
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

// 700 nested classes of 150 methods: far past what a student writes, well within javac's default
// heap.
void largeFile(const QString &dir) {
    QByteArray text = "public class Large {\n";
    for (int c = 0; c < 700; ++c) {
        text += "  static class N" + QByteArray::number(c) + " {\n";
        for (int m = 0; m < 150; ++m)
            text += "    int m" + QByteArray::number(m) + "(int x) { return x * " +
                    QByteArray::number(m) + " + m" + QByteArray::number((m + 1) % 150) + "(x); }\n";
        text += "  }\n";
    }
    write(dir + "/Large.java", text + "}\n");
}

void removeClasses(const QString &dir) {
    for (const QString &name : QDir(dir).entryList({"*.class"}, QDir::Files))
        QFile::remove(dir + u'/' + name);
}

double timedCompile(CompileServer *server, const QString &javac, const QStringList &arguments,
                    const QString &dir, CompilerRun::Way expected) {
    removeClasses(dir);
    CompilerRun run;
    run.setServer(server);
    QElapsedTimer timer;
    timer.start();
    run.start(javac, arguments, dir);
    run.waitForFinished();
    const double ms = timer.nsecsElapsed() / 1e6;
    if (run.end() != RunEnd::Exited || run.exitCode() != 0 || run.way() != expected)
        qFatal("compile in %s failed: %s", qPrintable(dir), qPrintable(run.output()));
    return ms;
}

void waitReady(CompileServer &server) {
    QElapsedTimer waited;
    waited.start();
    while (server.state() == CompileServer::State::Starting && waited.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    if (server.state() != CompileServer::State::Ready)
        qFatal("the compile server did not start");
}

// `field`: "VmRSS:" now, "VmHWM:" the peak.
long residentKilobytes(qint64 pid, QByteArrayView field = "VmRSS:") {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toLong();
    return -1;
}

// As F9 compiles the sources of `dir`, with `classPath` options before them.
QStringList compileArguments(const QString &dir, const QStringList &classPath) {
    return QStringList{"-encoding", "UTF-8", "-g", "-proc:none", "-processorpath", ""} + classPath +
           QDir(dir).entryList({"*.java"}, QDir::Files, QDir::Name);
}

// The largest child reaped so far: here, javac on the large source.
long largestChildKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss;
}

void measureLarge(const QString &jdk, const QString &dir, int rounds) {
    const QStringList arguments = compileArguments(dir, {});
    CompileServer server(QStringLiteral(TAMSO_COMPILE_SERVER_JAR));
    server.prepare(javacPath(jdk), dir);
    waitReady(server);
    std::vector<double> javac, warm;
    for (int round = 0; round < rounds; ++round) {
        javac.push_back(
            timedCompile(nullptr, javacPath(jdk), arguments, dir, CompilerRun::Way::Javac));
        warm.push_back(
            timedCompile(&server, javacPath(jdk), arguments, dir, CompilerRun::Way::Server));
    }
    const long peak = residentKilobytes(server.processId(), "VmHWM:");
    QThread::sleep(2);
    const double j = bench::median(javac), w = bench::median(warm);
    std::printf("%-12s javac %7.1f ms  server %7.1f ms  (%.2f x)  peak javac %5.0f MB, "
                "server %5.0f MB; idle server %5.1f MB RSS\n",
                "5 MB source", j, w, w / j, largestChildKilobytes() / 1024.0, peak / 1024.0,
                residentKilobytes(server.processId()) / 1024.0);
}

// As F9 compiles: with JUnit's jar on the class path when the machine has one.
QString classPath() {
    const QString junit = QStringLiteral("/usr/share/java/junit-platform-console-standalone.jar");
    return QFileInfo(junit).isFile() ? QStringLiteral(".:") + junit : QStringLiteral(".");
}

// The server's median.
double measure(const char *name, const QString &jdk, const QString &dir, int rounds,
               const QString &classPath) {
    const QStringList arguments = compileArguments(dir, {QStringLiteral("-classpath"), classPath});
    CompileServer server(QStringLiteral(TAMSO_COMPILE_SERVER_JAR));
    QElapsedTimer start;
    start.start();
    server.prepare(javacPath(jdk), dir, classPath);
    waitReady(server);
    const double ready = start.nsecsElapsed() / 1e6;
    std::vector<double> javac, warm;
    for (int round = 0; round < rounds; ++round) {
        javac.push_back(
            timedCompile(nullptr, javacPath(jdk), arguments, dir, CompilerRun::Way::Javac));
        warm.push_back(
            timedCompile(&server, javacPath(jdk), arguments, dir, CompilerRun::Way::Server));
    }
    QThread::sleep(2); // idle, as between two F9s
    const double first = warm.front();
    warm.erase(warm.begin());
    const double j = bench::median(javac), w = bench::median(warm);
    std::printf("%-12s javac %7.1f ms  server %7.1f ms  (%.2f x)  ready after %5.0f ms, first in "
                "the server %7.1f ms (%.2f x the later)  idle server %5.1f MB RSS\n",
                name, j, w, w / j, ready, first, first / w,
                residentKilobytes(server.processId()) / 1024.0);
    return w;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 10;
    const QString jdk = argc > 2 ? QString::fromLocal8Bit(argv[2]) : findJdk("/usr/lib/jvm");
    QTemporaryDir three, fifty, large;
    threeFiles(three.path());
    fiftyFiles(fifty.path());
    largeFile(large.path());
    std::printf("%d rounds, JDK %s, medians\n", rounds, qPrintable(jdk));
    const double withJar = measure("three files", jdk, three.path(), rounds, classPath());
    const double without = measure("  without jar", jdk, three.path(), rounds, ".");
    std::printf("three files with JUnit's jar on the class path: %.2f x without\n",
                withJar / without);
    measure("fifty files", jdk, fifty.path(), rounds, classPath());
    measureLarge(jdk, large.path(), std::max(1, rounds / 5));
    return 0;
}
