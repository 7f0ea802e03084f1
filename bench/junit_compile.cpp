// F9 on three files through the warm compile server with a JUnit jar present against the same
// without one, in turns in one run; and, for the record, with the jar always on the class path
// as compiles had it before. Each time includes choosing the class path (reading the sources).
//   junit_compile [ROUNDS [JDK [JAR]]]   (default 15 rounds, the JDK javac on PATH belongs to,
//                                         Debian's junit5 jar)
#include "compile/compile_server.h"
#include "compile/compiler_run.h"
#include "jdk/class_path.h"
#include "jdk/compile_job.h"
#include "jdk/jdk_tools.h"
#include "jdk/package_root.h"
#include "jdk/tool_locations.h"
#include "timing.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using namespace tamso;

namespace {

void write(const QString &path, const QByteArray &text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The shape of the speed check's exercise: three classes, no test among them.
void threeFiles(const QString &dir) {
    for (const char *name : {"A", "B", "C"})
        write(dir + u'/' + QLatin1String(name) + ".java",
              QByteArray("public class ") + name +
                  " { int f(int x) { return x + 1; } public static void main(String[] a) { "
                  "System.out.println(new " +
                  name + "().f(1)); } }\n");
}

enum class Choice { AsCompiles, JarAlways };

// One F9 as the compile command runs it: the class path chosen, then the compile.
double timedCompile(CompileServer &server, const QString &jdk, const QString &dir,
                    const ClassPathSources &sources, Choice choice) {
    for (const QString &name : QDir(dir).entryList({"*.class"}, QDir::Files))
        QFile::remove(dir + u'/' + name);
    QElapsedTimer timer;
    timer.start();
    CompileJob job{"*.java", "*.java", javaSourceNames(dir), dir, {}};
    job.classPath = classPathEntries(
        dir, choice == Choice::AsCompiles ? compileClassPathSources(sources, {dir}) : sources);
    CompilerRun run;
    run.setServer(&server);
    run.start(javacPath(jdk), compileArguments(job, false, jdkFeature(jdk)), dir);
    run.waitForFinished();
    const double ms = timer.nsecsElapsed() / 1e6;
    if (run.end() != RunEnd::Exited || run.exitCode() != 0 || run.way() != CompilerRun::Way::Server)
        qFatal("compile failed: %s", qPrintable(run.output()));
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

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
    const QString jdk = argc > 2 ? QString::fromLocal8Bit(argv[2]) : findJdk("/usr/lib/jvm");
    const QString jar =
        argc > 3 ? QString::fromLocal8Bit(argv[3])
                 : QStringLiteral("/usr/share/java/junit-platform-console-standalone.jar");
    if (!QFileInfo(jar).isFile())
        qFatal("no JUnit jar at %s", qPrintable(jar));
    QTemporaryDir three;
    threeFiles(three.path());
    CompileServer server(QStringLiteral(TAMSO_COMPILE_SERVER_JAR));
    server.prepare(javacPath(jdk), three.path());
    waitReady(server);
    const ClassPathSources withJar{three.path(), {}, jar}, withoutJar{three.path(), {}, {}};
    for (int warm = 0; warm < 3; ++warm)
        timedCompile(server, jdk, three.path(), withoutJar, Choice::AsCompiles);
    std::vector<double> present, absent, always;
    for (int round = 0; round < rounds; ++round) {
        present.push_back(timedCompile(server, jdk, three.path(), withJar, Choice::AsCompiles));
        absent.push_back(timedCompile(server, jdk, three.path(), withoutJar, Choice::AsCompiles));
        always.push_back(timedCompile(server, jdk, three.path(), withJar, Choice::JarAlways));
    }
    const double p = bench::median(present), a = bench::median(absent), j = bench::median(always);
    std::printf("%d rounds, JDK %s, medians of F9 on three files, warm server\n", rounds,
                qPrintable(jdk));
    std::printf("JUnit jar present %6.1f ms  none %6.1f ms  (%.2f x)\n", p, a, p / a);
    std::printf("jar always on the class path (before) %6.1f ms  (%.2f x none)\n", j, j / a);
    return 0;
}
