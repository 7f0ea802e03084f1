// The real program on an X display of its own: started with a prepared home until its main
// window is mapped and painted, then closed as a desktop closes it, its settings written.
#include "support/fake_program.h"
#include "support/user_folders_fixture.h"
#include "support/virtual_display.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <poll.h>
#include <set>

using namespace tamso;

namespace {

// A window may be gone before its damage is watched: no X error ends the test.
int ignoreError(Display *, XErrorEvent *) { return 0; }

// The top-level windows a program maps, and the first drawing into one of them.
class WindowWatch {
public:
    WindowWatch(Display *display, int damageEvent) : display_(display), damageEvent_(damageEvent) {
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        XSync(display_, False);
    }
    ~WindowWatch() { XSelectInput(display_, DefaultRootWindow(display_), NoEventMask); }

    /// Handles the events that have come, waiting up to `ms` for the first.
    void handleEvents(int ms) {
        if (!XPending(display_)) {
            pollfd wait{ConnectionNumber(display_), POLLIN, 0};
            ::poll(&wait, 1, ms);
        }
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
            handle(event);
        }
    }

    std::set<Window> mapped;
    Window painted = 0;

private:
    void handle(XEvent &event) {
        // Watched from its creation, so that no drawing after the map goes unseen.
        if (event.type == CreateNotify)
            XDamageCreate(display_, event.xcreatewindow.window, XDamageReportNonEmpty);
        else if (event.type == MapNotify && !event.xmap.override_redirect)
            mapped.insert(event.xmap.window);
        else if (event.type == damageEvent_ + XDamageNotify && !painted) {
            const Window drawn = reinterpret_cast<XDamageNotifyEvent *>(&event)->drawable;
            if (mapped.count(drawn))
                painted = drawn;
        }
    }

    Display *display_;
    int damageEvent_;
};

QString titleOf(Display *display, Window window) {
    char *name = nullptr;
    if (!XFetchName(display, window, &name) || !name)
        return {};
    const QString title = QString::fromUtf8(name);
    XFree(name);
    return title;
}

bool takesDeleteWindow(Display *display, Window window, Atom deleteWindow) {
    Atom *protocols = nullptr;
    int count = 0;
    if (!XGetWMProtocols(display, window, &protocols, &count))
        return false;
    const bool takes = std::find(protocols, protocols + count, deleteWindow) != protocols + count;
    XFree(protocols);
    return takes;
}

// What a window manager sends when the user closes a window.
void sendDeleteWindow(Display *display, Window window, Atom deleteWindow) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

} // namespace

class TestWindowedStart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void startPaintAndClose();

private:
    void prepareHome();
    QProcessEnvironment environment() const;

    test::VirtualDisplay server_;
    Display *display_ = nullptr;
    int damageEvent_ = 0;
    QTemporaryDir dir_;
    QString home_, root_, jdk_, editor_, settings_;
};

void TestWindowedStart::initTestCase() {
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        QSKIP("needs Xvfb (Debian package xvfb) for an X display of its own");
    XSetErrorHandler(ignoreError);
    QVERIFY2(server_.start(), "no Xvfb server could be reached");
    display_ = server_.connection();
    int damageError = 0;
    QVERIFY2(XDamageQueryExtension(display_, &damageEvent_, &damageError),
             "the display has no DAMAGE extension");
    prepareHome();
}

// Settings that name a project root, a JDK and an editor: Tamso starts without a box.
void TestWindowedStart::prepareHome() {
    home_ = dir_.filePath(QStringLiteral("home"));
    root_ = home_ + QStringLiteral("/java/week 1");
    jdk_ = home_ + QStringLiteral("/jdk");
    editor_ = home_ + QStringLiteral("/bin/editor");
    settings_ = home_ + QStringLiteral("/.config/Tamso/settings.ini");
    test::writeFile(root_ + QStringLiteral("/Hello.java"), "public class Hello { }\n");
    test::writeProgram(jdk_ + QStringLiteral("/bin/javac"), "#!/bin/sh\nexit 0\n");
    test::writeProgram(editor_, "#!/bin/sh\nexit 0\n");
    test::writeFile(settings_, ("[windows_only]\r\njdk_path=" + jdk_ + "\r\neditor=" + editor_ +
                                "\r\n\r\n[general]\r\nproject_root=" + root_ + "\r\n")
                                   .toUtf8());
    QDir().mkpath(dir_.filePath(QStringLiteral("runtime")));
    QFile::setPermissions(dir_.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QProcessEnvironment TestWindowedStart::environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), server_.name());
    environment.insert(QStringLiteral("HOME"), home_);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_ + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.filePath(QStringLiteral("runtime")));
    // The display has no session bus, and libdbus would fork to start one: a sanitized child of a
    // threaded program can hang in its allocator there, and the window with it. A bus that is
    // plainly not there is given up at once.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       "unix:path=" + dir_.filePath(QStringLiteral("no-bus")));
    for (const char *name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_DESKTOP_DIR",
                             "XDG_DOCUMENTS_DIR", "XDG_CURRENT_DESKTOP"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

void TestWindowedStart::startPaintAndClose() {
    WindowWatch watch(display_, damageEvent_);
    QProcess tamso;
    tamso.setProcessEnvironment(environment());
    tamso.setProcessChannelMode(QProcess::ForwardedChannels);
    tamso.start(QStringLiteral(TAMSO_PROGRAM), QStringList());
    QVERIFY(tamso.waitForStarted());

    const QDeadlineTimer deadline(30000);
    while (!watch.painted && !deadline.hasExpired() && tamso.state() == QProcess::Running) {
        watch.handleEvents(50);
        QCoreApplication::processEvents();
    }
    QVERIFY2(watch.painted, tamso.state() == QProcess::Running
                                ? "no window was mapped and painted within 30 s"
                                : "Tamso ended before it painted a window");
    const Window window = watch.painted;
    QCOMPARE(titleOf(display_, window), QStringLiteral("Tamso"));
    const Atom deleteWindow = XInternAtom(display_, "WM_DELETE_WINDOW", False);
    QVERIFY(takesDeleteWindow(display_, window, deleteWindow));

    // Gone now, so that only the program's own writing at the close brings it back.
    QVERIFY(QFile::remove(settings_));
    sendDeleteWindow(display_, window, deleteWindow);
    QVERIFY2(tamso.waitForFinished(20000), "Tamso did not end after WM_DELETE_WINDOW");
    QCOMPARE(tamso.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tamso.exitCode(), 0);
    watch.handleEvents(0);
    QCOMPARE(watch.mapped.size(), size_t(1)); // the main window alone: no box on the way

    const QStringList lines =
        QString::fromUtf8(test::readFile(settings_)).split(QStringLiteral("\r\n"));
    QVERIFY2(lines.contains("project_root=" + root_), qPrintable(lines.join(u'|')));
    QVERIFY2(lines.contains("jdk_path=" + jdk_), qPrintable(lines.join(u'|')));
    QVERIFY2(lines.contains("editor=" + editor_), qPrintable(lines.join(u'|')));
}

QTEST_GUILESS_MAIN(TestWindowedStart)
#include "test_windowed_start.moc"
