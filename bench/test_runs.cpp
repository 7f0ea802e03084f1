// Ctrl+T on a class of 4 tests through the warm test runner against the console launcher, in
// turns in one run: a warm runner, the first run of a runner just started (after its own warm-up),
// the first run after start (the runner started ahead once the compile server is ready, as the
// main window does) and a run while a runner starts (the console launcher then, the runner ended
// until after it). Each time is the command's, from the request to the shown result.
//   test_runs [ROUNDS [JDK [JAR]]]   (default 10 rounds, the JDK javac on PATH belongs to,
//                                     Debian's junit5 jar)
#include "compile/compile_server.h"
#include "jdk/jdk_tools.h"
#include "jdk/tool_locations.h"
#include "support/last_text_output.h"
#include "support/scripted_prompter.h"
#include "test/runner_ahead.h"
#include "test/test_commands.h"
#include "test/test_helpers.h"
#include "test/test_run.h"
#include "test/test_server.h"
#include "timing.h"
#include "ui/runner_ahead_start.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

using namespace tamso;

namespace {

const char *fourTests = "import static org.junit.jupiter.api.Assertions.*;\n"
                        "import org.junit.jupiter.api.Test;\n"
                        "class CalculatorTest {\n"
                        "    @Test void adds() { assertEquals(5, 2 + 3); }\n"
                        "    @Test void subtracts() { assertEquals(1, 3 - 2); }\n"
                        "    @Test void multiplies() { assertEquals(6, 2 * 3); }\n"
                        "    @Test void divides() { assertEquals(2, 6 / 3); }\n"
                        "}\n";

void compileTests(const QString &dir, const QString &jdk, const QString &jar) {
    QFile file(dir + "/CalculatorTest.java");
    if (!file.open(QIODevice::WriteOnly) || file.write(fourTests) < 0)
        qFatal("cannot write the test");
    file.close();
    QProcess javac;
    javac.setWorkingDirectory(dir);
    javac.start(javacPath(jdk), {"-cp", jar, "CalculatorTest.java"});
    if (!javac.waitForFinished(60000) || javac.exitCode() != 0)
        qFatal("javac failed");
}

// One Ctrl+T, timed; it must pass, through the runner when `warm` says so.
double timedRun(TestRun &run, test::LastTextOutput &output, const TestRequest &request,
                TestServer *server, bool warm) {
    test::ScriptedPrompter prompter;
    int answers = 0;
    QMetaObject::Connection counted;
    if (server)
        counted = QObject::connect(server, &TestServer::answered, [&] { ++answers; });
    bool ended = false;
    const auto done = QObject::connect(&run, &TestRun::finished, [&] { ended = true; });
    QElapsedTimer timer;
    timer.start();
    runTests(run, request, prompter);
    if (!prompter.asked.isEmpty())
        qFatal("asked: %s", qPrintable(prompter.asked.front().text));
    while (!ended)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double ms = timer.nsecsElapsed() / 1e6;
    QObject::disconnect(done);
    QObject::disconnect(counted);
    if (!output.text.endsWith("All 4 tests passed.") || (answers == 1) != warm)
        qFatal("the run went wrong (%s): %s", warm ? "warm" : "console", qPrintable(output.text));
    return ms;
}

void waitReady(TestServer &server) {
    QElapsedTimer waited;
    waited.start();
    while (server.state() != TestServer::State::Ready && waited.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    if (server.state() != TestServer::State::Ready)
        qFatal("the test runner did not start");
}

// A session's start as the main window makes it: the compile server for the directory, and once
// it is ready the runner for the directory's tests; the first Ctrl+T once that is ready too.
double timedFirstRunAfterStart(const TestRequest &request, test::LastTextOutput &output,
                               const QString &serverJar) {
    CompileServer compiler(QStringLiteral(TAMSO_COMPILE_SERVER_JAR));
    TestServer runner(serverJar);
    TestRun run(output);
    run.setServer(&runner);
    startRunnerAhead(
        compiler, [&]() -> TestServer & { return runner; },
        [&] {
            return aheadServerKey(request.activeDirectory, request.jdkPath,
                                  request.classPathSources.junitJar);
        });
    compiler.prepare(javacPath(request.jdkPath), request.activeDirectory);
    waitReady(runner);
    return timedRun(run, output, request, &runner, true);
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 10;
    const QString jdk = argc > 2 ? QString::fromLocal8Bit(argv[2]) : findJdk("/usr/lib/jvm");
    const QString jar =
        argc > 3 ? QString::fromLocal8Bit(argv[3])
                 : QStringLiteral("/usr/share/java/junit-platform-console-standalone.jar");
    const QString serverJar = testServerJar(QCoreApplication::applicationDirPath());
    if (serverJar.isEmpty() || !QFileInfo(jar).isFile())
        qFatal("no test runner jar, or no JUnit jar at %s", qPrintable(jar));
    QTemporaryDir dir;
    compileTests(dir.path(), jdk, jar);
    const TestRequest request{0, {}, dir.path(), jdk, {dir.path(), {}, jar}, 10};
    test::LastTextOutput output;
    TestRun console(output);
    TestServer server(serverJar);
    TestRun warm(output);
    warm.setServer(&server);
    timedRun(warm, output, request, &server, false); // prepares the runner
    waitReady(server);
    for (int round = 0; round < 3; ++round) {
        timedRun(console, output, request, nullptr, false);
        timedRun(warm, output, request, &server, true);
    }
    std::vector<double> consoleTimes, warmTimes, firstTimes, afterStartTimes, startingTimes;
    for (int round = 0; round < rounds; ++round) {
        consoleTimes.push_back(timedRun(console, output, request, nullptr, false));
        warmTimes.push_back(timedRun(warm, output, request, &server, true));
        TestServer fresh(serverJar);
        TestRun first(output);
        first.setServer(&fresh);
        fresh.prepare({runtimeFor(jdk), dir.path(), jar, testWatchJar(app.applicationDirPath()),
                       testSubreaper(app.applicationDirPath())});
        startingTimes.push_back(timedRun(first, output, request, &fresh, false));
        waitReady(fresh);
        firstTimes.push_back(timedRun(first, output, request, &fresh, true));
        afterStartTimes.push_back(timedFirstRunAfterStart(request, output, serverJar));
    }
    const double c = bench::median(consoleTimes), w = bench::median(warmTimes),
                 f = bench::median(firstTimes), a = bench::median(afterStartTimes),
                 s = bench::median(startingTimes);
    std::printf("%d rounds, JDK %s, medians of Ctrl+T on a class of 4 tests\n", rounds,
                qPrintable(jdk));
    std::printf("console launcher                 %7.1f ms\n", c);
    std::printf("warm runner                      %7.1f ms  (%.3f x)\n", w, w / c);
    std::printf("first run of a started runner    %7.1f ms  (%.3f x)\n", f, f / c);
    std::printf("first run after start            %7.1f ms  (%.3f x)\n", a, a / c);
    std::printf("console launcher, runner starting %6.1f ms  (%.3f x)\n", s, s / c);
    return 0;
}
