// A class run's time to its first output with Tamso's run agent, against the same run without it,
// alternated in one session: the agent must not make F7 feel slower. Beside them, the least that
// any Java agent costs: the module it brings in, java.instrument, alone.
//   run_agent [JAVA_HOME] [RUNS]   (defaults: /usr/lib/jvm/default-java, 21)
#include "timing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Milliseconds from the start of `java` to the first byte on its standard output.
double firstOutput(const QString &java, const QStringList &arguments) {
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(java, arguments);
    process.waitForReadyRead(30000);
    const double elapsed = timer.nsecsElapsed() / 1e6;
    process.waitForFinished(30000);
    return elapsed;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString home = args.size() > 1 ? args[1] : QStringLiteral("/usr/lib/jvm/default-java");
    const int runs = args.size() > 2 ? args[2].toInt() : 21;
    QTemporaryDir dir;
    QFile source(dir.path() + QStringLiteral("/Hello.java"));
    source.open(QIODevice::WriteOnly);
    source.write("public class Hello { public static void main(String[] a) {"
                 " System.out.println(\"hello\"); } }\n");
    source.close();
    if (QProcess::execute(home + QStringLiteral("/bin/javac"), {source.fileName()}) != 0) {
        std::fprintf(stderr, "javac failed\n");
        return 1;
    }
    const QString java = home + QStringLiteral("/bin/java");
    const QStringList plain{QStringLiteral("-classpath"), dir.path(), QStringLiteral("Hello")};
    const QStringList agent = QStringList{QStringLiteral("-agentpath:" TAMSO_RUN_AGENT "=") +
                                          dir.path() + QStringLiteral("/run-bench")} +
                              plain;
    const QStringList instrument =
        QStringList{QStringLiteral("--add-modules"), QStringLiteral("java.instrument")} + plain;
    firstOutput(java, plain); // the runtime's files in the page cache for all
    std::vector<double> without, with, javaAgent;
    for (int run = 0; run < runs; ++run) {
        without.push_back(firstOutput(java, plain));
        with.push_back(firstOutput(java, agent));
        javaAgent.push_back(firstOutput(java, instrument));
    }
    const double base = tamso::bench::median(without);
    const double agentTime = tamso::bench::median(with);
    const double instrumentTime = tamso::bench::median(javaAgent);
    std::printf("first output, median of %d: plain %.1f ms, with the agent %.1f ms, ratio %.2f\n",
                runs, base, agentTime, agentTime / base);
    std::printf("  with java.instrument alone (any -javaagent): %.1f ms, ratio %.2f\n",
                instrumentTime, instrumentTime / base);
    return 0;
}
