#include "debug_command.h"

#include "debuggerwindow.h"
#include "screen_place.h"

#include <QFileInfo>

using namespace tamso;

DebugCommand::DebugCommand(QWidget *mainWindow, Prompter &prompter)
    : QObject(mainWindow), mainWindow_(mainWindow), prompter_(prompter) {}

// The window goes before the session it shows.
DebugCommand::~DebugCommand() { window_.reset(); }

void DebugCommand::debug(const DebugRequest &request) {
    if (isActive())
        return raiseWindow();
    // A start that ends in a box leaves the window with the run it showed.
    auto session = std::make_unique<DebugSession>(breakpoints_);
    DebugRequest withSpare = request;
    withSpare.spare = &spare_;
    if (!session->start(withSpare, prompter_))
        return replaceSpare(); // the box's start may have taken it
    if (!window_)
        window_ = std::make_unique<DebuggerWindow>(breakpoints_);
    window_->follow(*session, QFileInfo(request.classFile).completeBaseName());
    session_ = std::move(session); // the one before is gone once the window left it
    connect(session_.get(), &DebugSession::ended, this, &DebugCommand::activeChanged);
    connect(session_.get(), &DebugSession::failed, this, &DebugCommand::activeChanged);
    // The spare that started this run is replaced once it is over: meanwhile a warm-up would only
    // compete with the program's start and steps.
    connect(session_.get(), &DebugSession::ended, this, &DebugCommand::replaceSpare);
    connect(session_.get(), &DebugSession::failed, this, &DebugCommand::replaceSpare);
    if (!window_->isVisible()) {
        window_->show();
        // Beside the main window, kept on its screen.
        placeOnScreen(window_.get(), mainWindow_->frameGeometry().topRight() + QPoint(8, 0));
    }
    raiseWindow();
    emit activeChanged();
}

void DebugCommand::prepare(const QString &jdkPath, const QString &helperJar) {
    spareJdk_ = jdkPath;
    spareJar_ = helperJar;
    replaceSpare();
}

void DebugCommand::replaceSpare() {
    if (!spareJdk_.isEmpty() && !isActive())
        spare_.prepare(spareJdk_, spareJar_);
}

void DebugCommand::stop() {
    if (isActive())
        session_->stop();
}

void DebugCommand::raiseWindow() {
    window_->show();
    window_->raise();
    window_->activateWindow();
}
