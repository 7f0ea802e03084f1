// Project root, tree and file lists as the main window shows them.
#include "support/user_folders_fixture.h"
#include "support/windows_fixture.h"
#include "ui/main.h"

#include "ui_main.h"

#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

using namespace tamso;

class TestWorkspaceWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstStartAsksAtHomeAndAdoptsTheChoice();
    void cancelledFirstStartLeavesTheWindowEmpty();
    void refusedAtStartUp_data();
    void refusedAtStartUp();
    void refusedInTheDialog_data();
    void refusedInTheDialog();
    void treeNodeBecomesTheActiveDirectory();
    void refreshRebuildsTheTreeAndReturnsToTheRoot();
    void refreshWithoutARootScansNothing();

private:
    void start(const QString &storedRoot);
    QStringList treeTexts() const;
    Ui::TMainForm *ui() const { return MainForm->controls(); }
    test::ScriptedPrompter &prompter() { return windows_->prompter; }

    std::unique_ptr<test::UserFoldersFixture> folders_;
    std::unique_ptr<test::WindowsFixture> windows_;
    QString project_;
};

void TestWorkspaceWindow::init() {
    folders_ = std::make_unique<test::UserFoldersFixture>();
    project_ = folders_->makeDirectory("java/proj");
    QDir().mkpath(project_ + "/src/util");
    QDir().mkpath(project_ + "/lib");
    test::writeFile(project_ + "/Main.java");
    test::writeFile(project_ + "/Main.class");
    test::writeFile(project_ + "/src/util/Tool.java");
    windows_ =
        std::make_unique<test::WindowsFixture>(test::fakeToolPlaces(folders_->home() + "/tools"));
}

void TestWorkspaceWindow::cleanup() {
    windows_.reset();
    folders_.reset();
}

void TestWorkspaceWindow::start(const QString &storedRoot) {
    if (!storedRoot.isNull())
        test::writeFile(folders_->config() + "/Tamso/settings.ini",
                        ("[general]\r\nproject_root=" + storedRoot + "\r\n").toUtf8());
    windows_->showMain();
}

QStringList TestWorkspaceWindow::treeTexts() const {
    QStringList texts;
    for (QTreeWidgetItemIterator it(ui()->project_TreeView); *it; ++it) {
        int depth = 0;
        for (QTreeWidgetItem *p = (*it)->parent(); p; p = p->parent())
            ++depth;
        texts.append(QString(depth * 2, u' ') + (*it)->text(0) +
                     ((*it)->childCount() > 0 && !(*it)->isExpanded() ? " (closed)" : ""));
    }
    return texts;
}

void TestWorkspaceWindow::firstStartAsksAtHomeAndAdoptsTheChoice() {
    prompter().answer(BoxAnswer::Ok);
    prompter().answerText(project_);
    start(QString());
    QCOMPARE(prompter().asked.size(), 2);
    const test::Asked warning = prompter().asked[0];
    QCOMPARE(warning.kind, BoxKind::Warning);
    QCOMPARE(warning.caption, QStringLiteral("Tamso: Invalid Project Directory"));
    QCOMPARE(
        warning.text,
        QStringLiteral("The Project Directory is either not set or doesn't exist.\r\n\r\nThis is "
                       "normal if this is the first time you are running Tamso.\r\n\r\nIn the "
                       "following dialog, select or make a directory to contain\r\nyour project."));
    QCOMPARE(prompter().asked[1].what, QStringLiteral("directory"));
    QCOMPARE(prompter().asked[1].caption, QStringLiteral("Select Directory"));
    QCOMPARE(prompter().asked[1].text, folders_->home() + "/");

    QCOMPARE(MainForm->workspace().projectRoot, project_);
    QCOMPARE(MainForm->workspace().activeDirectory, project_);
    QCOMPARE(ui()->projectName_label->text(), QStringLiteral("proj"));
    QCOMPARE(ui()->projectName_label->toolTip(), "Project root: \r\n" + project_);
    QCOMPARE(MainForm->statusPanel()->text(), project_);
    QCOMPARE(MainForm->statusBar()->toolTip(), "Active directory: \r\n" + project_);
    QCOMPARE(treeTexts(), QStringList({project_, "  lib", "  src", "    util"}));
    QCOMPARE(ui()->sources_filelistbox->list().entries(), QStringList{"Main.java"});
    QCOMPARE(ui()->compiled_filelistbox->list().entries(), QStringList{"Main.class"});
    QCOMPARE(ui()->sources_filelistbox->count(), 1);
    QCOMPARE(MainForm->directoryDialog().fileName, project_);
    QVERIFY(!ui()->openSource_menuitem->isEnabled());
    QVERIFY(!ui()->deleteCompiled_menuitem->isEnabled());
}

void TestWorkspaceWindow::cancelledFirstStartLeavesTheWindowEmpty() {
    start(project_ + "/gone");
    QCOMPARE(prompter().asked.size(), 2);
    QCOMPARE(MainForm->workspace().projectRoot, QString());
    QCOMPARE(ui()->projectName_label->text(), QStringLiteral("Tamso"));
    QCOMPARE(ui()->project_TreeView->topLevelItemCount(), 0);
    QCOMPARE(ui()->sources_filelistbox->count(), 0);
    QVERIFY(MainForm->statusPanel()->text().isEmpty());
    // No active directory was adopted: the menu items stay enabled, their buttons disabled.
    QVERIFY(ui()->openSource_menuitem->isEnabled());
    QVERIFY(!ui()->editSelected_button->isEnabled());
}

void TestWorkspaceWindow::refusedAtStartUp_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("dialog");

    QTest::newRow("home") << "home"
                          << "You cannot use your home directory as a Tamso project root.\r\nIn "
                             "the following dialog, select a valid Project Directory."
                          << true;
    QTest::newRow("system root") << "/"
                                 << "You cannot use the system root as a Tamso project root.\r\nIn "
                                    "the following dialog, select a valid Project Directory."
                                 << true;
    QTest::newRow("Desktop") << "home/Desktop"
                             << "You cannot use your Desktop as a Tamso project root." << false;
    QTest::newRow("Documents") << "home/Documents"
                               << "You cannot use your Documents directory as a Tamso project root."
                               << false;
}

void TestWorkspaceWindow::refusedAtStartUp() {
    QFETCH(QString, stored);
    QFETCH(QString, text);
    QFETCH(bool, dialog);
    if (stored.startsWith("home")) {
        stored.replace(0, 4, folders_->home());
        QDir().mkpath(stored);
    }
    start(stored);
    QVERIFY(prompter().asked.size() >= 1);
    QCOMPARE(prompter().asked[0].kind, BoxKind::Error);
    QCOMPARE(prompter().asked[0].caption, QStringLiteral("Directory not allowed"));
    QCOMPARE(prompter().asked[0].text, text);
    QCOMPARE(prompter().asked.size() > 1 && prompter().asked[1].what == "directory", dialog);
    if (dialog)
        QCOMPARE(prompter().asked[1].text, QString()); // the system's default place
    QCOMPARE(MainForm->workspace().projectRoot, QString());
}

void TestWorkspaceWindow::refusedInTheDialog_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("text");
    QTest::newRow("home") << "home"
                          << "You cannot use your home directory as a Tamso project root.";
    QTest::newRow("system root") << "/"
                                 << "You cannot use the system root as a Tamso project root.";
    QTest::newRow("Desktop") << "home/Desktop"
                             << "You cannot use your Desktop as a Tamso project root.";
    QTest::newRow("Documents")
        << "home/Documents"
        << "You cannot use your Documents directory as a Tamso project root.";
}

void TestWorkspaceWindow::refusedInTheDialog() {
    QFETCH(QString, choice);
    QFETCH(QString, text);
    choice.replace(QRegularExpression("^home"), folders_->home());
    start(project_);
    prompter().answerText(choice);
    ui()->setRoot_menuitem->trigger();
    QCOMPARE(prompter().asked.size(), 2);
    QCOMPARE(prompter().asked[0].text, project_); // the dialog opens at the current root
    QCOMPARE(prompter().asked[1].caption, QStringLiteral("Directory not allowed"));
    QCOMPARE(prompter().asked[1].text, text);
    QCOMPARE(MainForm->workspace().projectRoot, project_);
    QCOMPARE(ui()->projectName_label->text(), QStringLiteral("proj"));
}

void TestWorkspaceWindow::treeNodeBecomesTheActiveDirectory() {
    start(project_);
    QTreeWidgetItem *src = ui()->project_TreeView->topLevelItem(0)->child(1);
    QTreeWidgetItem *util = src->child(0);
    const QRect place = ui()->project_TreeView->visualItemRect(util);
    QTest::mouseClick(ui()->project_TreeView->viewport(), Qt::LeftButton, {}, place.center());
    QCOMPARE(ui()->project_TreeView->currentItem(), util);
    const QString dir = project_ + "/src/util";
    QCOMPARE(MainForm->workspace().activeDirectory, dir);
    QCOMPARE(MainForm->statusPanel()->text(), dir);
    QCOMPARE(MainForm->statusBar()->toolTip(), "Active directory: \r\n" + dir);
    QCOMPARE(ui()->sources_filelistbox->list().entries(), QStringList{"Tool.java"});
    QCOMPARE(ui()->compiled_filelistbox->count(), 0);
    QCOMPARE(MainForm->workspace().projectRoot, project_);
    QCOMPARE(ui()->projectName_label->text(), QStringLiteral("proj"));
    QCOMPARE(MainForm->directoryDialog().fileName, project_);
}

void TestWorkspaceWindow::refreshRebuildsTheTreeAndReturnsToTheRoot() {
    start(project_);
    ui()->project_TreeView->setCurrentItem(ui()->project_TreeView->topLevelItem(0)->child(0));
    QCOMPARE(MainForm->workspace().activeDirectory, project_ + "/lib");
    QDir().mkpath(project_ + "/added");
    ui()->refresh_menuitem->trigger();
    QCOMPARE(MainForm->workspace().activeDirectory, project_);
    QCOMPARE(treeTexts(), QStringList({project_, "  added", "  lib", "  src", "    util"}));
    QVERIFY(ui()->project_TreeView->selectedItems().isEmpty());
}

void TestWorkspaceWindow::refreshWithoutARootScansNothing() {
    start(project_ + "/gone");
    const int asked = prompter().asked.size();
    ui()->refresh_menuitem->trigger();
    QCOMPARE(prompter().asked.size(), asked);
    QCOMPARE(ui()->project_TreeView->topLevelItemCount(), 0);
    QCOMPARE(MainForm->workspace().activeDirectory, QString());
}

QTEST_MAIN(TestWorkspaceWindow)
#include "test_workspace_window.moc"
