// Tamso's start-up: the command line, title, image policy, the main window, the event loop.
#include "app/command_line_options.h"
#include "build_settings.h"
#include "jdk/tool_locations.h"
#include "platform/interrupt_signals.h"
#include "platform/termination_signals.h"
#include "ui/accessible_names.h"
#include "ui/first_paint.h"
#include "ui/mainwindow.h"
#include "ui/qt_prompter.h"
#include "ui/start_preload.h"
#include "ui/translations.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

#include <cstdio>

namespace {

QIcon applicationIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/tamso-%1.png").arg(size), QSize(size, size));
    return icon;
}

QStringList argumentsOf(int argc, char *argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    return arguments;
}

int print(const QString &text, std::FILE *stream, int status) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    return status;
}

// An answer on the terminal instead of a window: a core application, which needs no display,
// carries the user's language, and the command line is read again to say it in that language.
int answerWithoutWindow(int &argc, char *argv[], const QStringList &arguments) {
    const QCoreApplication application(argc, argv);
    const tamso::Translations translations;
    const tamso::StartOptions options = tamso::parseStartOptions(arguments, QDir::currentPath());
    if (options.action == tamso::StartOptions::Action::Print)
        return print(options.text, stdout, options.exitStatus);
    if (options.action == tamso::StartOptions::Action::Fail)
        return print(options.text, stderr, options.exitStatus);
    return print(tamso::noGraphicalSessionText(), stderr, 1);
}

// A logout's SIGTERM or a closed terminal's SIGHUP quits as Quit does. Start-up's own dialogs run
// before the event loop, which quit() does not reach: exit() ends them too, and `ended` tells main
// not to start the loop.
void quitOnSignals(const tamso::platform::TerminationSignals &termination, MainWindow &window,
                   bool &ended) {
    QObject::connect(
        &termination, &tamso::platform::TerminationSignals::received, &window,
        [&window, &ended] {
            ended = true;
            window.close();
            QCoreApplication::exit(0);
        },
        Qt::SingleShotConnection);
}

} // namespace

int main(int argc, char *argv[]) {
    // Here, as a child process modifier is not run by startDetached: the run scripts' trap and the
    // programs' Ctrl+C need these signals not ignored.
    tamso::platform::restoreInterruptSignals();
    // Read before the application object, which aborts when there is no display.
    const QStringList arguments = argumentsOf(argc, argv);
    const tamso::StartOptions options = tamso::parseStartOptions(arguments, QDir::currentPath());
    if (options.action != tamso::StartOptions::Action::Run ||
        !tamso::hasGraphicalSession(QProcessEnvironment::systemEnvironment(), arguments))
        return answerWithoutWindow(argc, argv, arguments);

    QApplication application(argc, argv);
    // Caught from here on, so that a signal during start-up waits for the main window.
    const tamso::platform::TerminationSignals termination;
    // Started after the display connection, which they slow more than they gain when all load
    // libraries at once.
    const tamso::StartPreload preload(MainWindow::pictureNames());
    const tamso::Translations translations;
    Q_INIT_RESOURCE(icons);
    QApplication::setApplicationName(QStringLiteral("Tamso"));
    QApplication::setApplicationVersion(tamso::versionText());
    QApplication::setDesktopFileName(tamso::applicationId());

    tamso::QtPrompter prompter;
    MainWindow window(prompter, tamso::ToolPlaces::standard());
    prompter.setMainWindow(&window);
    bool ended = false;
    quitOnSignals(termination, window, ended);
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &window,
                     [&window] { window.writeSettings(); });
    if (!options.projectRoot.isEmpty())
        window.openAtStart(options.projectRoot);
    // The icon's pictures and the screen reader's names are not needed for the first sight of the
    // main window.
    tamso::runAfterFirstPaint(&window, [&window] {
        tamso::nameControls(&window);
        QApplication::setWindowIcon(applicationIcon());
    });

    tamso::releaseStartPicturesAfterFirstPaint(&window);
    window.show();
    return ended ? 0 : application.exec();
}
