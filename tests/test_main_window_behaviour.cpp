// The main window's events reaching their operations, on the real window.
#include "compile/compilation.h"
#include "support/fake_program.h"
#include "support/user_folders_fixture.h"
#include "support/windows_fixture.h"
#include "ui/compileroutputwindow.h"
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <csignal>

using namespace tamso;

// The tests send real mouse and key events to a visible window and read the outcome from its
// widgets, the disk and the calls the fake programs recorded. Answers to dialogs are queued in the
// prompter before the event that asks, because the question comes up while that event is being
// handled.
class TestMainWindowBehaviour : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void selectingEnablesItsGroupOnly();
    void selectionActionsDisabledAfter_data();
    void selectionActionsDisabledAfter();
    void deleteKeysDoNothingWhileDisabled();
    void deleteKeyAsksOnASelection();
    void enterOpensTheSelectedSource_data();
    void enterOpensTheSelectedSource();
    void doubleClicksOnSources();
    void doubleClickGuardOnClasses();
    void clicksThatBrowse_data();
    void clicksThatBrowse();
    void labelClickChoosesARoot();
    void compileShortcutShowsTheOutput();
    void handInShortcutListsTheActiveDirectory();
    void unhandledFailureReachesTheGeneralReport();
    void runnableClassesCarryTheRunIcon();
    void versionQueryTakesNoInputButACloseEndsIt();

private:
    // Selects by clicking, so the same signals run as for a user.
    void select(FileListBox *list, int row);
    Ui::MainWindow *ui() const { return windows_->main()->controls(); }
    // The enabled states of the controls that need a selected source, or a selected class. As
    // lists they are compared in one step, and a failure names the index that differs.
    QList<bool> sourceGroup() const;
    QList<bool> classGroup() const;

    std::unique_ptr<test::UserFoldersFixture> folders_;
    std::unique_ptr<test::WindowsFixture> windows_;
    std::unique_ptr<test::FakeProgram> xdgOpen_, terminal_;
    QString project_;
    // PATH from before init() put the folder of the fakes in front.
    QString originalPath_;
};

// Everything the window reads when it starts must exist before it is made: the project, the fake
// programs, PATH and the settings. Each test begins with two sources, A.java and B.java, and one
// class, A.class; the counts and row numbers in the tests build on that. The class bytes are
// passed with their length because they contain zeros, at which a plain C string would end.
void TestMainWindowBehaviour::init() {
    folders_ = std::make_unique<test::UserFoldersFixture>();
    project_ = folders_->makeDirectory("proj");
    QDir().mkpath(project_ + "/sub");
    test::writeFile(project_ + "/A.java");
    test::writeFile(project_ + "/B.java");
    // The smallest class file: class A extends Object, nothing in it.
    test::writeFile(project_ + "/A.class", QByteArray("\xCA\xFE\xBA\xBE\0\0\0\x34\0\x05"
                                                      "\x07\0\x02\x01\0\x01"
                                                      "A\x07\0\x04\x01\0\x10java/lang/Object"
                                                      "\0\x21\0\x01\0\x03\0\0\0\0\0\0\0\0",
                                                      53));
    // Both fakes only record their arguments, so opening a file or running a class can be checked
    // without starting an editor or a terminal.
    xdgOpen_ = std::make_unique<test::FakeProgram>(folders_->home() + "/bin/xdg-open");
    terminal_ = std::make_unique<test::FakeProgram>(folders_->home() + "/bin/x-terminal-emulator");
    originalPath_ = qEnvironmentVariable("PATH");
    qputenv("PATH", (folders_->home() + "/bin:" + originalPath_).toUtf8());
    // The window takes its project root from this file; the last check of init() makes sure that
    // it did.
    test::writeFile(folders_->config() + "/Tamso/settings.ini",
                    ("[general]\r\nproject_root=" + project_ + "\r\n").toUtf8());
    windows_ =
        std::make_unique<test::WindowsFixture>(test::fakeToolPlaces(folders_->home() + "/tools"));
    windows_->showMain();
    windows_->main()->activateWindow();
    // Qt delivers window shortcuts only in the active window, so the key tests would do nothing
    // without this wait.
    QVERIFY(QTest::qWaitForWindowActive(windows_->main()));
    QCOMPARE(windows_->main()->workspace().state().activeDirectory, project_);
}

// The window goes first, while its folders still exist. Compiling makes the project the current
// directory of this process, so that is moved away before the project is deleted.
void TestMainWindowBehaviour::cleanup() {
    windows_.reset();
    qputenv("PATH", originalPath_.toUtf8());
    QDir::setCurrent(QDir::tempPath());
    folders_.reset();
}

// The check confirms that the click hit the row. If it fails, only this helper returns, and the
// test goes on with the wrong selection but is marked as failed.
void TestMainWindowBehaviour::select(FileListBox *list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
    QCOMPARE(list->list().selection(), row);
}

QList<bool> TestMainWindowBehaviour::sourceGroup() const {
    return {
        ui()->editSourceButton->isEnabled(),           ui()->actionEditSelectedSource->isEnabled(),
        ui()->compileSourceButton->isEnabled(),        ui()->actionCompileSelectedFile->isEnabled(),
        ui()->actionDeleteSelectedSource->isEnabled(), ui()->deleteSourceButton->isEnabled()};
}

QList<bool> TestMainWindowBehaviour::classGroup() const {
    return {ui()->runClassButton->isEnabled(), ui()->actionRunSelectedClass->isEnabled(),
            ui()->actionDebugSelectedClass->isEnabled(), ui()->deleteClassButton->isEnabled(),
            ui()->actionDeleteSelectedClass->isEnabled()};
}

void TestMainWindowBehaviour::selectingEnablesItsGroupOnly() {
    const QList<bool> off(6, false), on(6, true);
    QCOMPARE(sourceGroup(), off);
    QCOMPARE(classGroup(), QList<bool>(5, false));
    select(ui()->sourceList, 1);
    QCOMPARE(sourceGroup(), on);
    QCOMPARE(classGroup(), QList<bool>(5, false));
    select(ui()->classList, 0);
    QCOMPARE(classGroup(), QList<bool>(5, true));
    // The casts give the three buttons one common type, which the braced list of the loop needs.
    for (QWidget *always : {static_cast<QWidget *>(ui()->chooseRootButton),
                            static_cast<QWidget *>(ui()->newSourceButton),
                            static_cast<QWidget *>(ui()->browseActiveDirectoryButton)})
        QVERIFY(always->isEnabled());
    QVERIFY(ui()->actionSetCommandLineArguments->isEnabled());
}

void TestMainWindowBehaviour::selectionActionsDisabledAfter_data() {
    QTest::addColumn<QString>("what");
    QTest::newRow("Refresh lists") << "refresh";
    QTest::newRow("a tree click") << "tree";
    QTest::newRow("a new source file") << "new";
    QTest::newRow("a deletion") << "delete";
    QTest::newRow("a compilation") << "compile";
}

// Selects in both lists first, so that both groups are on and the checks at the end show a real
// change. Each row then does one thing that must clear both selections.
void TestMainWindowBehaviour::selectionActionsDisabledAfter() {
    QFETCH(QString, what);
    select(ui()->sourceList, 0);
    select(ui()->classList, 0);
    if (what == "refresh") {
        QTest::keyClick(windows_->main(), Qt::Key_R, Qt::ControlModifier);
    } else if (what == "tree") {
        QTreeWidget *tree = ui()->projectTree;
        // The top node is the project root, which is already the active directory; clicking it
        // still has to clear the selections.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          test::nodePoint(tree, tree->topLevelItem(0)));
    } else if (what == "new") {
        // The new name is queued before Ctrl+N asks for it. The project had two sources, so three
        // rows show that the list was read again.
        windows_->prompter.answerText(project_ + "/C.java");
        QTest::keyClick(windows_->main(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(ui()->sourceList->count(), 3);
    } else if (what == "delete") {
        // Delete with Shift is the key for classes and plain Delete the one for sources. A.class
        // was the only class, so the list ends up empty.
        windows_->prompter.answer(BoxAnswer::Yes);
        QTest::keyClick(windows_->main(), Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(ui()->classList->count(), 0);
    } else {
        // Compilation goes on after the key has been handled, so the state is compared only once
        // it is no longer running.
        QTest::keyClick(windows_->main(), Qt::Key_F9);
        QTRY_VERIFY(!windows_->main()->compilation().isRunning());
    }
    QCOMPARE(sourceGroup(), QList<bool>(6, false));
    QCOMPARE(classGroup(), QList<bool>(5, false));
    QCOMPARE(ui()->sourceList->list().selectedCount(), 0);
    QCOMPARE(ui()->classList->list().selectedFileName(), QString());
}

// Nothing is selected after init(), so both actions are disabled and their shortcuts must not even
// ask.
void TestMainWindowBehaviour::deleteKeysDoNothingWhileDisabled() {
    QTest::keyClick(windows_->main(), Qt::Key_Delete);
    QTest::keyClick(windows_->main(), Qt::Key_Delete, Qt::ShiftModifier);
    QVERIFY(windows_->prompter.asked.isEmpty());
    QVERIFY(QFile::exists(project_ + "/A.class"));
}

// Row 1 must lead to B.java in the question. After No the file is still there and the selection
// still holds.
void TestMainWindowBehaviour::deleteKeyAsksOnASelection() {
    select(ui()->sourceList, 1);
    windows_->prompter.answer(BoxAnswer::No);
    QTest::keyClick(windows_->main(), Qt::Key_Delete);
    QCOMPARE(windows_->prompter.asked.size(), 1);
    QCOMPARE(windows_->prompter.asked[0].text, "Really delete " + project_ + "/B.java ?");
    QVERIFY(QFile::exists(project_ + "/B.java"));
    QCOMPARE(sourceGroup(), QList<bool>(6, true)); // No changes nothing, the lists included
}

void TestMainWindowBehaviour::enterOpensTheSelectedSource_data() {
    QTest::addColumn<bool>("selected");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("opened");
    QTest::newRow("Enter") << true << Qt::KeyboardModifiers() << 1;
    QTest::newRow("Ctrl+Enter") << true << Qt::KeyboardModifiers(Qt::ControlModifier) << 1;
    QTest::newRow("Enter without a selection") << false << Qt::KeyboardModifiers() << 0;
}

// That nothing was opened cannot be seen by waiting, since a call might just be late. So a second
// Enter on B.java follows as a marker: with a selection 1 + 1 = 2 calls are expected, without one
// 0 + 1 = 1, and B.java must be the last.
void TestMainWindowBehaviour::enterOpensTheSelectedSource() {
    QFETCH(bool, selected);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, opened);
    if (selected)
        select(ui()->sourceList, 0);
    // Gives the list the keyboard without a click, which would select a row and spoil the case
    // without a selection.
    ui()->sourceList->setFocus();
    QTest::keyClick(ui()->sourceList, Qt::Key_Return, modifiers);
    // Then B.java: its call comes after whatever the first Enter opened.
    select(ui()->sourceList, 1);
    QTest::keyClick(ui()->sourceList, Qt::Key_Return);
    QTRY_COMPARE(xdgOpen_->calls().size(), opened + 1);
    QCOMPARE(xdgOpen_->calls().constLast(), QStringList{project_ + "/B.java"});
    QVERIFY(windows_->prompter.asked.isEmpty());
}

void TestMainWindowBehaviour::doubleClicksOnSources() {
    FileListBox *list = ui()->sourceList;
    select(list, 0);
    // A point 5 pixels above the lower edge, below the two rows, so the double-click hits no
    // entry.
    const QPoint empty(list->viewport()->width() / 2, list->viewport()->height() - 5);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, empty); // acts on the selected entry
    // Sources have no guard against quick repeats: the second double-click opens A.java again,
    // unlike a class in the next test.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, empty);
    QTRY_COMPARE(xdgOpen_->calls().size(), 2);
    QCOMPARE(xdgOpen_->call(1), QStringList{project_ + "/A.java"});
    QCOMPARE(list->list().selection(), 0);
}

// Five double-clicks give three runs: the first has no selection, the third falls within the
// guard, and the others each start one. The guard ends by itself after a while, and the test waits
// for that before it tries again.
void TestMainWindowBehaviour::doubleClickGuardOnClasses() {
    FileListBox *list = ui()->classList;
    const QPoint empty(list->viewport()->width() / 2, list->viewport()->height() - 5);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, empty);
    QVERIFY(!windows_->main()
                 ->doubleClickGuard()
                 .isActive()); // nothing selected: nothing ran, no guard

    // Each run below is the terminal's next call: the ones before it started nothing more.
    select(list, 0);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, empty);
    QVERIFY(windows_->main()->doubleClickGuard().isActive());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, empty); // dropped by the guard
    // Waits for the recorded call, because the program may start only after the click has
    // returned.
    QTRY_COMPARE(terminal_->calls().size(), 1);                      // the terminal starts detached
    QTRY_VERIFY(!windows_->main()->doubleClickGuard().isActive());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, empty);
    QTRY_COMPARE(terminal_->calls().size(), 2);
    QTRY_VERIFY(!windows_->main()->doubleClickGuard().isActive());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, empty);
    QTRY_COMPARE(terminal_->calls().size(), 3);
}

void TestMainWindowBehaviour::clicksThatBrowse_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("status bar") << "status";
    QTest::newRow("tree double-click") << "tree";
    QTest::newRow("browse active button") << "button";
}

// The single click first makes sub the active directory. Each way of browsing must then open sub
// and not the project root, and exactly once.
void TestMainWindowBehaviour::clicksThatBrowse() {
    QFETCH(QString, where);
    QTreeWidget *tree = ui()->projectTree;
    const QPoint sub = test::nodePoint(tree, tree->topLevelItem(0)->child(0));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, sub);
    QCOMPARE(windows_->main()->workspace().state().activeDirectory, project_ + "/sub");
    if (where == "status")
        QTest::mouseClick(windows_->main()->statusPanel(), Qt::LeftButton);
    else if (where == "tree")
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, sub);
    else
        ui()->browseActiveDirectoryButton->click();
    QTRY_COMPARE(xdgOpen_->calls().size(), 1);
    QCOMPARE(xdgOpen_->call(), QStringList{project_ + "/sub"});
}

// The state keeps the full path of the new root, while the label shows only its last part.
void TestMainWindowBehaviour::labelClickChoosesARoot() {
    const QString other = folders_->makeDirectory("other");
    windows_->prompter.answerText(other);
    QTest::mouseClick(ui()->projectNameLabel, Qt::LeftButton);
    QCOMPARE(windows_->prompter.asked.size(), 1);
    QCOMPARE(windows_->prompter.asked[0].what, QStringLiteral("directory"));
    QCOMPARE(windows_->main()->workspace().state().projectRoot, other);
    QCOMPARE(ui()->projectNameLabel->text(), QStringLiteral("other"));
}

void TestMainWindowBehaviour::compileShortcutShowsTheOutput() {
    QTest::keyClick(windows_->main(), Qt::Key_F9);
    // The output window must be there as soon as the key has been handled, before the result is
    // known.
    QVERIFY(windows_->output()->isVisible());
    QTRY_VERIFY(!windows_->main()->compilation().isRunning());
    // The fake JDK's compiler has no run bits: said so, never reported as success.
    QCOMPARE(
        windows_->output()->outputText(),
        "The Java compiler could not be started: " + windows_->main()->workspace().state().jdkPath +
            "/bin/javac: Permission denied. Choose a JDK in Edit > Preferences.");
    QCOMPARE(windows_->output()->windowTitle(), QStringLiteral("Compiler output: failed"));
    // The current directory is reported with links resolved, so the project path is resolved too
    // before the two are compared.
    QCOMPARE(QDir::currentPath(), QDir(project_).canonicalPath());
}

// Ctrl+Shift+H hands in the active directory, here the root, with the chosen JDK's jar tool.
void TestMainWindowBehaviour::handInShortcutListsTheActiveDirectory() {
    // The tool only has to exist here: the box is cancelled, so no jar is made.
    test::writeFile(windows_->main()->workspace().state().jdkPath + "/bin/jar");
    windows_->prompter.answer(BoxAnswer::Cancel);
    QTest::keyClick(windows_->main(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(windows_->prompter.asked.size(), 1);
    const test::Asked box = windows_->prompter.asked[0];
    QCOMPARE(box.caption, QStringLiteral("Hand in folder"));
    QCOMPARE(box.buttons, BoxButtons::SaveCancel);
    // Two files are counted although the folder holds three, since A.class is not handed in. The
    // sources are empty, hence 0 KB.
    QVERIFY2(box.text.startsWith("The hand-in of proj holds 2 file"), qPrintable(box.text));
    QVERIFY2(box.text.endsWith(" (0 KB):\r\n\r\nproj/A.java\r\nproj/B.java"), qPrintable(box.text));
}

void TestMainWindowBehaviour::unhandledFailureReachesTheGeneralReport() {
    // Removing the fake is not enough, because an installed xdg-open could still be found; so PATH
    // is cut down to the test's own folder as well. cleanup() restores it.
    QFile::remove(folders_->home() + "/bin/xdg-open");
    qputenv("PATH", (folders_->home() + "/bin").toUtf8());
    select(ui()->sourceList, 0);
    windows_->prompter.answer(BoxAnswer::Ok);
    QTest::keyClick(windows_->main(), Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(windows_->prompter.asked.size(), 1);
    const test::Asked report = windows_->prompter.asked[0];
    QCOMPARE(report.kind, BoxKind::Error);
    QCOMPARE(report.buttons, BoxButtons::OkCancel);
    QCOMPARE(report.caption, QCoreApplication::applicationName());
    QCOMPARE(
        report.text,
        "Failed to execute \"xdg-open\" \"" + project_ +
            "/A.java\" : 2.\r\n\r\n"
            "Press OK to ignore and risk data corruption.\r\nPress Cancel to kill the program.");
    QVERIFY(windows_->main()->isVisible()); // OK goes on
}

// The Compiled classes list asks the class files themselves: a class with a main gets the icon.
void TestMainWindowBehaviour::runnableClassesCarryTheRunIcon() {
    test::writeFile(project_ + "/Main.java",
                    "public class Main { public static void main(String[] a) { } }\n");
    // This is a real compiler found through PATH, not the fake one of the chosen JDK, because the
    // mark depends on a genuine class file with a main method.
    QProcess javac;
    javac.setWorkingDirectory(project_);
    javac.start("javac", {"Main.java"});
    QVERIFY(javac.waitForFinished(60000));
    QCOMPARE(javac.exitCode(), 0);
    // The class was made behind the window's back, so the list has to be read again. It is sorted
    // by name: A.class is row 0 and Main.class row 1.
    ui()->actionRefresh->trigger();
    FileListBox *classes = ui()->classList;
    QCOMPARE(classes->count(), 2);
    QCOMPARE(classes->item(1)->text(), QStringLiteral("Main.class"));
    // The mark may come later than the row itself, so the test waits for it.
    QTRY_VERIFY(classes->rowMarkedRunnable(1));
    QVERIFY(!classes->rowMarkedRunnable(0)); // A.class declares no main
    // Preferences that leave the runtime as it was leave the marks as they are, not asked again.
    windows_->prompter.answerPreferences([](PreferenceFields &) { return true; });
    // The queued answer accepts the preferences without changing a field. The mark is then checked
    // at once, without waiting, so a list that dropped it to ask again would be noticed.
    ui()->actionPreferences->trigger();
    QVERIFY(classes->rowMarkedRunnable(1));
}

// While Environment information waits for a runtime that never answers, keys and shortcuts
// go nowhere (Ctrl+I does not ask again); the desktop's close ends the wait, no box follows, and
// the window closes as Quit does.
void TestMainWindowBehaviour::versionQueryTakesNoInputButACloseEndsIt() {
    const QString java = windows_->main()->workspace().state().jdkPath + "/bin/java";
    const QString pids = folders_->home() + "/java.pids";
    // Writes its process number and then becomes sleep. exec keeps the number, so the one in the
    // file is that of the process which has to be gone at the end. Appending gives one line per
    // start, which shows how often the runtime was started.
    test::writeProgram(java, ("#!/bin/sh\necho $$ >> '" + pids + "'\nexec sleep 600\n").toUtf8());
    QTimer user; // once the runtime runs: Ctrl+I again, then the window's close button
    connect(&user, &QTimer::timeout, [&] {
        if (test::readFile(pids).isEmpty())
            return;
        // Stopped before the key and the close are sent, so that events handled meanwhile cannot
        // run these steps twice.
        user.stop();
        QTest::keyClick(windows_->main(), Qt::Key_I, Qt::ControlModifier);
        // Closes through the native window, the way the desktop does, and not through the widget.
        windows_->main()->windowHandle()->close();
    });
    user.start(20);
    QTest::keyClick(windows_->main(), Qt::Key_I, Qt::ControlModifier);
    // A stopped timer proves that the runtime had started and that the steps above ran during the
    // wait; otherwise the checks below would say little.
    QVERIFY(!user.isActive());
    const QList<QByteArray> started = test::readFile(pids).trimmed().split('\n');
    QCOMPARE(started.size(), 1);
    QVERIFY(windows_->prompter.asked.isEmpty());
    QVERIFY(!windows_->main()->isVisible());
    // Signal 0 is not delivered; kill only tells whether the process exists. The call fails once
    // the runtime is gone, which may take a moment after the close.
    QTRY_VERIFY(::kill(started[0].toInt(), 0) != 0);
}

// Real widgets need a QApplication, which this macro creates, unlike its variant without a GUI.
QTEST_MAIN(TestMainWindowBehaviour)
#include "test_main_window_behaviour.moc"
