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
    if (!session->start(request, prompter_))
        return;
    if (!window_)
        window_ = std::make_unique<DebuggerWindow>(breakpoints_);
    window_->follow(*session, QFileInfo(request.classFile).completeBaseName());
    session_ = std::move(session); // the one before is gone once the window left it
    connect(session_.get(), &DebugSession::ended, this, &DebugCommand::activeChanged);
    connect(session_.get(), &DebugSession::failed, this, &DebugCommand::activeChanged);
    if (!window_->isVisible()) {
        window_->show();
        // Beside the main window, kept on its screen.
        placeOnScreen(window_.get(), mainWindow_->frameGeometry().topRight() + QPoint(8, 0));
    }
    raiseWindow();
    emit activeChanged();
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
