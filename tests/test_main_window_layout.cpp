// The main window and the other three windows as start-up creates them.
#include "support/user_folders_fixture.h"
#include "support/windows_fixture.h"
#include "ui/aboutdialog.h"
#include "ui/compileroutputwindow.h"
#include "ui/mainwindow.h"
#include "ui/preferencesdialog.h"

#include "ui_mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace tamso;

// Each test gets windows built afresh over temporary user folders. init() makes the folders and
// then the windows, the slot reads or drives those windows through windows_, and cleanup() takes
// both away again. Slots ending in _data only fill a table, and the slot of the same name runs
// once per row, with init() and cleanup() around each row. The windows start hidden, so a test
// that needs start-up behaviour, key presses or painting must call showMain() itself, after it has
// queued the answers start-up will ask for.
class TestMainWindowLayout : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void window();
    void statusBarShowsTheHandOnceShown();
    void controls_data();
    void controls();
    void menuItems_data();
    void menuItems();
    void menusHoldTheirItemsInOrder();
    void tabOrder();
    void otherWindowsExistHidden();
    void closingAWindowOnlyHidesIt_data();
    void closingAWindowOnlyHidesIt();
    void disabledCommandsShortcutAndButtonDoNothing();
    void configDirectoryErrorAtCreation();
    void settingsKeptFromOneRunToTheNext();
    void settingsWrittenWhenAKeptValueChanges_data();
    void settingsWrittenWhenAKeptValueChanges();
    void unwritableSettingsNeverKeepTheWindowOpen();

private:
    // Searches the main window's whole tree of children, so controls inside a group box are found
    // as well. The result is null when no widget has that name, and callers here use it unchecked,
    // so a renamed control stops the test hard.
    QWidget *child(const char *name) const;
    std::unique_ptr<test::UserFoldersFixture> folders_;
    // Declared after folders_, so it is also destroyed first: the windows go while the folders
    // they were built over still exist.
    std::unique_ptr<test::WindowsFixture> windows_;
};

// The order matters: the tool folder is placed below the temporary home, so the folders must exist
// before the windows are built from it.
void TestMainWindowLayout::init() {
    folders_ = std::make_unique<test::UserFoldersFixture>();
    // An action without a setting of its own takes its menu icon visibility from this attribute.
    // With icons switched off here, menuItems() sees true only if the action itself asks for its
    // icon.
    QApplication::setAttribute(Qt::AA_DontShowIconsInMenus, true); // as some desktops have it
    windows_ =
        std::make_unique<test::WindowsFixture>(test::fakeToolPlaces(folders_->home() + "/tools"));
}

// The reverse of init(), so that the windows never outlive the folders they work on.
void TestMainWindowLayout::cleanup() {
    windows_.reset();
    folders_.reset();
}

QWidget *TestMainWindowLayout::child(const char *name) const {
    return windows_->main()->findChild<QWidget *>(QString::fromLatin1(name));
}

// Checks the window before it is ever shown, so what is compared comes from construction alone and
// not from a start-up step in showMain().
void TestMainWindowLayout::window() {
    QCOMPARE(windows_->main()->objectName(), QStringLiteral("MainWindow"));
    QCOMPARE(windows_->main()->windowTitle(), QStringLiteral("Tamso"));
    QCOMPARE(windows_->main()->minimumSize(), QSize(600, 500));
    // Equal minimum and maximum sizes make the window fixed. The positions in controls_data()
    // count on it: the rightmost button ends at 552 + 40 = 592, which leaves the same margin of 8
    // as on the left.
    QCOMPARE(windows_->main()->maximumSize(), QSize(600, 500));
    QVERIFY(!windows_->main()->isVisible());
    auto *label = qobject_cast<QLabel *>(child("projectNameLabel"));
    QCOMPARE(label->text(), QStringLiteral("Tamso"));
    QVERIFY(label->font().bold());
    // The left margin of 8, the 40 wide root button and a gap of 6 put the label at 54. The next
    // check centres it on that button: the button's top is 8 and half its height 20, so the middle
    // is at 28.
    QCOMPARE(label->x(), 8 + 40 + 6);
    QCOMPARE(label->y() + label->height() / 2, 8 + 20);
    QStatusBar *bar = windows_->main()->statusBar();
    QCOMPARE(bar->objectName(), QStringLiteral("statusBar"));
    // Any further label in the status bar would fail this count, even a hidden one, because
    // findChildren() doesn't look at visibility.
    QCOMPARE(bar->findChildren<QLabel *>().size(), 1);
    QVERIFY(windows_->main()->statusPanel()->text().isEmpty());
    auto *tree = qobject_cast<QTreeWidget *>(child("projectTree"));
    QCOMPARE(tree->topLevelItemCount(), 0);
    // Double clicks must neither expand an item nor start editing its name, so both of the tree's
    // built-in reactions are expected to be off.
    QVERIFY(!tree->expandsOnDoubleClick());
    QCOMPARE(tree->editTriggers(), QAbstractItemView::NoEditTriggers);
    // The guard must be idle until something starts it; the interval of 100 is in milliseconds and
    // is fixed from construction.
    QVERIFY(!windows_->main()->doubleClickGuard().isActive());
    QCOMPARE(windows_->main()->doubleClickGuard().interval(), 100);
    QCOMPARE(windows_->main()->workspace().directoryDialog().title,
             QStringLiteral("Select Directory"));
    QVERIFY(windows_->main()->workspace().state().commandLineArgs.isEmpty());
    // The mask is compared as one string, so the order of the patterns, both letter cases and the
    // separator with its space after the last pattern are all part of what is expected.
    QCOMPARE(windows_->main()->controls()->sourceList->list().mask(),
             QStringLiteral("*.java; *.JAVA; *.txt; *.TXT; *.html; *.HTML; *.htm; *.HTM; "));
    QCOMPARE(windows_->main()->controls()->classList->list().mask(), QStringLiteral("*.class"));
    QCOMPARE(windows_->main()->controls()->sourceList->count(), 0);
}

// The status bar acts on a click: it shows the hand, set once the window has been painted.
void TestMainWindowLayout::statusBarShowsTheHandOnceShown() {
    // The cursor is set only by painting, and painting needs the event loop. QTRY_COMPARE keeps
    // running events and looking again until the shape matches or its time is up, where a plain
    // comparison could look before the first paint.
    windows_->showMain();
    QTRY_COMPARE(windows_->main()->statusBar()->cursor().shape(), Qt::PointingHandCursor);
}

// Positions inside a group box are given within its client area; enabled as a window without a
// project root has them.
void TestMainWindowLayout::controls_data() {
    // One row per widget. An empty parent means the position is within the main window and the
    // parent is not checked, and an empty action means that the widget is no tool button. The icon
    // size is compared for buttons only.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("iconSize");   // 0: no image
    QTest::addColumn<QString>("action"); // a button's: the command it shares with the menu

    QTest::newRow("chooseRootButton")
        << "chooseRootButton"
        << "" << QRect(8, 8, 40, 40) << "Select the root for the project" << true << 24
        << "actionChooseProjectRoot";
    QTest::newRow("compileProjectButton")
        << "compileProjectButton"
        << "" << QRect(512, 8, 40, 40) << "Compile entire project from root directory" << false
        << 24 << "actionCompileProject";
    QTest::newRow("browseRootButton") << "browseRootButton"
                                      << "" << QRect(552, 8, 40, 40) << "Browse the root directory"
                                      << false << 24 << "actionBrowseProjectRoot";
    // The two group boxes share top and height and fill the width between the margins: 8 + 200 =
    // 208, a gap of 8 leads to 216, and 216 + 376 = 592.
    QTest::newRow("projectTreeGroup") << "projectTreeGroup"
                                      << "" << QRect(8, 56, 200, 394) << "" << true << 0 << "";
    QTest::newRow("filesGroup") << "filesGroup"
                                << "" << QRect(216, 56, 376, 394) << "" << true << 0 << "";
    QTest::newRow("projectTree") << "projectTree"
                                 << "projectTreeGroup" << QRect(6, 3, 184, 368) << "" << true << 0
                                 << "";
    QTest::newRow("sourcesLabel") << "sourcesLabel"
                                  << "filesGroup" << QRect(6, 3, 170, 16) << "" << true << 0 << "";
    QTest::newRow("classesLabel") << "classesLabel"
                                  << "filesGroup" << QRect(190, 3, 170, 16) << "" << true << 0
                                  << "";
    // The buttons above a list are 28 wide with 4 between them, so they start at 6, 38, 70 and
    // 102. They sit right below the label, which ends at 3 + 16 = 19, and end at 47, 5 above the
    // list.
    QTest::newRow("newSourceButton")
        << "newSourceButton"
        << "filesGroup" << QRect(6, 19, 28, 28) << "Create a new source file" << false << 16
        << "actionNewSourceFile";
    QTest::newRow("editSourceButton")
        << "editSourceButton"
        << "filesGroup" << QRect(38, 19, 28, 28) << "Edit selected source file" << false << 16
        << "actionEditSelectedSource";
    QTest::newRow("compileSourceButton")
        << "compileSourceButton"
        << "filesGroup" << QRect(70, 19, 28, 28) << "Compile selected source file" << false << 16
        << "actionCompileSelectedFile";
    QTest::newRow("deleteSourceButton")
        << "deleteSourceButton"
        << "filesGroup" << QRect(102, 19, 28, 28) << "Delete selected source file" << false << 16
        << "actionDeleteSelectedSource";
    // The list ends at 52 + 319 = 371, level with the project tree in the other box, which ends at
    // 3 + 368. A change to one height has to be made to the other as well.
    QTest::newRow("sourceList") << "sourceList"
                                << "filesGroup" << QRect(6, 52, 176, 319) << "" << true << 0 << "";
    QTest::newRow("runClassButton")
        << "runClassButton"
        << "filesGroup" << QRect(190, 19, 28, 28) << "Execute 'main' method of the selected class"
        << false << 16 << "actionRunSelectedClass";
    QTest::newRow("deleteClassButton")
        << "deleteClassButton"
        << "filesGroup" << QRect(222, 19, 28, 28) << "Delete the selected class file" << false << 16
        << "actionDeleteSelectedClass";
    // Set against the right edge of the class list instead of following the other buttons: 338 +
    // 28 = 366, and the list ends at 190 + 176 = 366.
    QTest::newRow("browseActiveDirectoryButton")
        << "browseActiveDirectoryButton"
        << "filesGroup" << QRect(338, 19, 28, 28) << "Browse this directory" << false << 16
        << "actionBrowseActiveDirectory";
    QTest::newRow("classList") << "classList"
                               << "filesGroup" << QRect(190, 52, 176, 319) << "" << true << 0 << "";
}

void TestMainWindowLayout::controls() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, hint);
    QFETCH(bool, enabled);
    QFETCH(int, iconSize);
    QFETCH(QString, action);
    QWidget *widget = windows_->main()->findChild<QWidget *>(name);
    QVERIFY(widget);
    QRect actual = widget->geometry();
    if (!parent.isEmpty()) {
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        // geometry() counts from the outer corner of the group box, with its frame and title.
        // Taking off 2 and 16 gives the numbers of the table: a tree lying at (8, 19) in the box
        // is compared as (6, 3).
        actual.translate(-2, -16); // the group box's client area
    }
    QCOMPARE(actual, geometry);
    QCOMPARE(widget->toolTip(), hint);
    QCOMPARE(widget->isEnabled(), enabled);
    auto *button = qobject_cast<QToolButton *>(widget);
    // Holds the table and the widget to each other in both directions: a row with an action must
    // be a tool button, and a row without one must not be.
    QCOMPARE(button != nullptr, !action.isEmpty());
    if (button) {
        // The button's hint, icon and enabled state come from its default action, so this ties
        // them to the menu item of the same command.
        QCOMPARE(button->defaultAction()->objectName(), action);
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QCOMPARE(button->iconSize(), QSize(iconSize, iconSize));
        // The icon must hold an image of exactly this size; without one, the button would have to
        // draw an image of another size in its place.
        QVERIFY(button->icon().availableSizes().contains(button->iconSize()));
    }
}

void TestMainWindowLayout::menuItems_data() {
    // Captions are compared with their ampersands, so the underlined access letters are checked
    // too. An empty key sequence means that the item must have no shortcut at all.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<bool>("image");
    QTest::addColumn<bool>("enabled"); // without a project root

    QTest::newRow("setRoot") << "actionChooseProjectRoot"
                             << "Set &project root ..." << QKeySequence(Qt::CTRL | Qt::Key_P)
                             << true << true;
    QTest::newRow("newFile") << "actionNewSourceFile"
                             << "&New source file ..." << QKeySequence(Qt::CTRL | Qt::Key_N) << true
                             << false;
    QTest::newRow("newClass") << "actionNewClass"
                              << "New &class..." << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)
                              << true << false;
    QTest::newRow("openSource") << "actionEditSelectedSource"
                                << "&Edit selected source file"
                                << QKeySequence(Qt::CTRL | Qt::Key_E) << true << false;
    QTest::newRow("deleteSource") << "actionDeleteSelectedSource"
                                  << "Dele&te selected source file" << QKeySequence(Qt::Key_Delete)
                                  << true << false;
    QTest::newRow("browseRoot") << "actionBrowseProjectRoot"
                                << "&Browse project directory" << QKeySequence() << true << false;
    QTest::newRow("browseActiveDirectory")
        << "actionBrowseActiveDirectory"
        << "Browse &active directory" << QKeySequence() << true << false;
    QTest::newRow("handIn") << "actionHandInFolder"
                            << "&Hand in folder..."
                            << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H) << false << false;
    QTest::newRow("refresh") << "actionRefresh"
                             << "&Refresh lists" << QKeySequence(Qt::CTRL | Qt::Key_R) << true
                             << false;
    QTest::newRow("quit") << "actionQuit"
                          << "&Quit" << QKeySequence(Qt::CTRL | Qt::Key_Q) << false << true;
    QTest::newRow("preferences") << "actionPreferences"
                                 << "&Preferences" << QKeySequence() << true << true;
    QTest::newRow("compile") << "actionCompileProject"
                             << "&Compile project from root" << QKeySequence(Qt::Key_F9) << true
                             << false;
    QTest::newRow("compileFile") << "actionCompileSelectedFile"
                                 << "Compile selected &file" << QKeySequence(Qt::Key_F6) << true
                                 << false;
    QTest::newRow("compileDirectory")
        << "actionCompileDirectory"
        << "Compile &directory" << QKeySequence(Qt::SHIFT | Qt::Key_F9) << true << false;
    // Command line arguments can be set without a project root, as can the choice of a root,
    // quitting, the preferences, stopping a program and the help items. The other commands expect
    // to be disabled in that state.
    QTest::newRow("commandArgs") << "actionSetCommandLineArguments"
                                 << "Set &command line arguments ..."
                                 << QKeySequence(Qt::SHIFT | Qt::Key_F7) << false << true;
    QTest::newRow("runSelected") << "actionRunSelectedClass"
                                 << "&Execute selected class" << QKeySequence(Qt::Key_F7) << true
                                 << false;
    QTest::newRow("debugSelected")
        << "actionDebugSelectedClass"
        << "Debu&g selected class" << QKeySequence(Qt::Key_F5) << true << false;
    // F7 carries three commands told apart by modifiers: alone it runs the class, with Shift it
    // sets the arguments and with Ctrl+Shift it stops the program. A new shortcut on this key must
    // avoid all three.
    QTest::newRow("stopRunning") << "actionStopRunningProgram"
                                 << "&Stop running program"
                                 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F7) << false
                                 << true;
    QTest::newRow("runTests") << "actionRunTests"
                              << "&Run tests" << QKeySequence(Qt::CTRL | Qt::Key_T) << true
                              << false;
    QTest::newRow("makeJar") << "actionMakeJar"
                             << "Make &jar file..."
                             << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_J) << false << false;
    QTest::newRow("javaShell") << "actionJavaShell"
                               << "Java s&hell" << QKeySequence(Qt::CTRL | Qt::Key_J) << false
                               << false;
    QTest::newRow("deleteCompiled")
        << "actionDeleteSelectedClass"
        << "Dele&te selected class" << QKeySequence(Qt::SHIFT | Qt::Key_Delete) << true << false;
    QTest::newRow("makeDocumentation")
        << "actionMakeDocumentation"
        << "Make d&ocumentation" << QKeySequence(Qt::CTRL | Qt::Key_D) << false << false;
    QTest::newRow("checkStyle") << "actionCheckStyle"
                                << "Check st&yle" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Y)
                                << false << false;
    QTest::newRow("onlineHelp") << "actionOnlineHelp"
                                << "Online &help" << QKeySequence(Qt::Key_F1) << true << true;
    QTest::newRow("homepage") << "actionHomePage"
                              << "&Tamso homepage" << QKeySequence() << false << true;
    QTest::newRow("javaApi") << "actionJavaApi"
                             << "&Java API" << QKeySequence(Qt::SHIFT | Qt::Key_F1) << false
                             << true;
    QTest::newRow("compilerInfo") << "actionEnvironmentInformation"
                                  << "Environment &information"
                                  << QKeySequence(Qt::CTRL | Qt::Key_I) << false << true;
    QTest::newRow("about") << "actionAbout"
                           << "&About Tamso" << QKeySequence() << true << true;
}

void TestMainWindowLayout::menuItems() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QFETCH(bool, image);
    QFETCH(bool, enabled);
    auto *action = windows_->main()->findChild<QAction *>(name);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), shortcut);
    QCOMPARE(action->icon().availableSizes().contains(QSize(16, 16)), image);
    QCOMPARE(action->isIconVisibleInMenu(), true); // whatever the desktop says
    QCOMPARE(action->isEnabled(), enabled);
}

void TestMainWindowLayout::menusHoldTheirItemsInOrder() {
    // A separator is "-".
    const QStringList expected = {
        "&File: actionChooseProjectRoot - actionNewSourceFile actionNewClass "
        "actionEditSelectedSource "
        "actionDeleteSelectedSource - actionBrowseProjectRoot actionBrowseActiveDirectory - "
        "actionHandInFolder - actionRefresh - actionQuit",
        "&Edit: actionPreferences",
        "&Build: actionCompileProject actionCompileSelectedFile actionCompileDirectory - "
        "actionSetCommandLineArguments - "
        "actionRunSelectedClass actionDebugSelectedClass actionStopRunningProgram actionRunTests "
        "actionMakeJar "
        "actionJavaShell actionDeleteSelectedClass - actionMakeDocumentation actionCheckStyle",
        "&Help: actionOnlineHelp actionHomePage actionJavaApi actionEnvironmentInformation - "
        "actionAbout",
    };
    // Each menu becomes one line, its caption, a colon and the object names of its items in order,
    // so a single comparison shows a moved, missing or additional item. The expected literals are
    // joined by the compiler until a comma, so the comma after each menu is what separates the
    // lines.
    QStringList actual;
    for (QAction *menuAction : windows_->main()->menuBar()->actions()) {
        QStringList names;
        for (QAction *item : menuAction->menu()->actions()) {
            names.append(item->isSeparator() ? QStringLiteral("-") : item->objectName());
            if (item->isSeparator()) // a separator's text would be drawn beside its line
                QCOMPARE(item->text(), QString());
        }
        actual.append(menuAction->text() + ": " + names.join(u' '));
    }
    QCOMPARE(actual, expected);
    // Without a tool tip of its own, an action gives its caption with the ampersand removed, here
    // "Quit". The longer text therefore shows that one has been set.
    QCOMPARE(windows_->main()->findChild<QAction *>("actionQuit")->toolTip(),
             QStringLiteral("Quit Tamso"));
}

void TestMainWindowLayout::tabOrder() {
    const QStringList expected = {"chooseRootButton",
                                  "compileProjectButton",
                                  "browseRootButton",
                                  "projectTree",
                                  "newSourceButton",
                                  "editSourceButton",
                                  "compileSourceButton",
                                  "deleteSourceButton",
                                  "sourceList",
                                  "runClassButton",
                                  "deleteClassButton",
                                  "browseActiveDirectoryButton",
                                  "classList"};
    // Follows the focus chain once around from the root button. The chain is a ring and also links
    // widgets that take no focus, such as group boxes, so names that aren't expected are passed
    // over and only the relative order of the listed controls counts.
    QStringList actual;
    QWidget *widget = child("chooseRootButton");
    // The walk starts and ends at the same widget, so the test has to come after the first step; a
    // loop testing first would never run.
    do {
        if (expected.contains(widget->objectName()))
            actual.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != child("chooseRootButton"));
    QCOMPARE(actual, expected);
}

// The windows must exist as soon as the fixture has built them, but stay out of sight until they
// are asked for.
void TestMainWindowLayout::otherWindowsExistHidden() {
    QCOMPARE(windows_->about()->windowTitle(), QStringLiteral("About Tamso"));
    QCOMPARE(windows_->preferences()->windowTitle(), QStringLiteral("Preferences"));
    QCOMPARE(windows_->output()->windowTitle(), QStringLiteral("Compiler output"));
    QCOMPARE(windows_->output()->size(), QSize(600, 250));
    QVERIFY(!windows_->about()->isVisible());
    QVERIFY(!windows_->preferences()->isVisible());
    QVERIFY(!windows_->output()->isVisible());
}

void TestMainWindowLayout::closingAWindowOnlyHidesIt_data() {
    QTest::addColumn<QString>("window");
    // Kept as a plain number and turned back into a StandardButton in the test. Preferences has
    // Cancel as its harmless way out, the other two have Close.
    QTest::addColumn<int>("button"); // QDialogButtonBox::StandardButton
    QTest::newRow("About") << "about" << int(QDialogButtonBox::Close);
    QTest::newRow("preferences") << "preferences" << int(QDialogButtonBox::Cancel);
    QTest::newRow("compiler output") << "output" << int(QDialogButtonBox::Close);
}

// Closed by its button or by the window manager, a window is hidden and kept for the next use.
void TestMainWindowLayout::closingAWindowOnlyHidesIt() {
    QFETCH(QString, window);
    QFETCH(int, button);
    // Asks the fixture anew on each call, so that the last check can compare the window it owns
    // then with the one that was first shown. A name other than about or output gives the
    // preferences.
    const auto owned = [&]() -> QWidget * {
        if (window == "about")
            return windows_->about();
        // Both branches of the conditional need one common type; the cast makes it QWidget, since
        // neither window class converts to the other.
        return window == "output" ? static_cast<QWidget *>(windows_->output())
                                  : windows_->preferences();
    };
    // A QPointer turns null when its object is deleted, which lets the test look at the window
    // after closing without touching freed memory.
    const QPointer<QWidget> shown = owned();
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    shown->findChild<QDialogButtonBox *>("buttonBox")
        ->button(QDialogButtonBox::StandardButton(button))
        ->click();
    QVERIFY(!shown->isVisible());
    // Shown a second time, for two reasons: it proves that the window can be used again after its
    // button, and it gives close() a visible window to hide.
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QVERIFY(shown->close());
    // A window that deletes itself on closing does so through a deferred event. Delivering those
    // events now makes such a deletion happen before the check below; otherwise the pointer would
    // still be set and prove nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(shown);
    QVERIFY(!shown->isVisible());
    QCOMPARE(owned(), shown.data());
}

// The menu item, its shortcut and its button are one action: one enabled state governs all three.
void TestMainWindowLayout::disabledCommandsShortcutAndButtonDoNothing() {
    // Both answers must be queued before showMain(), because start-up asks for them while it runs.
    // Declining and cancelling leaves the window without a project root.
    windows_->prompter.answer(BoxAnswer::No); // the first start's question
    windows_->prompter.cancel();              // and its directory dialog
    windows_->showMain();
    windows_->main()->activateWindow();
    // Shortcuts only work in the active window, so without this wait the first key press could be
    // lost and the count below would be short.
    QVERIFY(QTest::qWaitForWindowActive(windows_->main()));
    auto *action = windows_->main()->findChild<QAction *>("actionDeleteSelectedSource");
    auto *button = windows_->main()->findChild<QToolButton *>("deleteSourceButton");
    QSignalSpy triggered(action, &QAction::triggered);
    // Sets the state directly, since without a project root the action would be disabled. The
    // button is not touched, yet it must follow.
    action->setEnabled(true);
    QVERIFY(button->isEnabled());
    QTest::keyClick(windows_->main(), Qt::Key_Delete);
    button->click();
    // One from the key and one from the button. After disabling, the same two inputs must leave
    // the count at 2.
    QCOMPARE(triggered.size(), 2);
    action->setEnabled(false);
    QVERIFY(!button->isEnabled());
    QTest::keyClick(windows_->main(), Qt::Key_Delete);
    button->click();
    QCOMPARE(triggered.size(), 2);
}

void TestMainWindowLayout::configDirectoryErrorAtCreation() {
    // The windows from init() have already been through creation, so they are dropped and built
    // again with the obstacle in place.
    windows_.reset();
    QVERIFY(QDir(folders_->config() + "/Tamso").removeRecursively());
    // A plain file now has the name the directory needs, which makes creating the directory fail
    // whatever rights the user has.
    test::writeFile(folders_->config() + "/Tamso", "in the way");
    windows_ =
        std::make_unique<test::WindowsFixture>(test::fakeToolPlaces(folders_->home() + "/tools"));
    // The error has to come from building the windows, as nothing has been shown yet. The count is
    // checked first because front() needs an entry.
    QCOMPARE(windows_->prompter.asked.size(), 1);
    const test::Asked &box = windows_->prompter.asked.front();
    QCOMPARE(box.kind, BoxKind::Error);
    QCOMPARE(box.caption, QStringLiteral("Tamso Configuration Directory Error"));
    QVERIFY(box.text.endsWith("The directory I could not create is:\r\n" + folders_->config() +
                              "/Tamso/"));
}

void TestMainWindowLayout::settingsKeptFromOneRunToTheNext() {
    const QString project = folders_->makeDirectory("java/proj");
    // The first start asks whether to choose a root and then for the directory, so the answers are
    // queued in that order.
    windows_->prompter.answer(BoxAnswer::Ok);
    windows_->prompter.answerText(project);
    windows_->showMain();
    QCOMPARE(windows_->main()->workspace().state().projectRoot, project);
    windows_->main()->close();
    const QString jdk = folders_->home() + "/tools/jvm/fake-jdk";
    // The whole file is compared byte for byte: CR LF line ends, an empty line between the groups,
    // and the JDK and the editor that nobody entered here but start-up filled in.
    QCOMPARE(test::readFile(folders_->config() + "/Tamso/settings.ini"),
             ("[windows_only]\r\njdk_path=" + jdk +
              "\r\neditor=xdg-open\r\n\r\n[general]\r\n"
              "project_root=" +
              project + "\r\n")
                 .toUtf8());

    // Assigning alone would build the second set of windows before destroying the first. The reset
    // ends the first run completely before the next one begins.
    windows_.reset();
    windows_ =
        std::make_unique<test::WindowsFixture>(test::fakeToolPlaces(folders_->home() + "/tools"));
    windows_->showMain();
    // The new fixture brings a new prompter, so the count covers the second run only: with a
    // stored root, start-up has nothing to ask.
    QCOMPARE(windows_->prompter.asked.size(), 0);
    QCOMPARE(windows_->main()->workspace().state().projectRoot, project);
    QCOMPARE(windows_->main()->workspace().state().jdkPath, jdk);
}

// The file is read back before any quit. JDK, OTHERJDK, PROJ and OTHER stand for folders below
// home; the seed's quoted JDK tells a file left alone from one written anew.
void TestMainWindowLayout::settingsWrittenWhenAKeptValueChanges_data() {
    // The action is a small script: empty for start-up alone, "preferences" with the button to
    // press, "choose" with a folder, or "tree".
    QTest::addColumn<bool>("jdkStored");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("expected"); // empty: the file as seeded

    // The seed has no JDK line here, so the new key is added at the end of its group, behind the
    // editor. In the other rows it exists already and keeps its place in front.
    QTest::newRow("a JDK found at start-up")
        << false << ""
        << "[windows_only]\r\neditor=xdg-open\r\njdk_path=JDK\r\n\r\n[general]\r\n"
           "project_root=PROJ\r\n";
    QTest::newRow("nothing found or changed at start-up") << true << ""
                                                          << "";
    QTest::newRow("OK in Preferences")
        << true << "preferences OK"
        << "[windows_only]\r\njdk_path=OTHERJDK\r\neditor=xdg-open\r\n\r\n[general]\r\n"
           "project_root=PROJ\r\n";
    QTest::newRow("Cancel in Preferences") << true << "preferences Cancel"
                                           << "";
    QTest::newRow("a root chosen with Ctrl+P")
        << true << "choose OTHER"
        << "[windows_only]\r\njdk_path=JDK\r\neditor=xdg-open\r\n\r\n[general]\r\n"
           "project_root=OTHER\r\n";
    QTest::newRow("a refused root") << true << "choose HOME"
                                    << "";
    QTest::newRow("a tree click: the active directory is not kept") << true << "tree"
                                                                    << "";
}

void TestMainWindowLayout::settingsWrittenWhenAKeptValueChanges() {
    QFETCH(bool, jdkStored);
    QFETCH(QString, action);
    QFETCH(QString, expected);
    const QString home = folders_->home();
    // The order of the replacements matters. With JDK first, OTHERJDK would turn into OTHER
    // followed by the path of the fake JDK, and the later step for OTHER would spoil it further.
    // The text is taken by value because replace() changes it in place.
    const auto place = [&](QString text) {
        return text.replace("OTHERJDK", home + "/tools/jvm/other-jdk")
            .replace("JDK", home + "/tools/jvm/fake-jdk")
            .replace("PROJ", home + "/java/proj")
            .replace("OTHER", home + "/java/other")
            .replace("HOME", home);
    };
    folders_->makeDirectory("java/proj/sub");
    folders_->makeDirectory("java/other");
    const QString file = folders_->config() + "/Tamso/settings.ini";
    // The JDK is written with spaces around the equals sign and in quotes, while the expected
    // texts have neither. Any rewrite therefore changes the bytes, even if no value changed.
    const QByteArray seed =
        place(QString("[windows_only]\r\n") + (jdkStored ? "jdk_path = \"JDK\"\r\n" : "") +
              "editor=xdg-open\r\n\r\n[general]\r\nproject_root=PROJ\r\n")
            .toUtf8();
    // The windows exist since init(), but the settings are read in showMain(), so the seed is in
    // time as long as it is written before that call.
    test::writeFile(file, seed);
    test::ScriptedPrompter &prompter = windows_->prompter;
    if (action.startsWith("preferences"))
        prompter.answerPreferences([&](PreferenceFields &fields) {
            fields.jdkDirectory = place("OTHERJDK");
            return action.endsWith("OK");
        });
    else if (action.startsWith("choose"))
        prompter.answerText(place(action.mid(7)));
    windows_->showMain();
    // Added after start-up so that its search has only the fake JDK to find, as the first row
    // expects, while the preferences can still be given a folder with a compiler in it.
    test::writeFile(home + "/tools/jvm/other-jdk/bin/javac", "#!/bin/sh\n"); // not found at start
    if (action.startsWith("preferences"))
        windows_->main()->controls()->actionPreferences->trigger();
    else if (action.startsWith("choose"))
        QTest::keyClick(windows_->main(), Qt::Key_P, Qt::ControlModifier);
    else if (action == "tree")
        windows_->main()->controls()->projectTree->setCurrentItem(
            windows_->main()->controls()->projectTree->topLevelItem(0)->child(0));
    QCOMPARE(prompter.script.size(), 0); // every scripted answer was asked for
    // With nothing expected, the file must still equal the seed byte for byte, which shows that it
    // was not written at all.
    QCOMPARE(test::readFile(file), expected.isEmpty() ? seed : place(expected).toUtf8());
}

void TestMainWindowLayout::unwritableSettingsNeverKeepTheWindowOpen() {
    // Makes settings.ini a directory with something inside. It can't be opened as a file, and
    // being filled it can't simply be replaced by one either.
    QVERIFY(QDir().mkpath(folders_->config() + "/Tamso/settings.ini/in the way"));
    windows_->showMain();
    QVERIFY(windows_->main()->close());
    QVERIFY(!windows_->main()->isVisible());
    // The failed write must also leave what stood in its way untouched.
    QVERIFY(QFileInfo(folders_->config() + "/Tamso/settings.ini/in the way").isDir());
}

// Supplies a main() with a QApplication, which the widgets need. The class with Q_OBJECT is
// declared in a source file, so its generated code has to be included at the end.
QTEST_MAIN(TestMainWindowLayout)
#include "test_main_window_layout.moc"
