// Project root, tree and file lists as the main window shows them.
#include "support/drawn_text.h"
#include "support/user_folders_fixture.h"
#include "support/windows_fixture.h"
#include "ui/file_list_box.h"
#include "ui/mainwindow.h"
#include "ui/project_tree_view.h"
#include "workspace/file_mask.h"

#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tamso;

using test::drawnText;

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
    void storedRootThatIsNotUtf8IsKeptUntilAnotherIsChosen_data();
    void storedRootThatIsNotUtf8IsKeptUntilAnotherIsChosen();
    void treeNodeBecomesTheActiveDirectory();
    void refreshRebuildsTheTreeAndReturnsToTheRoot();
    void refreshWithoutARootScansNothing();
    void clickBesideTheNodesKeepsTheActiveDirectory();
    void onlyTheLeftButtonActs_data();
    void onlyTheLeftButtonActs();
    void namesThatAreNotUtf8AreNeverActedOn_data();
    void namesThatAreNotUtf8AreNeverActedOn();
    void deletingTheLookAlikeDeletesOnlyIt();
    void directoryThatIsNotUtf8IsGreyed();
    void runnableClassesAreMarkedLater();
    void namesAreNeverMarkup_data();
    void namesAreNeverMarkup();
    void treeScrollsSideways_data();
    void treeScrollsSideways();

private:
    void start(const QString &storedRoot);
    void makeRaw(const QByteArray &relative, bool directory = false);
    void clickRow(FileListBox *list, int row, Qt::MouseButton button = Qt::LeftButton);
    QStringList treeTexts() const;
    Ui::MainWindow *ui() const { return windows_->main()->controls(); }
    test::ScriptedPrompter &prompter() { return windows_->prompter; }

    std::unique_ptr<test::UserFoldersFixture> folders_;
    std::unique_ptr<test::WindowsFixture> windows_;
    QString project_;
    QByteArrayList raw_; // made with bytes Qt cannot name, so removed by hand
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
    for (auto it = raw_.rbegin(); it != raw_.rend(); ++it)
        if (::unlink(it->constData()) != 0)
            ::rmdir(it->constData());
    raw_.clear();
    windows_.reset();
    folders_.reset();
}

void TestWorkspaceWindow::start(const QString &storedRoot) {
    if (!storedRoot.isNull())
        test::writeFile(folders_->config() + "/Tamso/settings.ini",
                        ("[general]\r\nproject_root=" + storedRoot + "\r\n").toUtf8());
    windows_->showMain();
}

void TestWorkspaceWindow::makeRaw(const QByteArray &relative, bool directory) {
    const QByteArray path = QFile::encodeName(project_) + '/' + relative;
    raw_.append(path);
    if (directory)
        QVERIFY(::mkdir(path.constData(), 0755) == 0);
    else
        QVERIFY(::close(::open(path.constData(), O_CREAT | O_WRONLY, 0644)) == 0);
}

void TestWorkspaceWindow::clickRow(FileListBox *list, int row, Qt::MouseButton button) {
    QTest::mouseClick(list->viewport(), button, {}, list->visualItemRect(list->item(row)).center());
}

QStringList TestWorkspaceWindow::treeTexts() const {
    QStringList texts;
    for (QTreeWidgetItemIterator it(ui()->projectTree); *it; ++it) {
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

    QCOMPARE(windows_->main()->workspace().state().projectRoot, project_);
    QCOMPARE(windows_->main()->workspace().state().activeDirectory, project_);
    QCOMPARE(ui()->projectNameLabel->text(), QStringLiteral("proj"));
    QCOMPARE(drawnText(ui()->projectNameLabel->toolTip()), "Project root: \n" + project_);
    QCOMPARE(windows_->main()->statusPanel()->text(), project_);
    QCOMPARE(drawnText(windows_->main()->statusBar()->toolTip()),
             "Active directory: \n" + project_);
    QCOMPARE(treeTexts(), QStringList({project_, "  lib", "  src", "    util"}));
    QCOMPARE(ui()->sourceList->list().entries(), QStringList{"Main.java"});
    QCOMPARE(ui()->classList->list().entries(), QStringList{"Main.class"});
    QCOMPARE(ui()->sourceList->count(), 1);
    QCOMPARE(windows_->main()->workspace().directoryDialog().fileName, project_);
    QVERIFY(!ui()->actionEditSelectedSource->isEnabled());
    QVERIFY(!ui()->actionDeleteSelectedClass->isEnabled());
}

void TestWorkspaceWindow::cancelledFirstStartLeavesTheWindowEmpty() {
    start(project_ + "/gone");
    QCOMPARE(prompter().asked.size(), 2);
    QCOMPARE(windows_->main()->workspace().state().projectRoot, QString());
    QCOMPARE(ui()->projectNameLabel->text(), QStringLiteral("Tamso"));
    QCOMPARE(ui()->projectTree->topLevelItemCount(), 0);
    QCOMPARE(ui()->sourceList->count(), 0);
    QVERIFY(windows_->main()->statusPanel()->text().isEmpty());
    // No list shows a selection: the selection commands are off, menu items and buttons alike.
    for (QAction *action : {ui()->actionEditSelectedSource, ui()->actionDeleteSelectedClass})
        QVERIFY(!action->isEnabled());
    QVERIFY(!ui()->editSourceButton->isEnabled());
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
    QCOMPARE(windows_->main()->workspace().state().projectRoot, QString());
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
    QTest::newRow("a name holding LF")
        << "home/java/a\nb"
        << "A folder whose name holds a line break cannot be a Tamso project root.";
    QTest::newRow("a name holding CR before a section line")
        << "home/java/a\r[windows_only]"
        << "A folder whose name holds a line break cannot be a Tamso project root.";
}

void TestWorkspaceWindow::refusedInTheDialog() {
    QFETCH(QString, choice);
    QFETCH(QString, text);
    choice.replace(QRegularExpression("^home"), folders_->home());
    QDir().mkpath(choice);
    start(project_);
    prompter().answerText(choice);
    ui()->actionChooseProjectRoot->trigger();
    QCOMPARE(prompter().asked.size(), 2);
    QCOMPARE(prompter().asked[0].text, project_); // the dialog opens at the current root
    QCOMPARE(prompter().asked[1].caption, QStringLiteral("Directory not allowed"));
    QCOMPARE(prompter().asked[1].text, text);
    QCOMPARE(windows_->main()->workspace().state().projectRoot, project_);
    QCOMPARE(ui()->projectNameLabel->text(), QStringLiteral("proj"));
    const QByteArray kept = test::readFile(folders_->config() + "/Tamso/settings.ini");
    QVERIFY2(kept.contains("\nproject_root=" + project_.toUtf8() + "\r\n"), kept);
    QVERIFY2(!kept.contains("java/a"), kept);
}

// A folder whose name has a Latin-1 byte: the box says why it is not opened, and the stored bytes
// stay until the user adopts another root.
void TestWorkspaceWindow::storedRootThatIsNotUtf8IsKeptUntilAnotherIsChosen_data() {
    QTest::addColumn<bool>("choose");
    QTest::newRow("dialog cancelled") << false;
    QTest::newRow("another root chosen") << true;
}

void TestWorkspaceWindow::storedRootThatIsNotUtf8IsKeptUntilAnotherIsChosen() {
    QFETCH(bool, choose);
    makeRaw("caf\xe9", true);
    const QByteArray stored = QFile::encodeName(project_) + "/caf\xe9";
    const QByteArray seed = "[general]\r\nproject_root=" + stored + "\r\n";
    const QString file = folders_->config() + "/Tamso/settings.ini";
    test::writeFile(file, seed);
    prompter().answer(BoxAnswer::Ok);
    if (choose)
        prompter().answerText(project_);
    else
        prompter().cancel();
    start(QString());
    QCOMPARE(prompter().asked.size(), 2);
    QCOMPARE(prompter().asked[0].kind, BoxKind::Warning);
    QCOMPARE(prompter().asked[0].caption, QStringLiteral("Tamso: Invalid Project Directory"));
    QCOMPARE(prompter().asked[0].text,
             "The project directory's name is not valid UTF-8: " + project_ + "/caf\\xE9");
    QCOMPARE(prompter().asked[1].what, QStringLiteral("directory"));
    QCOMPARE(prompter().asked[1].text, folders_->home() + "/");
    QCOMPARE(windows_->main()->workspace().state().projectRoot, choose ? project_ : QString());
    windows_->main()->close();
    const QByteArray kept = test::readFile(file);
    QVERIFY2(kept.contains("project_root=" + (choose ? project_.toUtf8() : stored) + "\r\n"), kept);
}

void TestWorkspaceWindow::treeNodeBecomesTheActiveDirectory() {
    start(project_);
    QTreeWidgetItem *src = ui()->projectTree->topLevelItem(0)->child(1);
    QTreeWidgetItem *util = src->child(0);
    QTest::mouseClick(ui()->projectTree->viewport(), Qt::LeftButton, {},
                      test::nodePoint(ui()->projectTree, util));
    QCOMPARE(ui()->projectTree->currentItem(), util);
    const QString dir = project_ + "/src/util";
    QCOMPARE(windows_->main()->workspace().state().activeDirectory, dir);
    QCOMPARE(windows_->main()->statusPanel()->text(), dir);
    QCOMPARE(drawnText(windows_->main()->statusBar()->toolTip()), "Active directory: \n" + dir);
    QCOMPARE(ui()->sourceList->list().entries(), QStringList{"Tool.java"});
    QCOMPARE(ui()->classList->count(), 0);
    QCOMPARE(windows_->main()->workspace().state().projectRoot, project_);
    QCOMPARE(ui()->projectNameLabel->text(), QStringLiteral("proj"));
    QCOMPARE(windows_->main()->workspace().directoryDialog().fileName, project_);
}

void TestWorkspaceWindow::refreshRebuildsTheTreeAndReturnsToTheRoot() {
    start(project_);
    ui()->projectTree->setCurrentItem(ui()->projectTree->topLevelItem(0)->child(0));
    QCOMPARE(windows_->main()->workspace().state().activeDirectory, project_ + "/lib");
    QDir().mkpath(project_ + "/added");
    ui()->actionRefresh->trigger();
    QCOMPARE(windows_->main()->workspace().state().activeDirectory, project_);
    QCOMPARE(treeTexts(), QStringList({project_, "  added", "  lib", "  src", "    util"}));
    QVERIFY(ui()->projectTree->selectedItems().isEmpty());
}

void TestWorkspaceWindow::refreshWithoutARootScansNothing() {
    start(project_ + "/gone");
    const int asked = prompter().asked.size();
    ui()->actionRefresh->trigger();
    QCOMPARE(prompter().asked.size(), asked);
    QCOMPARE(ui()->projectTree->topLevelItemCount(), 0);
    QCOMPARE(windows_->main()->workspace().state().activeDirectory, QString());
}

void TestWorkspaceWindow::clickBesideTheNodesKeepsTheActiveDirectory() {
    start(project_);
    QTreeWidget *tree = ui()->projectTree;
    QTreeWidgetItem *util = tree->topLevelItem(0)->child(1)->child(0);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, test::nodePoint(tree, util));
    test::writeFile(project_ + "/src/util/Added.java");
    const QPoint beside(tree->viewport()->width() / 2, tree->viewport()->height() - 4);
    QVERIFY(!tree->itemAt(beside));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, beside);
    QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem *>{util});
    QCOMPARE(windows_->main()->workspace().state().activeDirectory, project_ + "/src/util");
    // The click still re-reads the lists.
    QCOMPARE(ui()->sourceList->list().entries(), QStringList({"Added.java", "Tool.java"}));
    // A double-click there browses the active directory (with a file manager that only logs).
    test::writeFile(folders_->home() + "/bin/xdg-open",
                    ("#!/bin/sh\necho \"$1\" >> '" + folders_->home() + "/opened'\n").toUtf8());
    QFile::setPermissions(folders_->home() + "/bin/xdg-open",
                          QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(folders_->home() + "/bin:") + path);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, beside);
    qputenv("PATH", path);
    QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem *>{util});
    QTRY_COMPARE(test::readFile(folders_->home() + "/opened"), project_.toUtf8() + "/src/util\n");
}

void TestWorkspaceWindow::onlyTheLeftButtonActs_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TestWorkspaceWindow::onlyTheLeftButtonActs() {
    QFETCH(Qt::MouseButton, button);
    start(project_);
    const int asked = prompter().asked.size();
    QTreeWidget *tree = ui()->projectTree;
    test::writeFile(project_ + "/Added.java");
    QTest::mouseClick(tree->viewport(), button, {},
                      test::nodePoint(tree, tree->topLevelItem(0)->child(0)));
    QVERIFY(tree->selectedItems().isEmpty());
    QCOMPARE(windows_->main()->workspace().state().activeDirectory, project_);
    QCOMPARE(ui()->sourceList->list().entries(), QStringList{"Main.java"}); // not re-read
    QTest::mouseDClick(tree->viewport(), button, {}, test::nodePoint(tree, tree->topLevelItem(0)));
    clickRow(ui()->sourceList, 0, button);
    QTest::mouseDClick(ui()->sourceList->viewport(), button, {},
                       ui()->sourceList->visualItemRect(ui()->sourceList->item(0)).center());
    QCOMPARE(ui()->sourceList->list().selection(), -1);
    QVERIFY(!ui()->editSourceButton->isEnabled());
    QTest::mouseClick(ui()->projectNameLabel, button);
    QCOMPARE(prompter().asked.size(), asked); // no dialog, no editor, no box
}

void TestWorkspaceWindow::namesThatAreNotUtf8AreNeverActedOn_data() {
    QTest::addColumn<bool>("classes");
    QTest::addColumn<QString>("control");
    QTest::newRow("edit") << false << "editSourceButton";
    QTest::newRow("compile") << false << "compileSourceButton";
    QTest::newRow("delete source") << false << "deleteSourceButton";
    QTest::newRow("Enter on a source") << false << "Enter";
    QTest::newRow("run") << true << "runClassButton";
    QTest::newRow("delete class") << true << "deleteClassButton";
    QTest::newRow("double-click on a class") << true << "double-click";
}

// `a\xff.java` beside `a\xef\xbf\xbd.java` (the UTF-8 of U+FFFD): the odd one is shown with
// \xFF, in italics, and every command on it is refused; nothing is asked, run or removed.
void TestWorkspaceWindow::namesThatAreNotUtf8AreNeverActedOn() {
    QFETCH(bool, classes);
    QFETCH(QString, control);
    const QByteArray extension = classes ? ".class" : ".java";
    makeRaw("a\xff" + extension);
    makeRaw("a\xef\xbf\xbd" + extension);
    start(project_);
    FileListBox *list = classes ? ui()->classList : ui()->sourceList;
    const QStringList shown = list->list().entries();
    const int odd = int(shown.indexOf("a\\xFF" + QString(extension)));
    QVERIFY(odd >= 0);
    QVERIFY(shown.contains(u"a\uFFFD"_qs + extension));
    QVERIFY(list->item(odd)->font().italic());
    QCOMPARE(list->item(odd)->toolTip(), FileListBox::inexactRowTip());
    clickRow(list, odd);
    const int asked = prompter().asked.size();
    if (control == "Enter") {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
    } else if (control == "double-click") {
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                           list->visualItemRect(list->item(odd)).center());
    } else {
        auto *button = windows_->main()->findChild<QAbstractButton *>(control);
        QVERIFY(button && button->isEnabled());
        button->click();
    }
    QCOMPARE(prompter().asked.size(), asked + 1);
    QCOMPARE(prompter().asked.last().kind, BoxKind::Error);
    QCOMPARE(prompter().asked.last().caption, QStringLiteral("File name not readable"));
    QCOMPARE(prompter().asked.last().text,
             QStringLiteral("The name of this file is not valid UTF-8, so Tamso cannot tell which "
                            "file it names.\r\nRename it in the file manager to use it."));
    for (const QByteArray &path : raw_)
        QVERIFY(::access(path.constData(), F_OK) == 0);
}

void TestWorkspaceWindow::deletingTheLookAlikeDeletesOnlyIt() {
    makeRaw("a\xff.java");
    makeRaw("a\xef\xbf\xbd.java");
    start(project_);
    FileListBox *list = ui()->sourceList;
    clickRow(list, int(list->list().entries().indexOf(u"a\uFFFD.java"_qs)));
    prompter().answer(BoxAnswer::Yes);
    ui()->deleteSourceButton->click();
    QCOMPARE(prompter().asked.last().caption, QStringLiteral("Confirm delete"));
    QVERIFY(::access(raw_[0].constData(), F_OK) == 0);
    QVERIFY(::access(raw_[1].constData(), F_OK) != 0);
    QCOMPARE(list->list().entries(), QStringList({"a\\xFF.java", "Main.java"}));
    raw_.removeLast();
}

void TestWorkspaceWindow::directoryThatIsNotUtf8IsGreyed() {
    makeRaw("odd\xff", true);
    makeRaw("odd\xff/inner", true);
    start(project_);
    QTreeWidget *tree = ui()->projectTree;
    QCOMPARE(treeTexts(), QStringList({project_, "  lib", "  odd\\xFF", "  src", "    util"}));
    QTreeWidgetItem *odd = tree->topLevelItem(0)->child(1);
    QCOMPARE(odd->flags(), Qt::NoItemFlags);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, test::nodePoint(tree, odd));
    QVERIFY(tree->selectedItems().isEmpty());
    QCOMPARE(windows_->main()->workspace().state().activeDirectory, project_);
}

// The test is asked only after the rows are shown, only for rows in view, and once per file
// until the file changes.
void TestWorkspaceWindow::runnableClassesAreMarkedLater() {
    const QString dir = folders_->makeDirectory("many");
    for (int i = 0; i < 300; ++i)
        test::writeFile(dir + QStringLiteral("/C%1.class").arg(i, 3, 10, QChar(u'0')));
    QStringList asked;
    FileListBox box;
    box.resize(176, 319);
    box.setRunnableTest([&](const QString &path) {
        asked.append(QFileInfo(path).fileName());
        return path.endsWith("1.class");
    });
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.list().setMask(classesMask());
    box.list().setDirectory(dir);
    QCOMPARE(box.count(), 300);
    QVERIFY(asked.isEmpty()); // the fill itself reads no class file
    QTRY_VERIFY(!asked.isEmpty());
    const int inView = int(asked.size());
    QVERIFY2(inView < 40, qPrintable(QString::number(inView)));
    QCOMPARE(asked.first(), QStringLiteral("C000.class"));
    QVERIFY(!box.rowMarkedRunnable(0));
    QVERIFY(box.rowMarkedRunnable(1));
    QVERIFY(!box.rowMarkedRunnable(2));
    QVERIFY(!box.rowMarkedRunnable(299)); // out of view: not asked yet

    box.list().reread(); // unchanged files: answers kept
    QTest::qWait(20);
    QCOMPARE(asked.size(), inView);
    QVERIFY(box.rowMarkedRunnable(1));

    QFile changed(dir + "/C001.class");
    QVERIFY(changed.open(QIODevice::ReadWrite));
    QVERIFY(changed.setFileTime(QDateTime::currentDateTime().addSecs(5),
                                QFileDevice::FileModificationTime));
    changed.close();
    box.list().reread();
    QTRY_COMPARE(asked.size(), inView + 1);
    QCOMPARE(asked.last(), QStringLiteral("C001.class"));

    box.scrollToBottom();
    QTRY_VERIFY(box.rowMarkedRunnable(291));
    QVERIFY(asked.contains("C299.class"));

    box.setRunnableTest({});
    QVERIFY(!box.rowMarkedRunnable(291));
}

void TestWorkspaceWindow::namesAreNeverMarkup_data() {
    QTest::addColumn<QString>("root"); // below home/java
    QTest::addColumn<QString>("sub");  // made long enough that the tree cuts it
    QTest::newRow("bold") << "<b>proj"
                          << "<u>sub";
    QTest::newRow("an entity") << "a&amp;b"
                               << "x &lt; y";
    QTest::newRow("a paragraph and two blanks") << "<p>two  blanks"
                                                << "<i>two  blanks";
}

// Every text that names a folder shows it as it is, tag-like or not.
void TestWorkspaceWindow::namesAreNeverMarkup() {
    QFETCH(QString, root);
    QFETCH(QString, sub);
    sub += QString(60, u'w');
    const QString dir = folders_->makeDirectory("java/" + root);
    QDir().mkpath(dir + "/" + sub);
    start(dir);
    QCOMPARE(windows_->main()->workspace().state().projectRoot, dir);
    QCOMPARE(drawnText(ui()->projectNameLabel), root);
    QCOMPARE(drawnText(ui()->projectNameLabel->toolTip()), "Project root: \n" + dir);
    QTreeWidget *tree = ui()->projectTree;
    QTreeWidgetItem *node = tree->topLevelItem(0)->child(0);
    const QPoint place = test::nodePoint(tree, node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, place);
    QCOMPARE(drawnText(windows_->main()->statusPanel()), dir + "/" + sub);
    QCOMPARE(drawnText(windows_->main()->statusBar()->toolTip()),
             "Active directory: \n" + dir + "/" + sub);
    QHelpEvent tip(QEvent::ToolTip, place, tree->viewport()->mapToGlobal(place));
    QCoreApplication::sendEvent(tree->viewport(), &tip);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(drawnText(QToolTip::text()), sub);
    QToolTip::hideText();
}

// A tree of `rows` short names, then the `name` at `depth` below the last of them.
void TestWorkspaceWindow::treeScrollsSideways_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("name");
    QTest::newRow("short names after a wider tree fill the view") << 20 << 1 << "util";
    QTest::newRow("a long name") << 3 << 1 << QString(80, u'n');
    QTest::newRow("a deep name") << 3 << 30 << "util";
    QTest::newRow("a long name after 1500 rows") << 1500 << 1 << "LongName" + QString(60, u'x');
}

void TestWorkspaceWindow::treeScrollsSideways() {
    QFETCH(int, rows);
    QFETCH(int, depth);
    QFETCH(QString, name);
    start(project_);
    DirectoryNode root{QStringLiteral("/p"), {}};
    for (int i = 0; i < rows; ++i)
        root.children.push_back({QStringLiteral("p%1").arg(i, 4, 10, QChar(u'0')), {}});
    DirectoryNode *parent = &root.children.back();
    for (int level = 1; level < depth; ++level) {
        parent->children.push_back({QStringLiteral("d"), {}});
        parent = &parent->children.back();
    }
    parent->children.push_back({name, {}});
    QTreeWidget *tree = ui()->projectTree;
    showDirectoryTree(tree, root);
    QCoreApplication::processEvents();
    const int needed =
        tree->indentation() * (depth + 2) + tree->fontMetrics().horizontalAdvance(name);
    const int view = tree->viewport()->width();
    const int column = tree->columnWidth(0);
    QVERIFY2(column >= needed, qPrintable(QStringLiteral("%1 < %2").arg(column).arg(needed)));
    QVERIFY(column >= view); // the selection's bar is as wide as the view
    QCOMPARE(tree->horizontalScrollBar()->maximum(), column - view);
    if (needed > view)
        QVERIFY(tree->horizontalScrollBar()->isVisible());
    else
        QCOMPARE(column, view);
}

QTEST_MAIN(TestWorkspaceWindow)
#include "test_workspace_window.moc"
