// The main window and the other three windows as start-up creates them.
#include "support/user_folders_fixture.h"
#include "support/windows_fixture.h"
#include "ui/UAboutForm.h"
#include "ui/UCompilerResultsForm.h"
#include "ui/UPreferencesForm_Win.h"
#include "ui/main.h"

#include "ui_main.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

using namespace tamso;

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
    void closingAWindowOnlyHidesIt();
    void disabledItemsShortcutDoesNothing();
    void configDirectoryErrorAtCreation();
    void settingsKeptFromOneRunToTheNext();
    void settingsWrittenWhenAKeptValueChanges_data();
    void settingsWrittenWhenAKeptValueChanges();
    void unwritableSettingsNeverKeepTheWindowOpen();

private:
    QWidget *child(const char *name) const;
    std::unique_ptr<test::UserFoldersFixture> folders_;
    std::unique_ptr<test::WindowsFixture> windows_;
};

void TestMainWindowLayout::init() {
    folders_ = std::make_unique<test::UserFoldersFixture>();
    windows_ =
        std::make_unique<test::WindowsFixture>(test::fakeToolPlaces(folders_->home() + "/tools"));
}

void TestMainWindowLayout::cleanup() {
    windows_.reset();
    folders_.reset();
}

QWidget *TestMainWindowLayout::child(const char *name) const {
    return MainForm->findChild<QWidget *>(QString::fromLatin1(name));
}

void TestMainWindowLayout::window() {
    QCOMPARE(MainForm->objectName(), QStringLiteral("MainForm"));
    QCOMPARE(MainForm->windowTitle(), QStringLiteral("Tamso"));
    QCOMPARE(MainForm->minimumSize(), QSize(600, 500));
    QCOMPARE(MainForm->maximumSize(), QSize(600, 500));
    QVERIFY(!MainForm->isVisible());
    auto *label = qobject_cast<QLabel *>(child("projectName_label"));
    QCOMPARE(label->text(), QStringLiteral("Tamso"));
    QVERIFY(label->font().bold());
    QCOMPARE(label->x(), 8 + 40 + 6);
    QCOMPARE(label->y() + label->height() / 2, 8 + 20);
    QStatusBar *bar = MainForm->statusBar();
    QCOMPARE(bar->objectName(), QStringLiteral("statusBarMain"));
    QCOMPARE(bar->findChildren<QLabel *>().size(), 1);
    QVERIFY(MainForm->statusPanel()->text().isEmpty());
    auto *tree = qobject_cast<QTreeWidget *>(child("project_TreeView"));
    QCOMPARE(tree->topLevelItemCount(), 0);
    QVERIFY(!tree->expandsOnDoubleClick());
    QCOMPARE(tree->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(!MainForm->doubleClickGuard().isActive());
    QCOMPARE(MainForm->doubleClickGuard().interval(), 100);
    QCOMPARE(MainForm->directoryDialog().title, QStringLiteral("Select Directory"));
    QVERIFY(MainForm->workspace().commandLineArgs.isEmpty());
    QCOMPARE(MainForm->controls()->sources_filelistbox->list().mask(),
             QStringLiteral("*.java; *.JAVA; *.txt; *.TXT; *.html; *.HTML; *.htm; *.HTM; "));
    QCOMPARE(MainForm->controls()->compiled_filelistbox->list().mask(), QStringLiteral("*.class"));
    QCOMPARE(MainForm->controls()->sources_filelistbox->count(), 0);
}

// The status bar acts on a click: it shows the hand, set once the window has been painted.
void TestMainWindowLayout::statusBarShowsTheHandOnceShown() {
    windows_->showMain();
    QTRY_COMPARE(MainForm->statusBar()->cursor().shape(), Qt::PointingHandCursor);
}

// Positions inside a group box are given within its client area; enabled as a window without a
// project root has them.
void TestMainWindowLayout::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("iconSize"); // 0: no image

    QTest::newRow("projectRoot_button")
        << "projectRoot_button"
        << "" << QRect(8, 8, 40, 40) << "Select the root for the project" << true << 24;
    QTest::newRow("compile_button") << "compile_button"
                                    << "" << QRect(512, 8, 40, 40)
                                    << "Compile entire project from root directory" << false << 24;
    QTest::newRow("browserRoot_button")
        << "browserRoot_button"
        << "" << QRect(552, 8, 40, 40) << "Browse the root directory" << false << 24;
    QTest::newRow("projectTree_groupbox") << "projectTree_groupbox"
                                          << "" << QRect(8, 56, 200, 394) << "" << true << 0;
    QTest::newRow("file_groupbox") << "file_groupbox"
                                   << "" << QRect(216, 56, 376, 394) << "" << true << 0;
    QTest::newRow("project_TreeView")
        << "project_TreeView"
        << "projectTree_groupbox" << QRect(6, 3, 184, 368) << "" << true << 0;
    QTest::newRow("sources_label") << "sources_label"
                                   << "file_groupbox" << QRect(6, 3, 170, 16) << "" << true << 0;
    QTest::newRow("compiled_label") << "compiled_label"
                                    << "file_groupbox" << QRect(190, 3, 170, 16) << "" << true << 0;
    QTest::newRow("newFile_button")
        << "newFile_button"
        << "file_groupbox" << QRect(6, 19, 28, 28) << "Create a new source file" << false << 16;
    QTest::newRow("editSelected_button")
        << "editSelected_button"
        << "file_groupbox" << QRect(38, 19, 28, 28) << "Edit selected source file" << false << 16;
    QTest::newRow("compileSelected_button") << "compileSelected_button"
                                            << "file_groupbox" << QRect(70, 19, 28, 28)
                                            << "Compile selected source file" << false << 16;
    QTest::newRow("deleteSelectedSource_button") << "deleteSelectedSource_button"
                                                 << "file_groupbox" << QRect(102, 19, 28, 28)
                                                 << "Delete selected source file" << false << 16;
    QTest::newRow("sources_filelistbox")
        << "sources_filelistbox"
        << "file_groupbox" << QRect(6, 52, 176, 319) << "" << true << 0;
    QTest::newRow("runSelected_button")
        << "runSelected_button"
        << "file_groupbox" << QRect(190, 19, 28, 28)
        << "Execute 'main' method of the selected class" << false << 16;
    QTest::newRow("deleteSelectedClass_button") << "deleteSelectedClass_button"
                                                << "file_groupbox" << QRect(222, 19, 28, 28)
                                                << "Delete the selected class file" << false << 16;
    QTest::newRow("browseFileDir_button")
        << "browseFileDir_button"
        << "file_groupbox" << QRect(338, 19, 28, 28) << "Browse this directory" << false << 16;
    QTest::newRow("compiled_filelistbox")
        << "compiled_filelistbox"
        << "file_groupbox" << QRect(190, 52, 176, 319) << "" << true << 0;
}

void TestMainWindowLayout::controls() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, hint);
    QFETCH(bool, enabled);
    QFETCH(int, iconSize);
    QWidget *widget = MainForm->findChild<QWidget *>(name);
    QVERIFY(widget);
    QRect actual = widget->geometry();
    if (!parent.isEmpty()) {
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        actual.translate(-2, -16); // the group box's client area
    }
    QCOMPARE(actual, geometry);
    QCOMPARE(widget->toolTip(), hint);
    QCOMPARE(widget->isEnabled(), enabled);
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        QVERIFY(button->text().isEmpty());
        QVERIFY(!button->icon().isNull());
        QCOMPARE(button->iconSize(), QSize(iconSize, iconSize));
    }
}

void TestMainWindowLayout::menuItems_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<bool>("image");
    QTest::addColumn<bool>("enabled"); // without a project root

    QTest::newRow("setRoot") << "setRoot_menuitem"
                             << "Set &project root ..." << QKeySequence(Qt::CTRL | Qt::Key_P)
                             << true << true;
    QTest::newRow("newFile") << "newFile_menuitem"
                             << "&New source file ..." << QKeySequence(Qt::CTRL | Qt::Key_N) << true
                             << false;
    QTest::newRow("openSource") << "openSource_menuitem"
                                << "&Edit selected source file"
                                << QKeySequence(Qt::CTRL | Qt::Key_E) << true << false;
    QTest::newRow("deleteSource") << "deleteSource_menuitem"
                                  << "Dele&te selected source file" << QKeySequence(Qt::Key_Delete)
                                  << true << false;
    QTest::newRow("browseRoot") << "browseRoot_menuitem"
                                << "&Browse project directory" << QKeySequence() << true << false;
    QTest::newRow("browerActive") << "browerActive_menuitem"
                                  << "Browse &active directory" << QKeySequence() << true << false;
    QTest::newRow("refresh") << "refresh_menuitem"
                             << "&Refresh lists" << QKeySequence(Qt::CTRL | Qt::Key_R) << true
                             << false;
    QTest::newRow("quit") << "quit_menuitem"
                          << "&Quit" << QKeySequence(Qt::CTRL | Qt::Key_Q) << false << true;
    QTest::newRow("preferences") << "preferences_menuitem"
                                 << "&Preferences" << QKeySequence() << true << true;
    QTest::newRow("compile") << "compile_menuitem"
                             << "&Compile project from root" << QKeySequence(Qt::Key_F9) << true
                             << false;
    QTest::newRow("compileFile") << "compileFile_menuitem"
                                 << "Compile selected &file" << QKeySequence(Qt::Key_F6) << true
                                 << false;
    QTest::newRow("compileDirectory")
        << "actionCompileDirectory"
        << "Compile &directory" << QKeySequence(Qt::SHIFT | Qt::Key_F9) << true << false;
    QTest::newRow("commandArgs") << "commandArgs_menuitem"
                                 << "Set &command line arguments ..."
                                 << QKeySequence(Qt::SHIFT | Qt::Key_F7) << false << true;
    QTest::newRow("runSelected") << "runSelected_menuitem"
                                 << "&Execute selected class" << QKeySequence(Qt::Key_F7) << true
                                 << false;
    QTest::newRow("deleteCompiled")
        << "deleteCompiled_menuitem"
        << "Dele&te selected class" << QKeySequence(Qt::SHIFT | Qt::Key_Delete) << true << false;
    QTest::newRow("progamHelp") << "progamHelp_menuitem"
                                << "Online &help" << QKeySequence(Qt::Key_F1) << true << true;
    QTest::newRow("homepage") << "homepage_menuitem"
                              << "&Tamso homepage" << QKeySequence() << false << true;
    QTest::newRow("compilerInfo") << "compilerInfo_menuitem"
                                  << "Environment &information"
                                  << QKeySequence(Qt::CTRL | Qt::Key_I) << false << true;
    QTest::newRow("about") << "about_menuitem"
                           << "&About Tamso" << QKeySequence() << true << true;
}

void TestMainWindowLayout::menuItems() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QFETCH(bool, image);
    QFETCH(bool, enabled);
    auto *action = MainForm->findChild<QAction *>(name);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), shortcut);
    QCOMPARE(!action->icon().isNull(), image);
    QCOMPARE(action->isEnabled(), enabled);
    QVERIFY(!QApplication::testAttribute(Qt::AA_DontShowIconsInMenus));
}

void TestMainWindowLayout::menusHoldTheirItemsInOrder() {
    const QStringList expected = {
        "&File: setRoot_menuitem MenuItem1 newFile_menuitem openSource_menuitem "
        "deleteSource_menuitem "
        "MenuItem3 browseRoot_menuitem browerActive_menuitem MenuItem2 refresh_menuitem MenuItem6 "
        "quit_menuitem",
        "&Edit: preferences_menuitem",
        "&Build: compile_menuitem compileFile_menuitem actionCompileDirectory MenuItem5 "
        "commandArgs_menuitem MenuItem7 runSelected_menuitem actionStopRunningProgram "
        "deleteCompiled_menuitem",
        "&Help: progamHelp_menuitem homepage_menuitem compilerInfo_menuitem MenuItem4 "
        "about_menuitem",
    };
    QStringList actual;
    for (QAction *menuAction : MainForm->menuBar()->actions()) {
        QStringList names;
        for (QAction *item : menuAction->menu()->actions()) {
            names.append(item->objectName());
            QCOMPARE(item->isSeparator(), item->objectName().startsWith("MenuItem"));
            if (item->isSeparator()) // a separator's text would be drawn beside its line
                QCOMPARE(item->text(), QString());
        }
        actual.append(menuAction->text() + ": " + names.join(u' '));
    }
    QCOMPARE(actual, expected);
    QCOMPARE(MainForm->findChild<QAction *>("quit_menuitem")->toolTip(),
             QStringLiteral("Quit Tamso"));
}

void TestMainWindowLayout::tabOrder() {
    const QStringList expected = {"projectRoot_button",
                                  "compile_button",
                                  "browserRoot_button",
                                  "project_TreeView",
                                  "newFile_button",
                                  "editSelected_button",
                                  "compileSelected_button",
                                  "deleteSelectedSource_button",
                                  "sources_filelistbox",
                                  "runSelected_button",
                                  "deleteSelectedClass_button",
                                  "browseFileDir_button",
                                  "compiled_filelistbox"};
    QStringList actual;
    QWidget *widget = child("projectRoot_button");
    do {
        if (expected.contains(widget->objectName()))
            actual.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != child("projectRoot_button"));
    QCOMPARE(actual, expected);
}

void TestMainWindowLayout::otherWindowsExistHidden() {
    QCOMPARE(AboutForm->windowTitle(), QStringLiteral("About Tamso"));
    QCOMPARE(PreferencesForm->windowTitle(), QStringLiteral("Preferences"));
    QCOMPARE(CompilerResultsForm->windowTitle(), QStringLiteral("Compiler output"));
    QCOMPARE(CompilerResultsForm->size(), QSize(600, 250));
    QVERIFY(!AboutForm->isVisible());
    QVERIFY(!PreferencesForm->isVisible());
    QVERIFY(!CompilerResultsForm->isVisible());
}

void TestMainWindowLayout::closingAWindowOnlyHidesIt() {
    CompilerResultsForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(CompilerResultsForm));
    CompilerResultsForm->findChild<QDialogButtonBox *>("ButtonPanelMain")
        ->button(QDialogButtonBox::Close)
        ->click();
    QVERIFY(!CompilerResultsForm->isVisible());
    QVERIFY(CompilerResultsForm->close());
    QVERIFY(CompilerResultsForm);
}

void TestMainWindowLayout::disabledItemsShortcutDoesNothing() {
    windows_->prompter.answer(BoxAnswer::No); // the first start's question
    windows_->prompter.cancel();              // and its directory dialog
    windows_->showMain();
    MainForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(MainForm));
    auto *action = MainForm->findChild<QAction *>("deleteSource_menuitem");
    QSignalSpy triggered(action, &QAction::triggered);
    QTest::keyClick(MainForm, Qt::Key_Delete);
    QCOMPARE(triggered.size(), 0);
    action->setEnabled(true);
    QTest::keyClick(MainForm, Qt::Key_Delete);
    QCOMPARE(triggered.size(), 1);
}

void TestMainWindowLayout::configDirectoryErrorAtCreation() {
    windows_.reset();
    QVERIFY(QDir(folders_->config() + "/Tamso").removeRecursively());
    test::writeFile(folders_->config() + "/Tamso", "in the way");
    windows_ =
        std::make_unique<test::WindowsFixture>(test::fakeToolPlaces(folders_->home() + "/tools"));
    QCOMPARE(windows_->prompter.asked.size(), 1);
    const test::Asked &box = windows_->prompter.asked.front();
    QCOMPARE(box.kind, BoxKind::Error);
    QCOMPARE(box.caption, QStringLiteral("Tamso Configuration Directory Error"));
    QVERIFY(box.text.endsWith("The directory I could not create is:\r\n" + folders_->config() +
                              "/Tamso/"));
}

void TestMainWindowLayout::settingsKeptFromOneRunToTheNext() {
    const QString project = folders_->makeDirectory("java/proj");
    windows_->prompter.answer(BoxAnswer::Ok);
    windows_->prompter.answerText(project);
    windows_->showMain();
    QCOMPARE(MainForm->workspace().projectRoot, project);
    MainForm->close();
    const QString jdk = folders_->home() + "/tools/jvm/fake-jdk";
    QCOMPARE(test::readFile(folders_->config() + "/Tamso/settings.ini"),
             ("[windows_only]\r\njdk_path=" + jdk +
              "\r\neditor=xdg-open\r\n\r\n[general]\r\n"
              "project_root=" +
              project + "\r\n")
                 .toUtf8());

    windows_.reset();
    windows_ =
        std::make_unique<test::WindowsFixture>(test::fakeToolPlaces(folders_->home() + "/tools"));
    windows_->showMain();
    QCOMPARE(windows_->prompter.asked.size(), 0);
    QCOMPARE(MainForm->workspace().projectRoot, project);
    QCOMPARE(MainForm->workspace().jdkPath, jdk);
}

// The file is read back before any quit. JDK, OTHERJDK, PROJ and OTHER stand for folders below
// home; the seed's quoted JDK tells a file left alone from one written anew.
void TestMainWindowLayout::settingsWrittenWhenAKeptValueChanges_data() {
    QTest::addColumn<bool>("jdkStored");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("expected"); // empty: the file as seeded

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
    const QByteArray seed =
        place(QString("[windows_only]\r\n") + (jdkStored ? "jdk_path = \"JDK\"\r\n" : "") +
              "editor=xdg-open\r\n\r\n[general]\r\nproject_root=PROJ\r\n")
            .toUtf8();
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
    test::writeFile(home + "/tools/jvm/other-jdk/bin/javac", "#!/bin/sh\n"); // not found at start
    if (action.startsWith("preferences"))
        MainForm->controls()->preferences_menuitem->trigger();
    else if (action.startsWith("choose"))
        QTest::keyClick(MainForm, Qt::Key_P, Qt::ControlModifier);
    else if (action == "tree")
        MainForm->controls()->project_TreeView->setCurrentItem(
            MainForm->controls()->project_TreeView->topLevelItem(0)->child(0));
    QCOMPARE(prompter.script.size(), 0); // every scripted answer was asked for
    QCOMPARE(test::readFile(file), expected.isEmpty() ? seed : place(expected).toUtf8());
}

void TestMainWindowLayout::unwritableSettingsNeverKeepTheWindowOpen() {
    QVERIFY(QDir().mkpath(folders_->config() + "/Tamso/settings.ini/in the way"));
    windows_->showMain();
    QVERIFY(MainForm->close());
    QVERIFY(!MainForm->isVisible());
    QVERIFY(QFileInfo(folders_->config() + "/Tamso/settings.ini/in the way").isDir());
}

QTEST_MAIN(TestMainWindowLayout)
#include "test_main_window_layout.moc"
