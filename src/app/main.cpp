// Tamso's start-up: the command line, title, image policy, the main window, the event loop.
#include "app/command_line_options.h"
#include "build_settings.h"
#include "toolchain/tool_locations.h"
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

} // namespace

int main(int argc, char *argv[]) {
    // Read before the application object, which aborts when there is no display.
    const QStringList arguments = argumentsOf(argc, argv);
    const tamso::StartOptions options = tamso::parseStartOptions(arguments, QDir::currentPath());
    if (options.action != tamso::StartOptions::Action::Run ||
        !tamso::hasGraphicalSession(QProcessEnvironment::systemEnvironment(), arguments))
        return answerWithoutWindow(argc, argv, arguments);

    QApplication application(argc, argv);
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
    if (!options.projectRoot.isEmpty())
        window.openAtStart(options.projectRoot);
    // The icon's pictures and the screen reader's names are not needed for the first sight of the
    // main window.
    tamso::runAfterFirstPaint(&window, [&window] {
        tamso::nameControls(&window);
        QApplication::setWindowIcon(applicationIcon());
    });

    window.show();
    return application.exec();
}
