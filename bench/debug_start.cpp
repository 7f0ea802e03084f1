// F5's time from the key press to the Debugger window's "stopped at" title, against F7's time to
// the program's first output, alternated in one session with the same class and the same terminal
// (one that runs the script at once, without a window): a debug start should feel like a run.
// F5 goes once with a freshly started helper and once with the spare helper Tamso keeps ready
// (waited for, as it is ready long before a student's F5); also the time to the first variables.
//   debug_start [JAVA_HOME] [RUNS]   (defaults: /usr/lib/jvm/default-java, 7)
#include "timing.h"

#include "debug/debug_session.h"
#include "run/class_runner.h"
#include "ui/debug_command.h"
#include "ui/debuggerwindow.h"

#include "ui_debuggerwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

static void initResources() { Q_INIT_RESOURCE(icons); }

namespace {

// Every box is a failure of the bench: it says what the box said.
class PrintingPrompter final : public tamso::Prompter {
public:
    tamso::BoxAnswer message(tamso::BoxKind, const QString &caption, const QString &text,
                             tamso::BoxButtons) override {
        std::fprintf(stderr, "box %s: %s\n", qPrintable(caption), qPrintable(text));
        failed = true;
        return tamso::BoxAnswer::Cancel;
    }
    std::optional<QString> input(const QString &, const QString &, const QString &) override {
        return std::nullopt;
    }
    std::optional<QString> chooseDirectory(const QString &, const QString &) override {
        return std::nullopt;
    }
    std::optional<QString> saveFileName(const tamso::SaveFileRequest &) override {
        return std::nullopt;
    }
    bool runPreferences(tamso::PreferenceFields &) override { return false; }
    bool failed = false;
};

bool writeFile(const QString &path, const QByteArray &bytes, bool executable = false) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return true;
}

// Waits for `done` while the events are handled; false after a minute.
template <typename Done> bool waitFor(Done done) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > 60000)
            return false;
        QEventLoop pause;
        QTimer::singleShot(1, &pause, &QEventLoop::quit);
        pause.exec();
    }
    return true;
}

qsizetype countIn(const QString &path, const QByteArray &what) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().count(what) : 0;
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    const QString bin = dir.filePath(QStringLiteral("bin"));
    const QString log = dir.filePath(QStringLiteral("terminal.log"));
    const QString runtime = dir.filePath(QStringLiteral("runtime"));
    QDir().mkpath(bin);
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The terminal: runs what it is given in the background and logs its output.
    const QByteArray terminal = "#!/bin/sh\n"
                                "while [ $# -gt 0 ]; do case \"$1\" in -e|-x|--) shift; break;; "
                                "-T|-t|--title) shift 2;; -*) shift;; *) break;; esac; done\n"
                                "( printf '\\n' | \"$@\" >>'" +
                                log.toUtf8() + "' 2>&1; echo EXIT >>'" + log.toUtf8() +
                                "' ) </dev/null >/dev/null 2>&1 &\n";
    if (!writeFile(bin + QStringLiteral("/xdg-terminal-exec"), terminal, true))
        return 1;
    qputenv("PATH", bin.toUtf8() + ':' + qgetenv("PATH"));
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());

    QApplication app(argc, argv);
    initResources();
    const QStringList args = app.arguments();
    const QString home = args.size() > 1 ? args[1] : QStringLiteral("/usr/lib/jvm/default-java");
    const int runs = args.size() > 2 ? args[2].toInt() : 7;
    const QString project = dir.filePath(QStringLiteral("project"));
    QDir().mkpath(project);
    if (!writeFile(project + QStringLiteral("/Calc.java"),
                   "public class Calc {\n"
                   "    public static void main(String[] args) {\n"
                   "        System.out.println(\"first\");\n"
                   "    }\n"
                   "}\n") ||
        QProcess::execute(home + QStringLiteral("/bin/javac"),
                          {QStringLiteral("-g"), project + QStringLiteral("/Calc.java")}) != 0) {
        std::fprintf(stderr, "javac failed\n");
        return 1;
    }
    const QString classFile = project + QStringLiteral("/Calc.class");
    const tamso::ClassPathSources sources{project, {}};

    PrintingPrompter prompter;
    QWidget mainWindow;
    DebugCommand fresh(&mainWindow, prompter), spared(&mainWindow, prompter);
    spared.prepare(home, QStringLiteral(TAMSO_DEBUGGER_JAR));
    const auto run = [&] {
        const qsizetype before = countIn(log, "first");
        const qsizetype ends = countIn(log, "EXIT");
        QElapsedTimer timer;
        timer.start();
        tamso::runSelectedClass({1, classFile, {}, home, sources}, prompter,
                                QStringLiteral(TAMSO_RUN_AGENT)); // as F7 runs it
        if (!waitFor([&] { return countIn(log, "first") > before; }))
            return -1.0;
        const double elapsed = timer.nsecsElapsed() / 1e6;
        waitFor([&] { return countIn(log, "EXIT") > ends; });
        return elapsed;
    };
    struct Timing {
        std::vector<double> started, stopped, variables; // the helper's start, the title, a row
    };
    const auto debug = [&](DebugCommand &command, Timing &timing) {
        const qsizetype ends = countIn(log, "EXIT");
        QElapsedTimer timer;
        timer.start();
        command.debug({classFile, {}, home, sources, QStringLiteral(TAMSO_DEBUGGER_JAR)});
        timing.started.push_back(timer.nsecsElapsed() / 1e6);
        if (!command.window() || !waitFor([&] {
                return command.window()->windowTitle().contains(QLatin1String(", stopped at "));
            }))
            return false;
        timing.stopped.push_back(timer.nsecsElapsed() / 1e6);
        if (!waitFor([&] {
                return command.window()->controls()->variablesTree->topLevelItemCount() > 0;
            }))
            return false;
        timing.variables.push_back(timer.nsecsElapsed() / 1e6);
        command.session()->resume();
        waitFor([&] { return !command.isActive() && countIn(log, "EXIT") > ends; });
        return true;
    };

    run(); // the runtime's files in the page cache for all
    std::vector<double> runTimes;
    Timing freshTimes, sparedTimes;
    for (int i = 0; i < runs && !prompter.failed; ++i) {
        // The spare's warm-up done, which would compete with all three.
        const bool spareReady = waitFor([&] { return spared.spare().isReady(); });
        runTimes.push_back(run());
        const bool freshStopped = debug(fresh, freshTimes);
        if (runTimes.back() < 0 || !freshStopped || !spareReady || !debug(spared, sparedTimes)) {
            std::fprintf(stderr, "run %d did not get there: F7 %.1f ms, spare %s\n", i,
                         runTimes.back(), spareReady ? "ready" : "not ready");
            return 1;
        }
    }
    if (prompter.failed)
        return 1;
    const double base = tamso::bench::median(runTimes);
    std::printf("median of %d: F7 to the first output %.1f ms\n", runs, base);
    for (const auto &[name, timing] :
         {std::pair{"a fresh helper", &freshTimes}, std::pair{"the spare helper", &sparedTimes}}) {
        const double stopped = tamso::bench::median(timing->stopped);
        std::printf("  F5 with %s: to \"stopped at\" %.1f ms, ratio %.2f (goal 1.5 at most); to "
                    "the variables %.1f ms; of which the helper's start %.1f ms\n",
                    name, stopped, stopped / base, tamso::bench::median(timing->variables),
                    tamso::bench::median(timing->started));
    }
    return 0;
}
