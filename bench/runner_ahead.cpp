// What starting the warm test runner ahead costs the rest, in turns in one run: F9 on a compile
// server just ready, alone and while the runner starts beside it; the compile server's own start,
// alone and with the runner started at the same moment; and the check that decides whether the
// runner starts, on a directory without tests.
//   runner_ahead [ROUNDS [JDK [JAR]]]   (default 10 rounds, the JDK javac on PATH belongs to,
//                                        Debian's junit5 jar)
#include "test/runner_ahead.h"
#include "compile/compile_server.h"
#include "compile/compiler_run.h"
#include "jdk/class_path.h"
#include "jdk/compile_job.h"
#include "jdk/jdk_tools.h"
#include "jdk/package_root.h"
#include "jdk/tool_locations.h"
#include "test/test_helpers.h"
#include "test/test_server.h"
#include "timing.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using namespace tamso;

namespace {

// Ends the program unless the whole text was taken, so the measurements never run on a partly
// written source.
void write(const QString &path, const QByteArray &text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Three classes of an exercise; with `test`, a JUnit test of them beside.
void exercise(const QString &dir, bool test) {
    for (const char *name : {"A", "B", "C"})
        write(dir + u'/' + QLatin1String(name) + ".java",
              QByteArray("public class ") + name +
                  " { int f(int x) { return x + 1; } public static void main(String[] a) { "
                  "System.out.println(new " +
                  name + "().f(1)); } }\n");
    // This file is the only difference between the two directories of main, and the check there
    // must tell them apart by it.
    if (test)
        write(dir + "/ATest.java", "import static org.junit.jupiter.api.Assertions.*;\n"
                                   "import org.junit.jupiter.api.Test;\n"
                                   "class ATest { @Test void adds() { assertEquals(2, new "
                                   "A().f(1)); } }\n");
}

// One F9 on the directory as the compile command runs it.
double timedCompile(CompileServer &server, const QString &jdk, const QString &dir,
                    const ClassPathSources &sources) {
    // Removed before the timer starts, so that each F9 writes its classes anew and the clean-up is
    // not counted.
    for (const QString &name : QDir(dir).entryList({"*.class"}, QDir::Files))
        QFile::remove(dir + u'/' + name);
    // The clock covers listing the sources and choosing the class path as well as the compile,
    // because all of this stands between the key press and the result.
    QElapsedTimer timer;
    timer.start();
    CompileJob job{"*.java", "*.java", javaSourceNames(dir), dir, {}};
    job.classPath = classPathEntries(dir, compileClassPathSources(sources, {dir}));
    CompilerRun run;
    run.setServer(&server);
    run.start(javacPath(jdk), compileArguments(job, false, jdkFeature(jdk)), dir);
    run.waitForFinished();
    const double ms = timer.nsecsElapsed() / 1e6;
    // A compile that did not go through the server is refused even if it succeeded, since its time
    // would say nothing about the warm server.
    if (run.end() != RunEnd::Exited || run.exitCode() != 0 || run.way() != CompilerRun::Way::Server)
        qFatal("compile failed: %s", qPrintable(run.output()));
    return ms;
}

// The compile server's start, from prepare to ready.
double timedStart(CompileServer &server, const QString &jdk, const QString &dir) {
    // Expects a server that has not been prepared yet and leaves it ready for timedCompile. The
    // loop also handles the events of a test runner started just before, as both live in this
    // thread.
    QElapsedTimer timer;
    timer.start();
    server.prepare(javacPath(jdk), dir);
    while (server.state() == CompileServer::State::Starting && timer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    if (server.state() != CompileServer::State::Ready)
        qFatal("the compile server did not start");
    return timer.nsecsElapsed() / 1e6;
}

// Call it after prepareAhead. It returns only once the runner is ready; a start that fails or is
// still going after 60 seconds ends the program.
void waitReady(TestServer &runner) {
    QElapsedTimer waited;
    waited.start();
    while (runner.state() == TestServer::State::Starting && waited.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    if (runner.state() != TestServer::State::Ready)
        qFatal("the test runner did not start");
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 10;
    const QString jdk = argc > 2 ? QString::fromLocal8Bit(argv[2]) : findJdk("/usr/lib/jvm");
    const QString jar =
        argc > 3 ? QString::fromLocal8Bit(argv[3])
                 : QStringLiteral("/usr/share/java/junit-platform-console-standalone.jar");
    const QString runnerJar = testServerJar(QCoreApplication::applicationDirPath());
    if (runnerJar.isEmpty() || !QFileInfo(jar).isFile())
        qFatal("no test runner jar, or no JUnit jar at %s", qPrintable(jar));
    QTemporaryDir withTests, without;
    exercise(withTests.path(), true);
    exercise(without.path(), false);
    const ClassPathSources sources{withTests.path(), {}, jar};
    // One key serves all the runners below. The next line tests the check both ways: it must give
    // a key for the directory with a test and none for the one without, or the comparison would
    // rest on a wrong decision.
    const std::optional<TestServerKey> key = aheadServerKey(withTests.path(), jdk, jar);
    if (!key || aheadServerKey(without.path(), jdk, jar))
        qFatal("the check went wrong");
    // Each round adds one value to these, except runnerStart, which gains four. All are
    // milliseconds but `check`, which is in microseconds.
    std::vector<double> alone, beside, startAlone, startBeside, runnerStart, check;
    for (int round = 0; round < rounds; ++round) {
        {
            // The braces end the server's life before the next measurement, so that it does not
            // run beside the servers that follow.
            CompileServer server(QStringLiteral(TAMSO_COMPILE_SERVER_JAR));
            startAlone.push_back(timedStart(server, jdk, withTests.path()));
            alone.push_back(timedCompile(server, jdk, withTests.path(), sources));
        }
        {
            CompileServer server(QStringLiteral(TAMSO_COMPILE_SERVER_JAR));
            TestServer runner(runnerJar);
            // Started before the compile server's clock, so that the two starts overlap; only the
            // compile server's is timed.
            runner.prepareAhead(*key);
            startBeside.push_back(timedStart(server, jdk, withTests.path()));
            // Waiting here, after the time is taken, proves that the runner did start and lets it
            // finish before both objects are destroyed.
            waitReady(runner);
        }
        // F9 at some moment of the runner's start: its worst.
        double worst = 0;
        // Each moment needs a new pair: a compile server that has compiled nothing yet, as in the
        // case alone, and a runner whose start is still ahead.
        for (const int after : {0, 150, 300, 600}) {
            CompileServer server(QStringLiteral(TAMSO_COMPILE_SERVER_JAR));
            // The time is dropped on purpose; the call is here to bring the server to ready before
            // the runner starts.
            timedStart(server, jdk, withTests.path());
            TestServer runner(runnerJar);
            QElapsedTimer started;
            started.start();
            runner.prepareAhead(*key);
            // With 0 the loop is skipped and F9 follows the runner's start at once. For the
            // others, events are handled until that many milliseconds have passed, and the wait is
            // not part of the F9's time.
            while (started.elapsed() < after)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
            worst = std::max(worst, timedCompile(server, jdk, withTests.path(), sources));
            waitReady(runner);
            // Counted from just before prepareAhead, so this span includes the F9 made during the
            // start.
            runnerStart.push_back(started.nsecsElapsed() / 1e6);
        }
        // One value per round, as for `alone`: F9s of 180, 240, 210 and 190 ms add just 240.
        beside.push_back(worst);
        QElapsedTimer timer;
        timer.start();
        // A hundred calls are timed together and averaged: 5,000,000 ns in all is 5000 us, or 50
        // us a call.
        for (int i = 0; i < 100; ++i)
            if (aheadServerKey(without.path(), jdk, jar))
                qFatal("a runner for a directory without tests");
        check.push_back(timer.nsecsElapsed() / 1e3 / 100);
    }
    // The ratios printed below are quotients of these medians, not medians of each round's ratio:
    // 240 ms beside against 200 ms alone prints 1.20.
    const double a = bench::median(alone), b = bench::median(beside),
                 sa = bench::median(startAlone), sb = bench::median(startBeside);
    std::printf("%d rounds, JDK %s, medians\n", rounds, qPrintable(jdk));
    std::printf("F9 on a compile server just ready        %7.1f ms\n", a);
    std::printf("the same while the test runner starts    %7.1f ms  (%.2f x; F9 0 to 600 ms into "
                "its start of %.0f ms, the worst)\n",
                b, b / a, bench::median(runnerStart));
    std::printf("compile server's start, alone            %7.1f ms\n", sa);
    std::printf("the same, test runner started with it    %7.1f ms  (%.2f x)\n", sb, sb / sa);
    std::printf("the check, a directory without tests     %7.1f us\n", bench::median(check));
    return 0;
}
