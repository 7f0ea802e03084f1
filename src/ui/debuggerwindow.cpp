/*
 * Shows one debug run at a time and turns its commands, clicks and breakpoint toggles into calls
 * on the session. follow() ties the window to a session, whose signals then move it between
 * phases; the phase decides which commands are enabled and which replies still count. A stop fills
 * the stack, the chosen frame brings up its source and asks for its variables, and expanding a row
 * asks for its children. These answers come by signal, so each is checked against the thread,
 * frame or row now shown before it is used.
 */
#include "debuggerwindow.h"

#include "bundled_icon.h"
#include "debug/breakpoints.h"
#include "debug/debug_session.h"
#include "debug/thread_state_text.h"
#include "debug/variable_changes.h"

#include "ui_debuggerwindow.h"

#include <QFile>
#include <QFileInfo>

using namespace tamso;

namespace {

// Kept on column 0 of the rows in the variables tree. A "more" row sets MoreRole alone, so its
// object id reads as 0 and its parent must be passed to fetchChildren().
enum Role {
    ObjectIdRole = Qt::UserRole,
    ChildrenRole,
    FetchedRole, // the children shown so far
    PathRole,
    MoreRole, // the row that fetches the next page
};

// Without a dot lastIndexOf() gives -1, so mid(0) keeps the whole name; "java.util.List" gives
// "List".
QString shortName(const QString &className) {
    return className.mid(className.lastIndexOf(u'.') + 1);
}

// A line of 0 or less means that none is known, and the text then ends after the method.
QString frameText(const DebugFrame &frame) {
    const QString place = shortName(frame.className) + u'.' + frame.method;
    return frame.line > 0 ? DebuggerWindow::tr("%1 line %2").arg(place).arg(frame.line) : place;
}

// FILE:LINE of a frame, for the title and the status line.
QString placeText(const DebugFrame &frame) {
    // The last part of the source path, "Main.java" of "a/b/Main.java", or the short class name
    // when the frame has no path.
    const QString file = frame.sourcePath.isEmpty()
                             ? shortName(frame.className)
                             : frame.sourcePath.mid(frame.sourcePath.lastIndexOf(u'/') + 1);
    return frame.line > 0 ? file + u':' + QString::number(frame.line) : file;
}

// Where a stop is shown: an exception at the deepest frame of the student's code.
int currentFrame(const DebugStop &stop) {
    // Index 0 is the deepest frame, so the first own one is nearest to the throw: with two library
    // frames above the student's, the result is 2. Without an own frame it is 0, also for an empty
    // stack, so callers must check before they index.
    if (stop.reason == QLatin1String("exception"))
        for (int i = 0; i < stop.frames.size(); ++i)
            if (stop.frames[i].own)
                return i;
    return 0;
}

} // namespace

DebuggerWindow::DebuggerWindow(Breakpoints &breakpoints, QWidget *parent)
    : QWidget(parent, Qt::Window), ui_(new Ui::DebuggerWindow), breakpoints_(breakpoints),
      changes_(std::make_unique<VariableChanges>()) {
    ui_->setupUi(this);
    ui_->splitter->setSizes({460, 300});
    ui_->variablesTree->setColumnWidth(0, 140);
    ui_->exceptionLabel->hide();
    setFocusProxy(ui_->sourceView);

    // One row for each command, so that its icon, tooltip, button and session method are set up in
    // the same way. A new command needs its row here and its phases in showPhase().
    const struct {
        QAction *action;
        QToolButton *button;
        const char16_t *picture;
        void (DebugSession::*command)();
    } commands[] = {
        {ui_->actionContinue, ui_->continueButton, u"continue", &DebugSession::resume},
        {ui_->actionStepOver, ui_->stepOverButton, u"step-over", &DebugSession::stepOver},
        {ui_->actionStepInto, ui_->stepIntoButton, u"step-into", &DebugSession::stepInto},
        {ui_->actionStepOut, ui_->stepOutButton, u"step-out", &DebugSession::stepOut},
        {ui_->actionStop, ui_->stopButton, u"stop-debug", &DebugSession::stop},
    };
    for (const auto &command : commands) {
        command.action->setIcon(bundledIcon(QStringView(command.picture)));
        // text() returns a copy, so taking out the mnemonic's ampersand leaves the action's own
        // text as it was.
        command.action->setToolTip(QStringLiteral("%1 (%2)").arg(
            command.action->text().remove(u'&'),
            command.action->shortcut().toString(QKeySequence::NativeText)));
        command.button->setDefaultAction(command.action);
        addAction(command.action);
        connect(command.action, &QAction::triggered, this, [this, method = command.command] {
            // session_ is a QPointer: null before the first follow() and again once the session is
            // destroyed, which the window may outlive.
            if (session_)
                (session_->*method)();
        });
    }

    connect(ui_->sourceView, &SourceView::breakpointToggled, this,
            &DebuggerWindow::toggleBreakpoint);
    // Only a change of row by the user should arrive here while frames are listed; showFrames()
    // blocks this signal and calls showFrame() itself.
    connect(ui_->stackList, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem *item) { showFrame(item); });
    connect(ui_->threadList, &QListWidget::itemActivated, this, &DebuggerWindow::pickThread);
    connect(ui_->threadList, &QListWidget::itemClicked, this, &DebuggerWindow::pickThread);
    connect(ui_->variablesTree, &QTreeWidget::itemExpanded, this, &DebuggerWindow::fetchChildren);
    // Activation covers the keyboard and the click below the mouse. When one click causes both,
    // the second call finds the object's id in fetching_ while the page is under way and asks for
    // nothing.
    connect(ui_->variablesTree, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        if (item->data(0, MoreRole).toBool())
            fetchChildren(item->parent());
    });
    connect(ui_->variablesTree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        if (item->data(0, MoreRole).toBool())
            fetchChildren(item->parent());
    });
    // The Ended phase keeps all five commands disabled until follow() brings a session.
    showPhase(Phase::Ended, tr("Debugger"), QString());
}

DebuggerWindow::~DebuggerWindow() { delete ui_; }

void DebuggerWindow::follow(DebugSession &session, const QString &className) {
    // The old session must be let go first: its late signals would otherwise change what is shown
    // of the new one. The caller may destroy it once this method returns.
    if (session_)
        disconnect(session_, nullptr, this, nullptr);
    session_ = &session;
    className_ = className;
    // A fresh record, so that values from the run before do not count in marking changes.
    changes_ = std::make_unique<VariableChanges>();
    stop_ = {};
    // With no file remembered, the first stop reads the source from disk again, even when the path
    // is the same as in the last run.
    sourceFile_.clear();
    ui_->sourceTitle->clear();
    ui_->sourceView->showNote(QString());
    ui_->threadList->clear();
    connect(&session, &DebugSession::running, this, &DebuggerWindow::showRunning);
    connect(&session, &DebugSession::stopped, this, &DebuggerWindow::showStop);
    connect(&session, &DebugSession::ended, this, &DebuggerWindow::showEnd);
    connect(&session, &DebugSession::failed, this, &DebuggerWindow::showFailure);
    connect(&session, &DebugSession::framesArrived, this,
            [this](qint64 threadId, const QList<DebugFrame> &frames) {
                // Frames asked for during a stop can arrive after the program went on, when they
                // no longer hold. Another thread's stack opens at its top frame, index 0.
                if (phase_ == Phase::Stopped)
                    showFrames(threadId, frames, 0);
            });
    connect(&session, &DebugSession::variablesArrived, this, &DebuggerWindow::showVariables);
    connect(&session, &DebugSession::childrenArrived, this, &DebuggerWindow::showChildren);
    connect(&session, &DebugSession::threadsArrived, this, &DebuggerWindow::showThreads);
    connect(&session, &DebugSession::breakpointMoved, this, &DebuggerWindow::moveBreakpoint);
    // The helper's own words (a refused connection, an error); the run goes on.
    connect(&session, &DebugSession::problemReported, this, [this](const QString &text) {
        // Only the status line changes, and the next change of phase overwrites it. After the end
        // or a failure the final message stays.
        if (phase_ == Phase::Running || phase_ == Phase::Stopped)
            ui_->statusLabel->setText(text);
    });
    showRunning();
}

// Every change of phase goes through here, so the phase and the enabled commands cannot drift
// apart. Continue and the steps need a stopped program; Stop also works while it runs.
void DebuggerWindow::showPhase(Phase phase, const QString &title, const QString &status) {
    phase_ = phase;
    setWindowTitle(title);
    ui_->statusLabel->setText(status);
    const bool stopped = phase == Phase::Stopped;
    for (QAction *step :
         {ui_->actionContinue, ui_->actionStepOver, ui_->actionStepInto, ui_->actionStepOut})
        step->setEnabled(stopped);
    ui_->actionStop->setEnabled(phase == Phase::Running || stopped);
}

// While the program runs, what a stop showed no longer holds: ids and lines go.
void DebuggerWindow::showRunning() {
    showPhase(Phase::Running, tr("Debugger: %1, running").arg(className_), tr("Running"));
    ui_->sourceView->setCurrentLine(0);
    // Clearing the list takes away its current item, which reaches showFrame() as null and resets
    // shownFrame_, so late variables are dropped.
    ui_->stackList->clear();
    ui_->exceptionLabel->hide();
    clearVariables();
}

void DebuggerWindow::showStop(const DebugStop &stop) {
    // Kept whole so that pickThread() can return to this thread's stack without asking the
    // session.
    stop_ = stop;
    // Has to come before showFrames(), which asks for the variables that are compared under this
    // stop.
    changes_->newStop();
    const int current = currentFrame(stop);
    // A stop may come without frames; currentFrame() still gives 0 then, which must not be used as
    // an index.
    const QString place = stop.frames.isEmpty() ? QString() : placeText(stop.frames[current]);
    showPhase(Phase::Stopped, tr("Debugger: %1, stopped at %2").arg(className_, place),
              tr("Stopped at %1").arg(place));
    const bool exception = stop.reason == QLatin1String("exception");
    ui_->exceptionLabel->setText(exception && !stop.exceptionMessage.isEmpty()
                                     ? tr("%1: %2").arg(stop.exceptionClass, stop.exceptionMessage)
                                     : stop.exceptionClass);
    ui_->exceptionLabel->setVisible(exception);
    // Sets shownThread_, which showThreads() needs to select the right row, so the threads are
    // asked for afterwards.
    showFrames(stop.threadId, stop.frames, current);
    if (session_)
        session_->requestThreads();
}

void DebuggerWindow::showEnd(int exitCode) {
    // A negative code means that there is none to show, and the texts leave it out.
    if (exitCode >= 0)
        showPhase(Phase::Ended,
                  tr("Debugger: %1, ended (exit code %2)").arg(className_).arg(exitCode),
                  tr("Program ended (exit code %1)").arg(exitCode));
    else
        showPhase(Phase::Ended, tr("Debugger: %1, ended").arg(className_), tr("Program ended"));
    // The source and its breakpoints stay, and toggleBreakpoint() still works on them; only what
    // belonged to the stop goes.
    ui_->sourceView->setCurrentLine(0);
    ui_->stackList->clear();
    ui_->threadList->clear();
    clearVariables();
}

void DebuggerWindow::showFailure(const QString &message) {
    showPhase(Phase::Failed, tr("Debugger: %1, failed").arg(className_),
              tr("The debugger failed: %1").arg(message));
    ui_->sourceView->setCurrentLine(0);
    ui_->stackList->clear();
    ui_->threadList->clear();
    clearVariables();
}

// The student's own frames, and the current one also when it is the JDK's.
void DebuggerWindow::showFrames(qint64 threadId, const QList<DebugFrame> &frames, int current) {
    // Set before showFrame() below, which sends this id with its request for variables.
    shownThread_ = threadId;
    // Clearing the list and choosing a row would each run showFrame() through the signal; blocked,
    // it runs once, at the end.
    const QSignalBlocker quiet(ui_->stackList);
    ui_->stackList->clear();
    QListWidgetItem *currentItem = nullptr;
    for (int i = 0; i < frames.size(); ++i) {
        if (!frames[i].own && i != current)
            continue;
        auto *item = new QListWidgetItem(frameText(frames[i]), ui_->stackList);
        // Rows are not frame indexes, because library frames are left out: with own frames 2 and 3
        // and current 2, row 0 holds frame 2. The item therefore carries its whole frame.
        item->setData(Qt::UserRole, QVariant::fromValue(frames[i]));
        if (i == current || (!currentItem && i > current))
            currentItem = currentItem ? currentItem : item;
    }
    if (!currentItem && ui_->stackList->count())
        currentItem = ui_->stackList->item(0);
    ui_->stackList->setCurrentItem(currentItem);
    // With no frames the item is null, and showFrame() then empties the variables and forgets the
    // frame.
    showFrame(currentItem);
}

void DebuggerWindow::showFrame(QListWidgetItem *item) {
    clearVariables();
    if (!item) {
        shownFrame_.reset();
        return;
    }
    const auto frame = item->data(Qt::UserRole).value<DebugFrame>();
    showSource(frame);
    // Remembered before the request, since showVariables() accepts only an answer for this frame
    // and thread.
    shownFrame_ = frame;
    if (session_)
        session_->requestVariables(shownThread_, frame.index);
}

void DebuggerWindow::showSource(const DebugFrame &frame) {
    SourceView *view = ui_->sourceView;
    // Clearing sourceFile_ also turns off breakpoints: showBreakpoints() then shows none and
    // toggleBreakpoint() ignores clicks.
    if (frame.sourceFile.isEmpty()) {
        sourceFile_.clear();
        ui_->sourceTitle->setText(frame.sourcePath.section(u'/', -1));
        view->showNote(tr("No source for %1").arg(frame.className));
        return;
    }
    // Steps within one file only move the current line. The file is read again when another was
    // shown or a note took its place.
    if (frame.sourceFile != sourceFile_ || !view->showsSource()) {
        QFile file(frame.sourceFile);
        if (!file.open(QIODevice::ReadOnly)) {
            sourceFile_.clear();
            ui_->sourceTitle->setText(QFileInfo(frame.sourceFile).fileName());
            view->showNote(tr("No source for %1").arg(frame.className));
            return;
        }
        sourceFile_ = frame.sourceFile;
        ui_->sourceTitle->setText(QFileInfo(sourceFile_).fileName());
        // A file's last line end opens no line of its own; a Windows line end is one line end.
        QString text =
            QString::fromUtf8(file.readAll()).replace(QLatin1String("\r\n"), QLatin1String("\n"));
        if (text.endsWith(u'\n'))
            text.chop(1);
        view->showSource(text);
    }
    // The breakpoints and the line refer to lines of the text, so both follow once it is in place.
    showBreakpoints();
    view->setCurrentLine(frame.line > 0 ? frame.line : 0);
}

void DebuggerWindow::showBreakpoints() {
    ui_->sourceView->setBreakpoints(sourceFile_.isEmpty() ? QList<int>()
                                                          : breakpoints_.lines(sourceFile_));
}

// After the run too: breakpoints stay for the next one.
void DebuggerWindow::toggleBreakpoint(int line) {
    if (sourceFile_.isEmpty())
        return;
    // The session was made with the same Breakpoints, so the list read back below is the one it
    // works on.
    if (session_)
        session_->toggleBreakpoint(sourceFile_, line);
    else
        breakpoints_.toggle(sourceFile_, line);
    showBreakpoints();
}

// The old and new line are not needed, as all marks of the file are read again.
void DebuggerWindow::moveBreakpoint(const QString &sourceFile, int, int) {
    if (sourceFile == sourceFile_)
        showBreakpoints();
}

void DebuggerWindow::clearVariables() {
    // fetching_ points at items of this tree, which clear() deletes. Emptying both together means
    // that a late page finds no row instead of a deleted one.
    fetching_.clear();
    ui_->variablesTree->clear();
}

void DebuggerWindow::showVariables(qint64 threadId, int frameIndex,
                                   const QList<DebugVariable> &rows) {
    // The user may have picked another frame or thread, or the program gone on, since these rows
    // were asked for.
    if (phase_ != Phase::Stopped || threadId != shownThread_ || !shownFrame_ ||
        frameIndex != shownFrame_->index)
        return;
    clearVariables();
    // The rows must be taken in before addVariable(), which asks for each path whether it changed.
    // The empty path stands for the frame's own variables.
    changes_->take(*shownFrame_, {}, rows);
    for (const DebugVariable &row : rows)
        addVariable(nullptr, row, {row.name});
}

// The path names the row from the top of the tree, such as {"list", "size"} for a field of a
// variable, and finds the same row at another stop. shownFrame_ must be set.
void DebuggerWindow::addVariable(QTreeWidgetItem *parent, const DebugVariable &variable,
                                 const QStringList &path) {
    auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(ui_->variablesTree);
    item->setText(0, variable.name);
    item->setText(1, variable.value);
    item->setToolTip(0, variable.type);
    item->setData(0, ObjectIdRole, variable.objectId);
    item->setData(0, ChildrenRole, variable.children);
    item->setData(0, FetchedRole, 0);
    item->setData(0, PathRole, path);
    if (changes_->changed(*shownFrame_, path)) {
        QFont bold = item->font(0);
        bold.setBold(true);
        item->setFont(0, bold);
        item->setFont(1, bold);
    }
    // The children are not there yet, so the arrow has to be forced; without it the row could not
    // be expanded, and expanding is what fetches them.
    if (variable.objectId != 0 && variable.children > 0)
        item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
}

// Expanding an array or object fetches its first page; its "more" row the next.
void DebuggerWindow::fetchChildren(QTreeWidgetItem *item) {
    if (!item || !session_ || phase_ != Phase::Stopped)
        return;
    const qint64 id = item->data(0, ObjectIdRole).toLongLong();
    const int children = item->data(0, ChildrenRole).toInt();
    const int fetched = item->data(0, FetchedRole).toInt();
    // Nothing to ask for a value without an object, for one whose children are all shown, or while
    // a page for the same id is under way.
    if (id == 0 || fetched >= children || fetching_.contains(id))
        return;
    fetching_.insert(id, item);
    session_->requestChildren(id, fetched, childrenPage);
}

void DebuggerWindow::showChildren(qint64 objectId, int from, const QList<DebugVariable> &rows) {
    // take() gives null when the tree was cleared in the meantime. A page that does not start
    // where the shown rows end is dropped too.
    QTreeWidgetItem *item = fetching_.take(objectId);
    if (!item || from != item->data(0, FetchedRole).toInt())
        return;
    // The old "more" row goes first, so that the new rows follow the earlier ones directly and a
    // new one can close the list.
    if (item->childCount() && item->child(item->childCount() - 1)->data(0, MoreRole).toBool())
        delete item->takeChild(item->childCount() - 1);
    const QStringList path = item->data(0, PathRole).toStringList();
    changes_->take(*shownFrame_, path, rows);
    for (const DebugVariable &row : rows)
        addVariable(item, row, path + QStringList{row.name});
    const int fetched = from + int(rows.size());
    const int children = item->data(0, ChildrenRole).toInt();
    item->setData(0, FetchedRole, fetched);
    // An empty page also ends the fetching, whatever count was announced, and the arrow goes if no
    // child was ever added.
    if (rows.isEmpty() || fetched >= children) {
        item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
        return;
    }
    // With 250 children the first page leaves "Show 100 more of 150", the second "Show 50 more of
    // 50", and the third leaves no such row.
    auto *more = new QTreeWidgetItem(item);
    more->setText(0, tr("Show %1 more of %2")
                         .arg(std::min(childrenPage, children - fetched))
                         .arg(children - fetched));
    more->setData(0, MoreRole, true);
    more->setFirstColumnSpanned(true);
}

void DebuggerWindow::showThreads(const QList<DebugThread> &threads) {
    ui_->threadList->clear();
    for (const DebugThread &thread : threads) {
        auto *item = new QListWidgetItem(
            tr("%1 (%2)").arg(thread.name, threadStateText(thread.state)), ui_->threadList);
        item->setData(Qt::UserRole, thread.id);
        // Selecting the row here does not call pickThread(), which listens to clicks and
        // activation only.
        if (thread.id == shownThread_)
            ui_->threadList->setCurrentItem(item);
    }
}

// The stopped thread's stack is known; another's is asked for.
void DebuggerWindow::pickThread(QListWidgetItem *item) {
    if (!item || phase_ != Phase::Stopped)
        return;
    const qint64 id = item->data(Qt::UserRole).toLongLong();
    if (id == shownThread_)
        return;
    // Opens at the same frame as when the program stopped, which for an exception may not be the
    // top one.
    if (id == stop_.threadId)
        showFrames(id, stop_.frames, currentFrame(stop_));
    else if (session_)
        session_->requestFrames(id);
}
