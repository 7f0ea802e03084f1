// The Debugger window: the source where a debug run stopped, its call stack, variables and
// threads, and the commands that let it go on.
#pragma once

#include "debug/debug_state.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

class QListWidgetItem;
class QTreeWidgetItem;

namespace Ui {
class DebuggerWindow;
}

namespace tamso {
class Breakpoints;
class DebugSession;
class VariableChanges;
} // namespace tamso

class DebuggerWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DebuggerWindow)
public:
    /// A window that shows and toggles `breakpoints`, which outlive it.
    explicit DebuggerWindow(tamso::Breakpoints &breakpoints, QWidget *parent = nullptr);
    ~DebuggerWindow() override;

    /// Shows `session` of class `className` (its short name, for the titles) from its start, in
    /// place of the one shown before.
    void follow(tamso::DebugSession &session, const QString &className);

    /// The elements or fields fetched at a time.
    static constexpr int childrenPage = 100;

    Ui::DebuggerWindow *controls() const { return ui_; }

private:
    enum class Phase { Running, Stopped, Ended, Failed };

    void showRunning();
    void showStop(const tamso::DebugStop &stop);
    void showEnd(int exitCode);
    void showFailure(const QString &message);
    void showPhase(Phase phase, const QString &title, const QString &status);

    void showFrames(qint64 threadId, const QList<tamso::DebugFrame> &frames, int current);
    void showFrame(QListWidgetItem *item);
    void showSource(const tamso::DebugFrame &frame);
    void showBreakpoints();
    void toggleBreakpoint(int line);
    void moveBreakpoint(const QString &sourceFile, int from, int to);

    void showVariables(qint64 threadId, int frameIndex, const QList<tamso::DebugVariable> &rows);
    void showChildren(qint64 objectId, int from, const QList<tamso::DebugVariable> &rows);
    void addVariable(QTreeWidgetItem *parent, const tamso::DebugVariable &variable,
                     const QStringList &path);
    void fetchChildren(QTreeWidgetItem *item);
    void clearVariables();

    void showThreads(const QList<tamso::DebugThread> &threads);
    void pickThread(QListWidgetItem *item);

    Ui::DebuggerWindow *ui_;
    tamso::Breakpoints &breakpoints_;
    QPointer<tamso::DebugSession> session_;
    std::unique_ptr<tamso::VariableChanges> changes_; // of the frames shown, stop by stop
    Phase phase_ = Phase::Running;
    QString className_;
    tamso::DebugStop stop_;                       // the last stop
    qint64 shownThread_ = 0;                      // the thread whose stack is shown
    std::optional<tamso::DebugFrame> shownFrame_; // the frame whose variables are shown
    QString sourceFile_;                          // the source shown, empty for none
    QHash<qint64, QTreeWidgetItem *> fetching_;   // the items waiting for their children
};
