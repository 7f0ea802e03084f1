// The Debug command: one debug run at a time, shown in the Debugger window beside the main
// window; the breakpoints stay for the whole Tamso run.
#pragma once

#include "debug/breakpoints.h"
#include "debug/debug_session.h"

#include <QObject>
#include <memory>

class DebuggerWindow;

class DebugCommand final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DebugCommand)
public:
    /// Debug runs whose window shows beside `mainWindow` and whose boxes go through `prompter`.
    DebugCommand(QWidget *mainWindow, tamso::Prompter &prompter);
    ~DebugCommand() override;

    /// Starts `request` under the debugger; during a debug run, raises its window instead.
    void debug(const tamso::DebugRequest &request);
    /// Keeps a helper ready for the JDK at `jdkPath`, and a new one after each debug run.
    void prepare(const QString &jdkPath, const QString &helperJar = {});
    const tamso::SpareDebugHelper &spare() const { return spare_; }
    /// Ends the debug run, if one goes on.
    void stop();
    bool isActive() const { return session_ && session_->isActive(); }

    /// The window, made at the first debug run; null before.
    DebuggerWindow *window() const { return window_.get(); }
    tamso::DebugSession *session() const { return session_.get(); }
    tamso::Breakpoints &breakpoints() { return breakpoints_; }

signals:
    /// A debug run began or is over.
    void activeChanged();

private:
    void raiseWindow();
    void replaceSpare();

    QWidget *mainWindow_;
    tamso::Prompter &prompter_;
    tamso::Breakpoints breakpoints_;
    tamso::SpareDebugHelper spare_;
    QString spareJdk_, spareJar_; // what prepare() asked for
    std::unique_ptr<DebuggerWindow> window_;
    std::unique_ptr<tamso::DebugSession> session_;
};
