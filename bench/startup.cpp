// Start to first paint of Tamso against a bare Qt Widgets window, both as whole processes on a
// virtual display of their own (Xvfb), taken in turns; the first paint is the first damage that
// the X server reports on the first window the program maps. Other Tamso builds given (B, C, ...)
// are taken in each turn too and set against this one: an A/B of builds in the same run.
//   startup [RUNS [OTHER_TAMSO...]]   (default 15 runs)
// Ratios are medians of each turn's own ratio, so that a busy moment weighs on both sides alike.
// Then Tamso on a root of 20,000 folders, from its start to the settled tree (the last damage
// before half a second without any), against `find ROOT -type d` on the same root, in turns.
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Xvfb on a display number it picks itself; stopped by the destructor.
class VirtualDisplay {
public:
    bool start() {
        int ready[2];
        if (pipe(ready) != 0)
            return false;
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                   "-nolisten", "tcp", "-noreset", static_cast<char *>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        // Kept open while the server runs: Xvfb ends ("Cannot write display number") at times
        // when the reader has gone before it is done with the descriptor.
        ready_ = ready[0];
        char number[32] = {};
        pollfd wait{ready_, POLLIN, 0};
        if (poll(&wait, 1, 20000) != 1 || read(ready_, number, 31) <= 0)
            return false;
        name_ = ":" + std::string(number, std::strcspn(number, "\n"));
        return true;
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (ready_ >= 0)
            close(ready_);
    }
    const std::string &name() const { return name_; }

private:
    pid_t pid_ = -1;
    int ready_ = -1;
    std::string name_;
};

struct Times {
    double mapped = -1;  // the first window is on the screen
    double painted = -1; // the program has drawn into it
    double settled = -1; // its last drawing before a quiet time
};

struct Program {
    std::string label;
    QString path;
    std::vector<double> mapped, painted;
};

// Runs `program` once: milliseconds from fork to its first mapped window and to the first damage
// on a mapped window; negative when that did not happen within 20 s.
// With `quietMs`, it goes on until that long passed without damage.
Times startOnce(Display *display, int damageEvent, const QString &program, const QString &home,
                double quietMs = 0) {
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);
    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        setenv("HOME", home.toLocal8Bit().constData(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/.config").toLocal8Bit().constData(), 1);
        setenv("XDG_RUNTIME_DIR", home.toLocal8Bit().constData(), 1);
        unsetenv("QT_QPA_PLATFORM");
        unsetenv("WAYLAND_DISPLAY");
        const QByteArray path = program.toLocal8Bit();
        execl(path.constData(), path.constData(), static_cast<char *>(nullptr));
        _exit(127);
    }
    std::set<Window> mapped;
    Times times;
    const auto waiting = [&] {
        if (nowMs() - start >= 20000)
            return false;
        if (times.painted < 0)
            return true;
        return quietMs > 0 && nowMs() - start - times.settled < quietMs;
    };
    while (waiting()) {
        if (!XPending(display)) {
            pollfd wait{ConnectionNumber(display), POLLIN, 0};
            poll(&wait, 1, 50);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        // Watched from its creation, so that no drawing after the map goes unseen.
        if (event.type == CreateNotify) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify && !event.xmap.override_redirect) {
            mapped.insert(event.xmap.window);
            if (times.mapped < 0)
                times.mapped = nowMs() - start;
        } else if (event.type == damageEvent + XDamageNotify &&
                   mapped.count(reinterpret_cast<XDamageNotifyEvent *>(&event)->drawable)) {
            times.settled = nowMs() - start;
            if (times.painted < 0)
                times.painted = times.settled;
        }
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    XSelectInput(display, root, NoEventMask);
    // The windows are gone with the program, and their damage objects with them.
    XSync(display, True);
    return times;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median of the turn-by-turn ratios of `times` to `base`.
double medianRatio(const std::vector<double> &times, const std::vector<double> &base) {
    std::vector<double> ratios;
    for (std::size_t run = 0; run < times.size(); ++run)
        ratios.push_back(times[run] / base[run]);
    return median(ratios);
}

// A home whose settings name a project root (empty unless given), a JDK and an editor: no box at
// start-up.
bool prepareHome(const QString &home, const QString &root = {}) {
    const QString project = root.isEmpty() ? home + "/work/empty" : root;
    const QString jdk = home + "/jdk";
    QDir().mkpath(project);
    QDir().mkpath(jdk + "/bin");
    QDir().mkpath(home + "/.config/Tamso");
    QFile javac(jdk + "/bin/javac");
    QFile settings(home + "/.config/Tamso/settings.ini");
    if (!javac.open(QIODevice::WriteOnly) || !settings.open(QIODevice::WriteOnly))
        return false;
    javac.write("#!/bin/sh\n");
    javac.setPermissions(javac.permissions() | QFileDevice::ExeOwner);
    settings.write(("[windows_only]\r\njdk_path=" + jdk +
                    "\r\neditor=/bin/true\r\n\r\n[general]\r\n" + "project_root=" + project +
                    "\r\n")
                       .toUtf8());
    return true;
}

double findMilliseconds(const QString &root) {
    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        const QByteArray path = root.toLocal8Bit();
        execlp("find", "find", path.constData(), "-type", "d", static_cast<char *>(nullptr));
        _exit(127);
    }
    waitpid(child, nullptr, 0);
    return nowMs() - start;
}

// 200 folders of 100 each, and a source.
bool makeTree(const QString &root) {
    for (int i = 1; i <= 200; ++i)
        for (int k = 1; k <= 100; ++k)
            if (!QDir().mkpath(QStringLiteral("%1/d%2/e%3").arg(root).arg(i).arg(k)))
                return false;
    QFile source(root + "/A.java");
    return source.open(QIODevice::WriteOnly) && source.write("public class A { }\n") > 0;
}

int settledTree(Display *display, int damageEvent, const QString &home, int runs) {
    const QString root = home + "/work/tree";
    if (!makeTree(root) || !prepareHome(home, root)) {
        std::fprintf(stderr, "startup: cannot lay out the tree\n");
        return 1;
    }
    const QString tamso = QStringLiteral(TAMSO_PROGRAM);
    startOnce(display, damageEvent, tamso, home, 500);
    std::vector<double> settled, found, ratios;
    for (int run = 0; run < runs; ++run) {
        const Times times = startOnce(display, damageEvent, tamso, home, 500);
        if (times.settled < 0) {
            std::fprintf(stderr, "startup: tamso painted nothing on the tree\n");
            return 1;
        }
        settled.push_back(times.settled);
        found.push_back(findMilliseconds(root));
        ratios.push_back(settled.back() / found.back());
    }
    std::printf("root of 20,000 folders, median of %d runs in turns:\n", runs);
    std::printf("tamso start to settled tree %8.1f ms\nfind -type d                %8.1f ms\n"
                "settled tree / find         %8.2f x\n",
                median(settled), median(found), median(ratios));
    return 0;
}

} // namespace

int main(int argc, char *argv[]) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
        std::fprintf(stderr, "startup: needs Xvfb (Debian package xvfb)\n");
        return 1;
    }
    VirtualDisplay virtualDisplay;
    if (!virtualDisplay.start()) {
        std::fprintf(stderr, "startup: Xvfb did not start\n");
        return 1;
    }
    setenv("DISPLAY", virtualDisplay.name().c_str(), 1);
    Display *display = XOpenDisplay(virtualDisplay.name().c_str());
    int damageEvent = 0, damageError = 0;
    int major = 1, minor = 1;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError) ||
        !XDamageQueryVersion(display, &major, &minor)) {
        std::fprintf(stderr, "startup: no X display with the DAMAGE extension\n");
        return 1;
    }
    QTemporaryDir home;
    if (!home.isValid() || !prepareHome(home.path())) {
        std::fprintf(stderr, "startup: cannot prepare a home folder\n");
        return 1;
    }

    std::vector<Program> programs{{"bare", QStringLiteral(TAMSO_BARE_WINDOW), {}, {}},
                                  {"tamso", QStringLiteral(TAMSO_PROGRAM), {}, {}}};
    for (int other = 2; other < argc; ++other) {
        const std::string label = std::string("build ") + char('A' + other - 1);
        programs.push_back({label, QFile::decodeName(argv[other]), {}, {}});
    }
    for (Program &program : programs) // once each, so that all start from a warm cache
        startOnce(display, damageEvent, program.path, home.path());
    for (int run = 0; run < runs; ++run)
        // Each turn in another order, so that no program always follows the same one.
        for (std::size_t i = 0; i < programs.size(); ++i) {
            Program &program = programs[(i + run) % programs.size()];
            const Times times = startOnce(display, damageEvent, program.path, home.path());
            if (times.painted < 0) {
                std::fprintf(stderr, "startup: %s painted nothing\n", program.label.c_str());
                return 1;
            }
            program.mapped.push_back(times.mapped);
            program.painted.push_back(times.painted);
        }

    const Program &bare = programs[0];
    std::printf("start of the whole process, median of %d runs in turns on Xvfb %s:\n", runs,
                virtualDisplay.name().c_str());
    std::printf("                 window mapped   first paint\n");
    for (const Program &program : programs)
        std::printf("%-16s %10.1f ms %10.1f ms\n", program.label.c_str(), median(program.mapped),
                    median(program.painted));
    const auto ratio = [](const Program &program, const Program &base) {
        const std::string label = program.label + " / " + base.label;
        std::printf("%-16s %10.2f x  %10.2f x\n", label.c_str(),
                    medianRatio(program.mapped, base.mapped),
                    medianRatio(program.painted, base.painted));
    };
    for (std::size_t i = 1; i < programs.size(); ++i)
        ratio(programs[i], bare);
    for (std::size_t i = 2; i < programs.size(); ++i)
        ratio(programs[i], programs[1]);
    const int tree = settledTree(display, damageEvent, home.path(), runs);
    XCloseDisplay(display);
    return tree;
}
