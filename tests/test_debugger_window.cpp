// The Debugger window against a debug session whose helper's answers the test gives: titles and
// status lines, breakpoints in the gutter, changed values in bold, large arrays page by page, a
// frame without a source and a session that fails.
#include "debug/breakpoints.h"
#include "debug/debug_session.h"
#include "ui/debuggerwindow.h"
#include "ui/source_view.h"

#include "ui_debuggerwindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>

using namespace tamso;

// Q_INIT_RESOURCE declares a function by its name and so must stand outside any namespace, which
// this free function at global scope guarantees. It registers the icons even when the linker would
// drop the resource object of a static library as unused.
static void initResources() { Q_INIT_RESOURCE(icons); }

namespace {

const char *calc = "public class Calc {\n"
                   "    int total;\n"
                   "    int divide(int a, int b) {\n"
                   "        int result = a / b;\n"
                   "        total += result;\n"
                   "        return result;\n"
                   "    }\n"
                   "}\n";

// Every row gets the type int, even args or this, as no test looks at the type. The defaults
// describe a plain value. Tests that open a row pass an id, which childrenArrived() then names,
// and the number of its children.
DebugVariable variable(const QString &name, const QString &value, qint64 id = 0, int children = 0) {
    return {name, QStringLiteral("int"), value, id, children};
}

} // namespace

// No test starts the session. Each one emits the session's signals by hand, in the order a real
// run could send them, and reads the widgets straight afterwards, so the window has to react
// within the emit. Qt Test runs each private slot as a test, apart from initTestCase(), init(),
// cleanup() and the _data() slot, which feeds rows to the test it is named after.
class TestDebuggerWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs once before all tests, because the icon check in stepsAreOnOnlyWhileStopped() needs the
    // resources registered.
    void initTestCase() { initResources(); }
    void init();
    void cleanup();
    void titleAndStatusSayWhereTheProgramIs_data();
    void titleAndStatusSayWhereTheProgramIs();
    void stepsAreOnOnlyWhileStopped();
    void aClickOnALineNumberOrCtrlBTogglesItsBreakpoint();
    void aBreakpointMovedByTheDebuggerShowsOnItsNewLine();
    void valuesChangedSinceTheLastStopAreBold();
    void aChangedFieldIsBoldInsideItsObject();
    void aLargeArrayShowsItsElementsAPageAtATime();
    void aFrameOutsideTheProjectHasNoSource();
    void theCallStackListsTheStudentsFramesNewestFirst();
    void anExceptionShowsAboveTheVariables();
    void anotherThreadShowsItsOwnStack();
    void aProblemTheHelperReportsIsShown();
    void aFailedSessionSaysSoAndOffersNothing();

private:
    // The default reason suits tests that only need the program to stand still. The others pass
    // step or exception.
    DebugStop stopAt(int line, const QString &reason = QStringLiteral("breakpoint")) const;
    Ui::DebuggerWindow *ui() const { return window->controls(); }

    // One directory serves all tests and is removed with the test object. init() writes the source
    // into it anew each time.
    QTemporaryDir dir;
    QString source;
    // Declared before the session and the window, which are both built on it, so it is destroyed
    // after them. The window toggles lines in this very object, which is how the tests can read
    // the result of a click here.
    Breakpoints breakpoints;
    std::unique_ptr<DebugSession> session;
    std::unique_ptr<DebuggerWindow> window;
};

// Runs before every test and before every data row, so none of them sees breakpoints or window
// state left by another.
void TestDebuggerWindow::init() {
    source = dir.filePath(QStringLiteral("Calc.java"));
    QFile file(source);
    // WriteOnly truncates, so the file from the test before is replaced and not added to.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(calc);
    file.close();
    // Assigns a fresh value to the same object. The old session and window are already gone
    // through cleanup(), so nothing is watching it at this point.
    breakpoints = Breakpoints();
    session = std::make_unique<DebugSession>(breakpoints);
    window = std::make_unique<DebuggerWindow>(breakpoints);
    // From here on the window shows Calc as running, before any signal has come. The first data
    // row checks just that.
    window->follow(*session, QStringLiteral("Calc"));
    window->resize(800, 600);
    window->show();
    // Mouse clicks, item rectangles and isVisible() mean something only once the window is really
    // on screen.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

// Runs after each test, also a failed one. The window goes first because it follows the session.
void TestDebuggerWindow::cleanup() {
    window.reset();
    session.reset();
}

// Builds a stop of thread 7 in divide() at the given line, called from main(). Answers for this
// stop must therefore name thread 7, and frame 0 for divide() or 1 for main().
DebugStop TestDebuggerWindow::stopAt(int line, const QString &reason) const {
    DebugStop stop{7, reason, {}, {}, {}};
    stop.frames.append({0, QStringLiteral("Calc"), QStringLiteral("divide(int, int)"),
                        QStringLiteral("Calc.java"), line, true, source});
    stop.frames.append({1, QStringLiteral("Calc"), QStringLiteral("main(String[])"),
                        QStringLiteral("Calc.java"), 12, true, source});
    return stop;
}

// The value column depends on the event: the line for stopped, the exit code for ended, and unused
// for the others.
void TestDebuggerWindow::titleAndStatusSayWhereTheProgramIs_data() {
    QTest::addColumn<QString>("event");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("status");
    // An empty event matches no branch of the test, so this row checks what follow() alone has
    // set.
    QTest::newRow("started") << "" << 0 << "Debugger: Calc, running"
                             << "Running";
    QTest::newRow("stopped") << "stopped" << 4 << "Debugger: Calc, stopped at Calc.java:4"
                             << "Stopped at Calc.java:4";
    QTest::newRow("running again") << "running" << 0 << "Debugger: Calc, running"
                                   << "Running";
    QTest::newRow("ended") << "ended" << 0 << "Debugger: Calc, ended (exit code 0)"
                           << "Program ended (exit code 0)";
    QTest::newRow("ended badly") << "ended" << 3 << "Debugger: Calc, ended (exit code 3)"
                                 << "Program ended (exit code 3)";
    // With -1 as the exit code, title and status leave out the bracketed part instead of showing
    // the number.
    QTest::newRow("ended, code unknown") << "ended" << -1 << "Debugger: Calc, ended"
                                         << "Program ended";
}

void TestDebuggerWindow::titleAndStatusSayWhereTheProgramIs() {
    QFETCH(QString, event);
    QFETCH(int, value);
    QFETCH(QString, title);
    QFETCH(QString, status);
    if (event == QLatin1String("stopped"))
        emit session->stopped(stopAt(value));
    else if (event == QLatin1String("running")) {
        // Stops first, so that Running has to replace the text of a stop. Without it the row would
        // pass on the state that follow() left.
        emit session->stopped(stopAt(4));
        emit session->running();
    } else if (event == QLatin1String("ended"))
        emit session->ended(value);
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(ui()->statusLabel->text(), status);
}

void TestDebuggerWindow::stepsAreOnOnlyWhileStopped() {
    // Reads the actions afresh at each call, in the order continue, over, into, out, stop.
    const auto states = [this] {
        return QList<bool>{ui()->actionContinue->isEnabled(), ui()->actionStepOver->isEnabled(),
                           ui()->actionStepInto->isEnabled(), ui()->actionStepOut->isEnabled(),
                           ui()->actionStop->isEnabled()};
    };
    // Before the first stop only Stop is on. The extra parentheses keep the commas inside the
    // braces from splitting the macro's arguments.
    QCOMPARE(states(), (QList<bool>{false, false, false, false, true}));
    emit session->stopped(stopAt(4));
    // Round brackets give five copies of true. Braces would be taken as a list of elements.
    QCOMPARE(states(), QList<bool>(5, true));
    QCOMPARE(ui()->actionContinue->shortcut(), QKeySequence(Qt::Key_F5));
    QCOMPARE(ui()->actionStepOver->shortcut(), QKeySequence(Qt::Key_F10));
    QCOMPARE(ui()->actionStepInto->shortcut(), QKeySequence(Qt::Key_F11));
    QCOMPARE(ui()->actionStepOut->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F11));
    QCOMPARE(ui()->actionStop->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F5));
    // The object name in the message tells which of the five buttons lacks its icon.
    for (QToolButton *button : {ui()->continueButton, ui()->stepOverButton, ui()->stepIntoButton,
                                ui()->stepOutButton, ui()->stopButton})
        QVERIFY2(!button->icon().isNull(), qPrintable(button->objectName()));
    emit session->ended(0);
    QCOMPARE(states(), QList<bool>(5, false));
}

// Both ways of toggling must end in the shared breakpoints object, so the test reads the lines
// there and not from the view.
void TestDebuggerWindow::aClickOnALineNumberOrCtrlBTogglesItsBreakpoint() {
    emit session->stopped(stopAt(4));
    SourceView *view = ui()->sourceView;
    QCOMPARE(ui()->sourceTitle->text(), QStringLiteral("Calc.java"));
    QCOMPARE(view->blockCount(), 8); // as many lines as the file has
    QCOMPARE(view->currentLine(), 4);
    QVERIFY(view->isReadOnly());
    const QRect five = view->lineNumberRect(5);
    QVERIFY(!five.isEmpty());
    QWidget *gutter = view->childAt(view->viewport()->pos().x() - view->gutterWidth() / 2,
                                    view->viewport()->pos().y() + five.center().y());
    QVERIFY(gutter);
    QTest::mouseClick(gutter, Qt::LeftButton, {}, QPoint(gutter->width() / 2, five.center().y()));
    QCOMPARE(breakpoints.lines(source), QList<int>{5});
    QTest::mouseClick(gutter, Qt::LeftButton, {}, QPoint(gutter->width() / 2, five.center().y()));
    QVERIFY(breakpoints.lines(source).isEmpty());

    // Ctrl+B on the view's current line, the one the program stands on.
    view->setFocus();
    QTest::keyClick(view, Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(breakpoints.lines(source), QList<int>{4});
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_B, Qt::ControlModifier);
    // Lines come back in ascending order. The second Ctrl+B below removes 6 and must leave 4
    // alone.
    QCOMPARE(breakpoints.lines(source), (QList<int>{4, 6}));
    QTest::keyClick(view, Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(breakpoints.lines(source), QList<int>{4});
}

void TestDebuggerWindow::aBreakpointMovedByTheDebuggerShowsOnItsNewLine() {
    emit session->stopped(stopAt(4));
    breakpoints.toggle(source, 7);
    // The test moves the stored breakpoint itself, since no helper runs here to cause it. The
    // signal that follows must leave that result as it is: exactly one breakpoint, on 8.
    breakpoints.move(source, 7, 8);
    emit session->breakpointMoved(source, 7, 8);
    QCOMPARE(breakpoints.lines(source), QList<int>{8});
    // What the gutter draws follows: a click on 8 clears the moved one.
    ui()->sourceView->setFocus();
    QTextCursor cursor(ui()->sourceView->document()->findBlockByNumber(7));
    ui()->sourceView->setTextCursor(cursor);
    ui()->sourceView->toggleBreakpointAtCursor();
    QVERIFY(breakpoints.lines(source).isEmpty());
}

void TestDebuggerWindow::valuesChangedSinceTheLastStopAreBold() {
    // Collects the names, from column 0, of the top rows whose value in column 1 is bold. Rows
    // inside an opened object are not looked at.
    const auto bold = [this] {
        QStringList names;
        QTreeWidget *tree = ui()->variablesTree;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->font(1).bold())
                names.append(tree->topLevelItem(i)->text(0));
        return names;
    };
    emit session->stopped(stopAt(3));
    emit session->variablesArrived(7, 0, {variable("a", "6"), variable("b", "3")});
    QCOMPARE(ui()->variablesTree->topLevelItemCount(), 2);
    QCOMPARE(bold(), QStringList()); // the first stop in a method has nothing to compare with
    emit session->running();
    // Running empties the tree, yet the old values must be kept elsewhere, because the next stop
    // is compared with them.
    QCOMPARE(ui()->variablesTree->topLevelItemCount(), 0);
    emit session->stopped(stopAt(4, QStringLiteral("step")));
    emit session->variablesArrived(
        7, 0, {variable("a", "6"), variable("b", "3"), variable("result", "2")});
    // a and b kept their values. result was not there at the last stop, and a new variable counts
    // as changed.
    QCOMPARE(bold(), QStringList{"result"});
    emit session->running();
    emit session->stopped(stopAt(5, QStringLiteral("step")));
    emit session->variablesArrived(
        7, 0, {variable("a", "6"), variable("b", "4"), variable("result", "2")});
    // The comparison is with the stop just before: b went from 3 to 4, while result stayed at 2
    // and loses the bold it had.
    QCOMPARE(bold(), QStringList{"b"});
    QCOMPARE(ui()->variablesTree->topLevelItem(1)->text(1), QStringLiteral("4"));
    // Rows of another frame than the one shown are not taken.
    emit session->variablesArrived(7, 1, {variable("args", "String[0]")});
    QCOMPARE(ui()->variablesTree->topLevelItemCount(), 3);
}

// A field is compared with the same field at the last stop that showed its object.
void TestDebuggerWindow::aChangedFieldIsBoldInsideItsObject() {
    // Plays one whole step: run, stop, the row for this with id 5 and one child, then its field.
    // The row has to be opened before childrenArrived(), as rows nobody asked for are dropped. The
    // returned item lives only until the next running signal empties the tree, so each result is
    // used before the next call.
    const auto fieldAt = [this](int line, const QString &total) {
        emit session->running();
        emit session->stopped(stopAt(line, QStringLiteral("step")));
        emit session->variablesArrived(7, 0, {variable("this", "Calc", 5, 1)});
        QTreeWidgetItem *self = ui()->variablesTree->topLevelItem(0);
        self->setExpanded(true);
        emit session->childrenArrived(5, 0, {variable("total", total)});
        return self->child(0);
    };
    QVERIFY(!fieldAt(4, "0")->font(1).bold()); // nothing to compare with
    QVERIFY(!fieldAt(5, "0")->font(1).bold());
    QTreeWidgetItem *total = fieldAt(6, "3");
    QCOMPARE(total->text(1), QStringLiteral("3"));
    QVERIFY(total->font(1).bold());
    QVERIFY(!ui()->variablesTree->topLevelItem(0)->font(1).bold()); // the same object
}

void TestDebuggerWindow::aLargeArrayShowsItsElementsAPageAtATime() {
    emit session->stopped(stopAt(4));
    // The row carries id 42 and a million children, but no elements. Those come only through
    // childrenArrived().
    emit session->variablesArrived(7, 0, {variable("numbers", "int[1000000]", 42, 1000000)});
    QTreeWidgetItem *numbers = ui()->variablesTree->topLevelItem(0);
    QCOMPARE(numbers->childCount(), 0); // nothing fetched before it is opened
    // Without this policy a row with no child items would show no arrow, and the user could not
    // open it.
    QCOMPARE(numbers->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    // Element i has the value 2 * i, so a row in the wrong place shows in its value too. The
    // counts checked below hold for a childrenPage of 100.
    const auto page = [](int from) {
        QList<DebugVariable> rows;
        for (int i = from; i < from + DebuggerWindow::childrenPage; ++i)
            rows.append(variable(QStringLiteral("[%1]").arg(i), QString::number(i * 2)));
        return rows;
    };
    numbers->setExpanded(true);
    emit session->childrenArrived(42, 0, page(0));
    // A hundred elements and the row that offers more, which stands last at index 100. It
    // announces 1000000 - 100 = 999900 elements left.
    QCOMPARE(numbers->childCount(), 101);
    QCOMPARE(numbers->child(99)->text(0), QStringLiteral("[99]"));
    QCOMPARE(numbers->child(99)->text(1), QStringLiteral("198"));
    QTreeWidgetItem *more = numbers->child(100);
    QCOMPARE(more->text(0), QStringLiteral("Show 100 more of 999900"));
    // Rows nobody asked for (a late answer, another page) change nothing.
    emit session->childrenArrived(42, 300, page(300));
    QCOMPARE(numbers->childCount(), 101);
    // The row lies far below the visible part of the tree. Only after scrolling does its rectangle
    // fall inside the viewport, where the click can hit it.
    ui()->variablesTree->scrollToItem(more);
    QTest::mouseClick(ui()->variablesTree->viewport(), Qt::LeftButton, {},
                      ui()->variablesTree->visualItemRect(more).center());
    // The click asked for the elements from 100 on, so an answer with this start is now accepted,
    // unlike the one from 300 above.
    emit session->childrenArrived(42, 100, page(100));
    // Two hundred elements and one offering row, which has moved to index 200 and now counts
    // 1000000 - 200 = 999800.
    QCOMPARE(numbers->childCount(), 201);
    QCOMPARE(numbers->child(100)->text(0), QStringLiteral("[100]"));
    QCOMPARE(numbers->child(200)->text(0), QStringLiteral("Show 100 more of 999800"));
}

void TestDebuggerWindow::aFrameOutsideTheProjectHasNoSource() {
    DebugStop stop{7, QStringLiteral("step"), {}, {}, {}};
    // The frame is marked as outside the project and has an empty source path, so the view names
    // the class instead of showing code.
    stop.frames.append({0,
                        QStringLiteral("java.lang.Integer"),
                        QStringLiteral("parseInt(String)"),
                        QStringLiteral("java/lang/Integer.java"),
                        614,
                        false,
                        {}});
    stop.frames.append({1, QStringLiteral("Calc"), QStringLiteral("main(String[])"),
                        QStringLiteral("Calc.java"), 12, true, source});
    emit session->stopped(stop);
    QCOMPARE(ui()->sourceView->toPlainText(), QStringLiteral("No source for java.lang.Integer"));
    QVERIFY(!ui()->sourceView->showsSource());
    // No breakpoint goes to a source that is not shown.
    ui()->sourceView->toggleBreakpointAtCursor();
    QVERIFY(breakpoints.files().isEmpty());
    // The student's own frame below it still shows its source.
    ui()->stackList->setCurrentRow(1);
    QVERIFY(ui()->sourceView->showsSource());
    QCOMPARE(ui()->sourceView->currentLine(), 12);
}

void TestDebuggerWindow::theCallStackListsTheStudentsFramesNewestFirst() {
    DebugStop stop = stopAt(4);
    // Puts a library frame between the two of Calc. main() moves to position 2, and its index is
    // raised below to match, because variables are asked for and answered by that index.
    stop.frames.insert(1, {1,
                           QStringLiteral("java.util.ArrayList"),
                           QStringLiteral("forEach(Consumer)"),
                           QStringLiteral("java/util/ArrayList.java"),
                           1596,
                           false,
                           {}});
    stop.frames[2].index = 2;
    emit session->stopped(stop);
    QListWidget *stack = ui()->stackList;
    // Three frames but two rows: the library frame in the middle is left out. From here on row
    // numbers and frame indexes differ, with row 1 standing for frame 2.
    QCOMPARE(stack->count(), 2);
    QCOMPARE(stack->item(0)->text(), QStringLiteral("Calc.divide(int, int) line 4"));
    QCOMPARE(stack->item(1)->text(), QStringLiteral("Calc.main(String[]) line 12"));
    QCOMPARE(stack->currentRow(), 0);
    stack->setCurrentRow(1);
    QCOMPARE(ui()->sourceView->currentLine(), 12);
    // Its variables are the ones asked for frame 2; those of frame 0 no longer show.
    emit session->variablesArrived(7, 0, {variable("a", "6")});
    QCOMPARE(ui()->variablesTree->topLevelItemCount(), 0);
    emit session->variablesArrived(7, 2, {variable("args", "String[0]")});
    QCOMPARE(ui()->variablesTree->topLevelItem(0)->text(0), QStringLiteral("args"));
}

void TestDebuggerWindow::anExceptionShowsAboveTheVariables() {
    DebugStop stop = stopAt(4, QStringLiteral("exception"));
    stop.exceptionClass = QStringLiteral("java.lang.ArithmeticException");
    stop.exceptionMessage = QStringLiteral("/ by zero");
    emit session->stopped(stop);
    QVERIFY(ui()->exceptionLabel->isVisible());
    QCOMPARE(ui()->exceptionLabel->text(),
             QStringLiteral("java.lang.ArithmeticException: / by zero"));
    // A stop on an exception has the same title as any other stop. Only the label tells them
    // apart.
    QCOMPARE(window->windowTitle(), QStringLiteral("Debugger: Calc, stopped at Calc.java:4"));
    emit session->running();
    // The label must go as soon as the program runs on, or it would seem to belong to the next
    // stop.
    QVERIFY(!ui()->exceptionLabel->isVisible());
}

void TestDebuggerWindow::anotherThreadShowsItsOwnStack() {
    emit session->stopped(stopAt(4));
    // Each entry holds the thread's id, name and state. The list shows the name with the state in
    // brackets, and the id ties the row to the answers that follow.
    emit session->threadsArrived(
        {{1, QStringLiteral("main"), QStringLiteral("running")},
         {7, QStringLiteral("worker"), QStringLiteral("running")},
         {9, QStringLiteral("Reference Handler"), QStringLiteral("waiting")}});
    QListWidget *threads = ui()->threadList;
    QCOMPARE(threads->count(), 3);
    QCOMPARE(threads->item(1)->text(), QStringLiteral("worker (running)"));
    // stopAt() stops thread 7, which is in row 1, so the selection follows the id and not the
    // order of the list.
    QCOMPARE(threads->currentRow(), 1); // the thread that stopped
    QTest::mouseClick(threads->viewport(), Qt::LeftButton, {},
                      threads->visualItemRect(threads->item(0)).center());
    DebugFrame sleeping{0,
                        QStringLiteral("Calc"),
                        QStringLiteral("main(String[])"),
                        QStringLiteral("Calc.java"),
                        12,
                        true,
                        source};
    // Answers the click on main, whose id is 1. Frame 0 now exists in both threads, so later
    // answers must match in thread and index.
    emit session->framesArrived(1, {sleeping});
    QCOMPARE(ui()->stackList->count(), 1);
    QCOMPARE(ui()->stackList->item(0)->text(), QStringLiteral("Calc.main(String[]) line 12"));
    QCOMPARE(ui()->sourceView->currentLine(), 12);
    // Its variables, not those of the stopped thread's frame of the same index.
    emit session->variablesArrived(7, 0, {variable("a", "6")});
    QCOMPARE(ui()->variablesTree->topLevelItemCount(), 0);
    emit session->variablesArrived(1, 0, {variable("args", "String[0]")});
    QCOMPARE(ui()->variablesTree->topLevelItemCount(), 1);
    // Back to the stopped thread: its stack as it stopped.
    QTest::mouseClick(threads->viewport(), Qt::LeftButton, {},
                      threads->visualItemRect(threads->item(1)).center());
    // No framesArrived() was sent for thread 7, so its stack has to come from the frames the stop
    // itself brought.
    QCOMPARE(ui()->stackList->item(0)->text(), QStringLiteral("Calc.divide(int, int) line 4"));
}

// What the helper reports, as a connection it refused, shows in the status line; the run goes on.
void TestDebuggerWindow::aProblemTheHelperReportsIsShown() {
    emit session->stopped(stopAt(4));
    emit session->problemReported(QStringLiteral("A connection from another user was refused."));
    QCOMPARE(ui()->statusLabel->text(),
             QStringLiteral("A connection from another user was refused."));
    // A problem changes the status text only. The program is still stopped, so it can be
    // continued, and the next change of state replaces the message.
    QVERIFY(ui()->actionContinue->isEnabled());
    emit session->running();
    QCOMPARE(ui()->statusLabel->text(), QStringLiteral("Running"));
}

void TestDebuggerWindow::aFailedSessionSaysSoAndOffersNothing() {
    emit session->stopped(stopAt(4));
    emit session->failed(QStringLiteral("The debugger helper ended unexpectedly."));
    QCOMPARE(ui()->statusLabel->text(),
             QStringLiteral("The debugger failed: The debugger helper ended unexpectedly."));
    QCOMPARE(window->windowTitle(), QStringLiteral("Debugger: Calc, failed"));
    QVERIFY(!ui()->actionContinue->isEnabled());
    QVERIFY(!ui()->actionStop->isEnabled());
    // The frames of the last stop go as well, since there is no program left that they could
    // belong to.
    QCOMPARE(ui()->stackList->count(), 0);
    // The next run starts afresh in the same window.
    emit session->problemReported(QStringLiteral("too late"));
    // A failure is final for its session: a later report must not cover the reason in the status
    // line.
    QVERIFY(ui()->statusLabel->text().startsWith("The debugger failed: "));
    DebugSession next(breakpoints);
    // Following another session replaces both the name in the title and the session listened to,
    // and it clears the failed state.
    window->follow(next, QStringLiteral("Twice"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Debugger: Twice, running"));
    emit session->stopped(stopAt(4)); // the old session is no longer heard
    QCOMPARE(window->windowTitle(), QStringLiteral("Debugger: Twice, running"));
}

// Makes a main() with a QApplication, which the widgets need. The class is declared in this source
// file, so its moc output has to be included at the end.
QTEST_MAIN(TestDebuggerWindow)
#include "test_debugger_window.moc"
