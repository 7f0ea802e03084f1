// The Debug command and its window against the real helper and real programs under JDK 17 and 25,
// in a stand-in terminal that runs the script at once: stops, breakpoints from the gutter, steps,
// changed values in bold, a large array page by page, the end, and a helper that dies.
#include "debug/debug_session.h"
#include "support/fake_program.h"
#include "support/process_table.h"
#include "support/scripted_prompter.h"
#include "support/user_folders_fixture.h"
#include "support/windows_fixture.h"
#include "ui/debug_command.h"
#include "ui/debuggerwindow.h"
#include "ui/file_list_box.h"
#include "ui/mainwindow.h"
#include "ui/source_view.h"

#include "ui_debuggerwindow.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <csignal>
#include <unistd.h>

using namespace tamso;
using test::childrenWith;
using test::processesWith;

// Q_INIT_RESOURCE must not be used inside a namespace, so this helper stands at global scope,
// before the anonymous namespace opens.
static void initResources() { Q_INIT_RESOURCE(icons); }

namespace {

// A limit, not a pause: the QTRY macros poll and go on as soon as their condition holds, so a
// quick machine does not wait this long.
constexpr int eventWaitMs = 60000; // a JVM's start and attach on a busy machine

// The tests rely on these line numbers: main starts at 9, the call is at 11, the breakpoint goes
// on 4. A line added or removed here shifts the expected titles. The values matter too: 12 / 4
// gives the 3 seen later, and the million elements give the paging something to cut.
const char *calc = "public class Calc {\n"                                              // 1
                   "    int total;\n"                                                   // 2
                   "    int divide(int a, int b) {\n"                                   // 3
                   "        int result = a / b;\n"                                      // 4
                   "        total += result;\n"                                         // 5
                   "        return result;\n"                                           // 6
                   "    }\n"                                                            // 7
                   "    public static void main(String[] args) {\n"                     // 8
                   "        int[] numbers = new int[1000000];\n"                        // 9
                   "        Calc calc = new Calc();\n"                                  // 10
                   "        int q = calc.divide(12, 4);\n"                              // 11
                   "        System.out.println(\"q \" + q + \" \" + numbers.length);\n" // 12
                   "    }\n"                                                            // 13
                   "}\n";

// The parent of process `pid`, from its stat line.
QTreeWidgetItem *variableNamed(QTreeWidget *tree, const QString &name) {
    // Searches the top level alone, so a field shown below an expanded object, such as total under
    // this, is not found by its name.
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(0) == name)
            return tree->topLevelItem(i);
    // Null can also mean that the list has not been filled yet. Callers therefore wait for one
    // name to appear before they use the result for others.
    return nullptr;
}

} // namespace

class TestDebugging : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void aStudentStepsThroughCalc_data();
    void aStudentStepsThroughCalc();
    void aHelperThatDiesIsShownAndTamsoGoesOn();
    void f5InTheMainWindowStartsTheDebugger();
    void stopRunningProgramEndsADebugRun();

private:
    // Its QCOMPARE and QVERIFY leave only this helper when they fail, so a caller has to ask
    // QTest::currentTestFailed() before it goes on.
    void debug(const QString &jdk);
    void waitForTitle(const QString &title);
    QString terminalLog() const { return QString::fromUtf8(test::readFile(log_)); }
    // Goes through the window at each call, so it can be used only once debug() has found that the
    // window exists.
    Ui::DebuggerWindow *ui() const { return command_->window()->controls(); }

    std::unique_ptr<test::UserFoldersFixture> folders_;
    test::ScriptedPrompter prompter_;
    // Passed to the command as a plain pointer. It is declared before command_, so it is also
    // destroyed after it.
    QWidget mainStandIn_;
    std::unique_ptr<DebugCommand> command_;
    QString project_;
    QString log_;
    QByteArray oldPath_;
    std::unique_ptr<QSignalSpy> activeChanges_;
};

void TestDebugging::initTestCase() {
    initResources();
    // Saved once, before the first init() changes PATH.
    oldPath_ = qgetenv("PATH");
}

void TestDebugging::init() {
    // Comes first, because the project, the log, the bin folder and the runtime folder below all
    // take their paths from this fixture.
    folders_ = std::make_unique<test::UserFoldersFixture>();
    project_ = folders_->makeDirectory("work/week1");
    test::writeFile(project_ + "/Calc.java", calc);
    log_ = folders_->home() + "/terminal.log";
    const QString bin = folders_->makeDirectory("bin");
    // The loop drops the options a real terminal would take, up to the command itself. The
    // subshell then runs that command in the background with its streams redirected, so the script
    // returns at once. printf supplies one line break and then the end of input, so a read that
    // waits for Enter does not hang. The exit status goes to the log after the output.
    test::writeProgram(bin + "/xdg-terminal-exec",
                       "#!/bin/sh\n"
                       "while [ $# -gt 0 ]; do case \"$1\" in -e|-x|--) shift; break;; "
                       "-T|-t|--title) shift 2;; -*) shift;; *) break;; esac; done\n"
                       "( printf '\\n' | \"$@\" >>'" +
                           log_.toUtf8() + "' 2>&1; echo \"EXIT: $?\" >>'" + log_.toUtf8() +
                           "' ) </dev/null >/dev/null 2>&1 &\n");
    qputenv("PATH", bin.toUtf8() + ':' + oldPath_);
    const QString runtime = folders_->makeDirectory("runtime");
    // The XDG base directory specification asks that the runtime folder be open to its owner
    // alone.
    QFile::setPermissions(runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    // The prompter is shared between tests, and debug() takes any recorded box as a failure, so
    // the boxes of an earlier test have to go.
    prompter_.asked.clear();
    command_ = std::make_unique<DebugCommand>(&mainStandIn_, prompter_);
}

void TestDebugging::cleanup() {
    // The spy watches command_, so it is dropped before the command is destroyed.
    activeChanges_.reset();
    command_.reset();
    for (const QString &pid : processesWith(project_.toUtf8()))
        ::kill(pid.toInt(), SIGKILL); // should the test fail before the program's end
    qputenv("PATH", oldPath_);
    folders_.reset();
}

void TestDebugging::debug(const QString &jdk) {
    // The option -g adds the table of local variables to the class file; without it the names a,
    // b, result and q could not be relied on. The compiler comes from the JDK under test, so that
    // JDK's own java can load the class.
    QCOMPARE(QProcess::execute(jdk + "/bin/javac", {"-g", project_ + "/Calc.java"}), 0);
    // Connected before the call, because the signal is expected during debug() itself and is
    // counted right after it.
    activeChanges_ = std::make_unique<QSignalSpy>(command_.get(), &DebugCommand::activeChanged);
    command_->debug({project_ + "/Calc.class",
                     {},
                     jdk,
                     {folders_->home() + "/work", {}},
                     QStringLiteral(TAMSO_DEBUGGER_JAR)});
    // A failure prints the text of the first box. value(0) gives an empty entry when the list is
    // empty, so the message can be built even when nothing was asked.
    QVERIFY2(prompter_.asked.isEmpty(), qPrintable(prompter_.asked.value(0).text));
    QVERIFY(command_->window());
    QVERIFY(command_->window()->isVisible());
    // The command counts as active as soon as debug() returns, before the program has reached its
    // first stop.
    QVERIFY(command_->isActive());
    QCOMPARE(activeChanges_->size(), 1); // for the main window's F5
}

void TestDebugging::waitForTitle(const QString &title) {
    // The title names the class, the state and the line, so an exact match tells that this very
    // stop has arrived and not an earlier one.
    QTRY_COMPARE_WITH_TIMEOUT(command_->window()->windowTitle(), title, eventWaitMs);
}

void TestDebugging::aStudentStepsThroughCalc_data() {
    QTest::addColumn<QString>("jdk");
    // The folders are fixed. On a machine without one of them the test skips that row and still
    // runs the other.
    QTest::newRow("JDK 17") << "/usr/lib/jvm/java-17-openjdk-amd64";
    QTest::newRow("JDK 25") << "/usr/lib/jvm/temurin-25-jdk-amd64";
}

void TestDebugging::aStudentStepsThroughCalc() {
    QFETCH(QString, jdk);
    // Looks for the compiler and not just the folder, since an installation with the runtime alone
    // could not build Calc.
    if (!QFileInfo::exists(jdk + "/bin/javac"))
        QSKIP(qPrintable("no JDK at " + jdk));
    debug(jdk);
    // A failed check inside debug() returns from debug() only. Without this test the code below
    // could use a window that was never made.
    if (QTest::currentTestFailed())
        return;
    waitForTitle("Debugger: Calc, stopped at Calc.java:9"); // main's first line
    // Compared without waiting: the status, the source and the stack must already be up to date
    // when the title is.
    QCOMPARE(ui()->statusLabel->text(), QStringLiteral("Stopped at Calc.java:9"));
    QCOMPARE(ui()->sourceTitle->text(), QStringLiteral("Calc.java"));
    QCOMPARE(ui()->sourceView->currentLine(), 9);
    QCOMPARE(ui()->stackList->item(0)->text(), QStringLiteral("Calc.main(String[]) line 9"));
    // F5 again during the run raises its window, and starts nothing.
    DebugSession *session = command_->session();
    // Hidden first, so that the visibility checked below can only come from the second debug()
    // call.
    command_->window()->hide();
    command_->debug({project_ + "/Calc.class",
                     {},
                     jdk,
                     {folders_->home() + "/work", {}},
                     QStringLiteral(TAMSO_DEBUGGER_JAR)});
    QVERIFY(command_->window()->isVisible());
    // The same pointer shows that the running session was kept and not replaced.
    QCOMPARE(command_->session(), session);

    // A click on line 4's number sets a breakpoint there; F5 runs to it.
    SourceView *view = ui()->sourceView;
    const QRect four = view->lineNumberRect(4);
    // An empty rectangle would put the click below on some other spot, so it is ruled out first.
    QVERIFY(!four.isEmpty());
    QWidget *gutter = view->childAt(view->viewport()->pos().x() - view->gutterWidth() / 2,
                                    view->viewport()->pos().y() + four.center().y());
    QVERIFY(gutter);
    // The click takes the gutter's own coordinates. Its top is level with the viewport's, so the
    // line's y is used without the offset added above.
    QTest::mouseClick(gutter, Qt::LeftButton, {}, QPoint(gutter->width() / 2, four.center().y()));
    // The click has to reach the command's breakpoints, which are kept by the path of the source
    // file.
    QCOMPARE(command_->breakpoints().lines(project_ + "/Calc.java"), QList<int>{4});
    ui()->actionContinue->trigger();
    waitForTitle("Debugger: Calc, stopped at Calc.java:4");
    // Two frames now: divide on top and the main that called it.
    QCOMPARE(ui()->stackList->count(), 2);
    QCOMPARE(ui()->stackList->item(0)->text(), QStringLiteral("Calc.divide(int, int) line 4"));
    QTreeWidget *tree = ui()->variablesTree;
    // The variables can arrive later than the title, so the wait is for one name; a and b are then
    // read from the same list.
    QTRY_VERIFY_WITH_TIMEOUT(variableNamed(tree, "this"), eventWaitMs);
    QCOMPARE(variableNamed(tree, "a")->text(1), QStringLiteral("12"));
    QCOMPARE(variableNamed(tree, "b")->text(1), QStringLiteral("4"));
    QVERIFY(!variableNamed(tree, "result")); // not yet assigned
    QTreeWidgetItem *self = variableNamed(tree, "this");
    self->setExpanded(true);
    QTRY_COMPARE_WITH_TIMEOUT(self->childCount(), 1, eventWaitMs);
    QCOMPARE(self->child(0)->text(0), QStringLiteral("total"));
    QCOMPARE(self->child(0)->text(1), QStringLiteral("0"));

    // F10: result appears, in bold.
    ui()->actionStepOver->trigger();
    waitForTitle("Debugger: Calc, stopped at Calc.java:5");
    QTRY_VERIFY_WITH_TIMEOUT(variableNamed(tree, "result"), eventWaitMs);
    QCOMPARE(variableNamed(tree, "result")->text(1), QStringLiteral("3"));
    QVERIFY(variableNamed(tree, "result")->font(1).bold());
    // a was there at the last stop with the same value, so it stays plain. This rules out a tree
    // that shows everything in bold.
    QVERIFY(!variableNamed(tree, "a")->font(1).bold());

    // Out to main again, and over the call: q is new, the array shows a page at a time.
    ui()->actionStepOut->trigger();
    waitForTitle("Debugger: Calc, stopped at Calc.java:11");
    ui()->actionStepOver->trigger();
    waitForTitle("Debugger: Calc, stopped at Calc.java:12");
    QTRY_VERIFY_WITH_TIMEOUT(variableNamed(tree, "q"), eventWaitMs);
    QVERIFY(variableNamed(tree, "q")->font(1).bold());
    // Looked up only after q has appeared, so that the item belongs to this stop's list.
    QTreeWidgetItem *numbers = variableNamed(tree, "numbers");
    QVERIFY(numbers);
    QCOMPARE(numbers->text(1), QStringLiteral("int[1000000]"));
    numbers->setExpanded(true);
    // 100 elements and one last row that offers the next page: 1000000 - 100 leaves the 999900 it
    // names.
    QTRY_COMPARE_WITH_TIMEOUT(numbers->childCount(), 101, eventWaitMs);
    QCOMPARE(numbers->child(0)->text(0), QStringLiteral("[0]"));
    QCOMPARE(numbers->child(99)->text(0), QStringLiteral("[99]"));
    QCOMPARE(numbers->child(100)->text(0), QStringLiteral("Show 100 more of 999900"));

    // F5 runs to the end: its output in the terminal, its exit code in the title.
    ui()->actionContinue->trigger();
    // Waits for any end and checks the exact title afterwards. A wrong exit code then fails at
    // once, with the terminal's log in the message, instead of using up the whole wait.
    QTRY_VERIFY_WITH_TIMEOUT(command_->window()->windowTitle().contains(", ended"), eventWaitMs);
    QVERIFY2(command_->window()->windowTitle() == "Debugger: Calc, ended (exit code 0)",
             qPrintable(command_->window()->windowTitle() + "\n" + terminalLog()));
    QCOMPARE(ui()->statusLabel->text(), QStringLiteral("Program ended (exit code 0)"));
    QTRY_VERIFY_WITH_TIMEOUT(terminalLog().contains("q 3 1000000"), eventWaitMs);
    QVERIFY(!command_->isActive());
    // One change at the start and one at the end; the second debug() call during the run added
    // none.
    QCOMPARE(activeChanges_->size(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(processesWith(project_.toUtf8()).isEmpty(), eventWaitMs);
    // The breakpoint stays for the next run.
    QCOMPARE(command_->breakpoints().lines(project_ + "/Calc.java"), QList<int>{4});
}

void TestDebugging::aHelperThatDiesIsShownAndTamsoGoesOn() {
    debug(QStringLiteral("/usr/lib/jvm/java-17-openjdk-amd64"));
    if (QTest::currentTestFailed())
        return;
    waitForTitle("Debugger: Calc, stopped at Calc.java:9");
    // Only this process's own children are searched, so the helper of another test run is not hit.
    // The count check also guards the index below.
    const QStringList helpers = childrenWith(QByteArrayLiteral(TAMSO_DEBUGGER_JAR), getpid());
    QCOMPARE(helpers.size(), 1);
    ::kill(helpers[0].toInt(), SIGKILL);
    // SIGKILL cannot be caught, so the helper gets no chance to report anything: Tamso has to
    // notice the loss by itself.
    waitForTitle("Debugger: Calc, failed");
    QCOMPARE(ui()->statusLabel->text(),
             QStringLiteral("The debugger failed: The debugger's helper ended unexpectedly."));
    QVERIFY(!ui()->actionContinue->isEnabled());
    QVERIFY(!command_->isActive());
    QCOMPARE(activeChanges_->size(), 2);
    // Nothing is left of the run, and the next one starts.
    QTRY_VERIFY_WITH_TIMEOUT(processesWith(project_.toUtf8()).isEmpty(), eventWaitMs);
    // Calls the command directly, since Calc is already compiled and only the restart matters
    // here.
    command_->debug({project_ + "/Calc.class",
                     {},
                     "/usr/lib/jvm/java-17-openjdk-amd64",
                     {folders_->home() + "/work", {}},
                     QStringLiteral(TAMSO_DEBUGGER_JAR)});
    waitForTitle("Debugger: Calc, stopped at Calc.java:9");
    ui()->actionStop->trigger();
    // Compares the start of the title only, because the exit code of a stopped program is not the
    // point here.
    QTRY_VERIFY_WITH_TIMEOUT(command_->window()->windowTitle().startsWith("Debugger: Calc, ended"),
                             eventWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(processesWith(project_.toUtf8()).isEmpty(), eventWaitMs);
}

// The main window's F5 reaches the debugger: here a JDK without the helper beside this test says
// so in a box, and no window opens.
void TestDebugging::f5InTheMainWindowStartsTheDebugger() {
    test::writeFile(
        folders_->config() + "/Tamso/settings.ini",
        "[windows_only]\r\njdk_path=" + folders_->home().toUtf8() +
            "/tools/jvm/fake-jdk\r\n\r\n[general]\r\nproject_root=" + project_.toUtf8() + "\r\n");
    // The smallest class file: class A extends Object, nothing in it.
    test::writeFile(project_ + "/A.class", QByteArray("\xCA\xFE\xBA\xBE\0\0\0\x34\0\x05"
                                                      "\x07\0\x02\x01\0\x01"
                                                      "A\x07\0\x04\x01\0\x10java/lang/Object"
                                                      "\0\x21\0\x01\0\x03\0\0\0\0\0\0\0\0",
                                                      53));
    test::WindowsFixture windows(test::fakeToolPlaces(folders_->home() + "/tools"));
    windows.showMain();
    MainWindow *main = windows.main();
    // Without this check the enabled state below could have been there from the start and would
    // prove nothing about the selection.
    QVERIFY(!main->controls()->actionDebugSelectedClass->isEnabled()); // nothing selected
    FileListBox *classes = main->controls()->classList;
    QTest::mouseClick(classes->viewport(), Qt::LeftButton, {},
                      classes->visualItemRect(classes->item(0)).center());
    QVERIFY(main->controls()->actionDebugSelectedClass->isEnabled());
    // Qt delivers a shortcut only in the active window, so F5 has to wait until the window is
    // active.
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    QTest::keyClick(main, Qt::Key_F5);
    QTRY_COMPARE(windows.prompter.asked.size(), 1);
    QCOMPARE(windows.prompter.asked[0].text,
             QStringLiteral("The debugger's helper, tamso-debugger.jar, is missing. Install Tamso "
                            "again."));
    QVERIFY(!main->debugCommand().window());
}

// Stop running program (Ctrl+Shift+F7) in the main window ends a debug run too: the Debugger window
// says it ended, no box asks or tells anything, and nothing of the run is left.
void TestDebugging::stopRunningProgramEndsADebugRun() {
    const QString jdk = QStringLiteral("/usr/lib/jvm/java-17-openjdk-amd64");
    QCOMPARE(QProcess::execute(jdk + "/bin/javac", {"-g", project_ + "/Calc.java"}), 0);
    // As a terminal window does, the script leads a session of its own, which Stop looks for.
    test::writeProgram(folders_->home() + "/bin/xdg-terminal-exec",
                       "#!/bin/sh\n"
                       "while [ $# -gt 0 ]; do case \"$1\" in -e|-x|--) shift; break;; "
                       "-T|-t|--title) shift 2;; -*) shift;; *) break;; esac; done\n"
                       "setsid \"$@\" </dev/null >>'" +
                           log_.toUtf8() + "' 2>&1 &\n");
    test::writeFile(folders_->config() + "/Tamso/settings.ini",
                    "[general]\r\nproject_root=" + project_.toUtf8() + "\r\n");
    test::WindowsFixture windows(test::fakeToolPlaces(folders_->home() + "/tools"));
    windows.showMain();
    MainWindow *main = windows.main();
    // The main window's own command is used and not command_, because the main window's Stop has
    // to find the run.
    DebugCommand &command = main->debugCommand();
    command.debug({project_ + "/Calc.class",
                   {},
                   jdk,
                   {folders_->home() + "/work", {}},
                   QStringLiteral(TAMSO_DEBUGGER_JAR)});
    QVERIFY(command.window());
    QTRY_COMPARE_WITH_TIMEOUT(command.window()->windowTitle(),
                              QStringLiteral("Debugger: Calc, stopped at Calc.java:9"),
                              eventWaitMs);
    // Gives the later check for no processes its meaning: the same search does find the run while
    // it lasts.
    QVERIFY(!processesWith(project_.toUtf8()).isEmpty()); // the terminal's script and the program
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    QTest::keyClick(main, Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY_WITH_TIMEOUT(command.window()->windowTitle().startsWith("Debugger: Calc, ended"),
                             eventWaitMs);
    QVERIFY(!command.isActive());
    QVERIFY(!command.window()->controls()->actionContinue->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(processesWith(project_.toUtf8()).isEmpty(), eventWaitMs);
    // Checked last, when the processes are gone, so that a box shown during the stop is caught as
    // well.
    QVERIFY2(windows.prompter.asked.isEmpty(), qPrintable(windows.prompter.asked.value(0).text));
}

// Creates the QApplication the widgets need and runs the private slots. The moc file is included
// below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestDebugging)
#include "test_debugging.moc"
