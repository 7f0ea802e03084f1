// Project root, tree and file lists as the main window shows them.
#include "support/drawn_text.h"
#include "support/fake_program.h"
#include "support/read_only_mount.h"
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
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tamso;

// Registers the type with Qt's meta-object system, so that QTest::addColumn and QFETCH can carry a
// BoxAnswer in a table row.
Q_DECLARE_METATYPE(tamso::BoxAnswer)
using test::drawnText;

// Drives the main window from outside and checks what it leaves behind. A test scripts the answers
// for the coming boxes and dialogs, calls start() to write a settings file and show the window,
// then acts with mouse clicks, keys or triggered actions. Results are read from four places: the
// workspace state, the widgets, the prompter's list of what was asked, and the bytes of
// settings.ini. The answers must be scripted before the step that asks for them, because the boxes
// are asked while that step runs.
class TestWorkspaceWindow : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so a row starts
    // with fresh folders and a window not yet shown.
    void init();
    // Called after each row as well, also when a check in it failed.
    void cleanup();
    void firstStartOffersTheJavaFolder_data();
    void firstStartOffersTheJavaFolder();
    void firstStartAsksAtHomeAndAdoptsTheChoice();
    void cancelledStartLeavesTheWindowEmptyAndTheRootKept();
    void refusedFolderBringsTheDialogBack();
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
    void activeDirectoryGoesWithTheOtherSettings();
    void keptActiveDirectoryOpensWhenItFits_data();
    void keptActiveDirectoryOpensWhenItFits();
    void activeDirectoryAfterARootGivenForTheRun_data();
    void activeDirectoryAfterARootGivenForTheRun();
    void refusedRootGivenForTheRunGivesWayToTheKeptOne();
    void settingsThatCannotBeWrittenAreSaidOnce();
    void startUpSaysBothInTheStatusBar();
    void namesAreNeverMarkup_data();
    void namesAreNeverMarkup();
    void treeScrollsSideways_data();
    void treeScrollsSideways();

private:
    // Null and empty differ here: a null root writes no settings file, and a null active directory
    // leaves its key out.
    void start(const QString &storedRoot, const QString &storedActive = {});
    void restart();
    QByteArray settingsFile() const;
    void clickNode(QTreeWidgetItem *node);
    QString rootCommands() const;
    // Takes bytes, not a QString, and a path below project_. A directory has to be made before
    // what goes into it, because cleanup() removes the entries in reverse order.
    void makeRaw(const QByteArray &relative, bool directory = false);
    void clickRow(FileListBox *list, int row, Qt::MouseButton button = Qt::LeftButton);
    QStringList treeTexts() const;
    // Looked up anew at each call, since restart() replaces the window and pointers into the old
    // one go stale.
    Ui::MainWindow *ui() const { return windows_->main()->controls(); }
    // The prompter belongs to the windows fixture, so restart() also brings an empty list of
    // questions and drops answers not yet used.
    test::ScriptedPrompter &prompter() { return windows_->prompter; }

    // Declared before windows_, so that even without cleanup() the windows would be destroyed
    // first and the folders after them.
    std::unique_ptr<test::UserFoldersFixture> folders_;
    std::unique_ptr<test::WindowsFixture> windows_;
    QString project_;
    QByteArrayList raw_; // made with bytes Qt cannot name, so removed by hand
};

void TestWorkspaceWindow::init() {
    // The folders come first, because the project, the tool places and the settings path are all
    // derived from them.
    folders_ = std::make_unique<test::UserFoldersFixture>();
    project_ = folders_->makeDirectory("java/proj");
    // Gives the tree that the tests index by position: below the root, child(0) is lib and
    // child(1) is src, whose child(0) is util.
    QDir().mkpath(project_ + "/src/util");
    QDir().mkpath(project_ + "/lib");
    // The root holds one source and one class, util another source and lib nothing, so the entries
    // of the two lists tell which directory is shown.
    test::writeFile(project_ + "/Main.java");
    test::writeFile(project_ + "/Main.class");
    test::writeFile(project_ + "/src/util/Tool.java");
    // The window is made but not shown. Tests use this gap to write settings, script answers or
    // call openAtStart() before showMain() runs the start-up.
    windows_ =
        std::make_unique<test::WindowsFixture>(test::fakeToolPlaces(folders_->home() + "/tools"));
}

void TestWorkspaceWindow::cleanup() {
    // Goes backwards so that a directory is empty when its turn comes: "odd\xff/inner" was added
    // after "odd\xff" and is removed before it. unlink() fails on a directory, and rmdir() then
    // takes it.
    for (auto it = raw_.rbegin(); it != raw_.rend(); ++it)
        if (::unlink(it->constData()) != 0)
            ::rmdir(it->constData());
    raw_.clear();
    // The window goes while its folders still exist, then the folders.
    windows_.reset();
    folders_.reset();
}

void TestWorkspaceWindow::start(const QString &storedRoot, const QString &storedActive) {
    // Tests for null, not for empty: an empty but non-null value would write the key with nothing
    // after the equals sign.
    const QString active =
        storedActive.isNull() ? QString() : "active_directory=" + storedActive + "\r\n";
    // With the arguments "/x" and "lib" the file reads "[general]", "project_root=/x" and
    // "active_directory=lib", each line ended by CR LF. A null root skips the write and drops
    // storedActive too, which lets a test put its own settings file there first. The text passes
    // through toUtf8(), so names that are not UTF-8 cannot be seeded this way.
    if (!storedRoot.isNull())
        test::writeFile(folders_->config() + "/Tamso/settings.ini",
                        ("[general]\r\nproject_root=" + storedRoot + "\r\n" + active).toUtf8());
    // The start-up questions are asked inside this call; when it returns, the prompter already
    // holds them and the root is settled.
    windows_->showMain();
}

// Quits as Ctrl+Q does and starts again on the settings that the run left.
void TestWorkspaceWindow::restart() {
    // Closing is what writes an active directory that was clicked but not yet saved; destroying
    // the window alone is not relied on for that.
    windows_->main()->close();
    windows_.reset(); // the old windows go before the new ones take their places
    // Built on the same folders_, so the new window finds the settings file and the project as the
    // old one left them.
    windows_ =
        std::make_unique<test::WindowsFixture>(test::fakeToolPlaces(folders_->home() + "/tools"));
    windows_->showMain();
}

// Returns undecoded bytes, so that the checks can see CR LF line ends and names that are not
// UTF-8.
QByteArray TestWorkspaceWindow::settingsFile() const {
    return test::readFile(folders_->config() + "/Tamso/settings.ini");
}

// The click goes to the viewport, because item views take their mouse events there and nodePoint()
// is in its coordinates.
void TestWorkspaceWindow::clickNode(QTreeWidgetItem *node) {
    QTreeWidget *tree = ui()->projectTree;
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, test::nodePoint(tree, node));
}

// The commands that act in the root or the active directory, menu items and buttons alike:
// "enabled", "disabled" or "mixed".
QString TestWorkspaceWindow::rootCommands() const {
    // Holds eleven states, seven from actions and four from buttons.
    QList<bool> states;
    for (QAction *action :
         {ui()->actionNewSourceFile, ui()->actionBrowseProjectRoot,
          ui()->actionBrowseActiveDirectory, ui()->actionHandInFolder, ui()->actionRefresh,
          ui()->actionCompileProject, ui()->actionCompileDirectory})
        states.append(action->isEnabled());
    for (QAbstractButton *button : {ui()->newSourceButton, ui()->compileProjectButton,
                                    ui()->browseRootButton, ui()->browseActiveDirectoryButton})
        states.append(button->isEnabled());
    // No false among the states means "enabled" and no true means "disabled". Ten enabled and one
    // disabled give "mixed", which matches neither expected text, so one control out of step fails
    // the test.
    return !states.contains(false) ? "enabled" : !states.contains(true) ? "disabled" : "mixed";
}

// Uses the POSIX calls, because QFile and QDir take a QString and cannot name a file with bytes
// that are not UTF-8.
void TestWorkspaceWindow::makeRaw(const QByteArray &relative, bool directory) {
    const QByteArray path = QFile::encodeName(project_) + '/' + relative;
    // Recorded before the creation is tried, so cleanup() knows the path whatever happens next.
    raw_.append(path);
    // A failed QVERIFY marks the test as failed but returns from this helper alone; the calling
    // test goes on to its next line.
    if (directory)
        QVERIFY(::mkdir(path.constData(), 0755) == 0);
    else
        QVERIFY(::close(::open(path.constData(), O_CREAT | O_WRONLY, 0644)) == 0);
}

// visualItemRect() is in viewport coordinates, hence the click on the viewport. The row has to be
// scrolled into view for its centre to be hit.
void TestWorkspaceWindow::clickRow(FileListBox *list, int row, Qt::MouseButton button) {
    QTest::mouseClick(list->viewport(), button, {}, list->visualItemRect(list->item(row)).center());
}

// Lists the nodes from top to bottom, parents before children, including those inside collapsed
// nodes.
QStringList TestWorkspaceWindow::treeTexts() const {
    QStringList texts;
    for (QTreeWidgetItemIterator it(ui()->projectTree); *it; ++it) {
        // The depth is the number of parents: 0 for the root node, 2 for util below src, which
        // therefore appears as four blanks and "util".
        int depth = 0;
        for (QTreeWidgetItem *p = (*it)->parent(); p; p = p->parent())
            ++depth;
        // A collapsed node that has children gets " (closed)". An expected list without that mark
        // thus also checks that the whole tree is expanded.
        texts.append(QString(depth * 2, u' ') + (*it)->text(0) +
                     ((*it)->childCount() > 0 && !(*it)->isExpanded() ? " (closed)" : ""));
    }
    return texts;
}

// What is at ~/java before the first start ("none", "dir" holding proj, or "file"), the answer to
// the question, and what follows: the question's last paragraph (none: the old warning instead).
void TestWorkspaceWindow::firstStartOffersTheJavaFolder_data() {
    QTest::addColumn<QString>("there");
    QTest::addColumn<BoxAnswer>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("adopted");
    // The @ stands for the home folder. Qt Test builds the rows before init() makes the folders
    // they run on, so the test itself puts the path in.
    QTest::newRow("nothing there, Yes")
        << "none" << BoxAnswer::Yes << "Create the folder @/java for your Java work and use it?"
        << true;
    QTest::newRow("nothing there, No")
        << "none" << BoxAnswer::No << "Create the folder @/java for your Java work and use it?"
        << false;
    QTest::newRow("a folder there, Yes")
        << "dir" << BoxAnswer::Yes << "Use the folder @/java for your Java work?" << true;
    QTest::newRow("a file there") << "file" << BoxAnswer::Ok << "" << false;
}

void TestWorkspaceWindow::firstStartOffersTheJavaFolder() {
    QFETCH(QString, there);
    QFETCH(BoxAnswer, answer);
    QFETCH(QString, question);
    QFETCH(bool, adopted);
    const QString java = folders_->home() + "/java";
    // init() has already made ~/java with proj in it, so the rows "none" and "file" have to clear
    // it away first.
    if (there != "dir")
        QVERIFY(QDir(java).removeRecursively());
    if (there == "file")
        test::writeFile(java, "not a folder");
    // Answers are used in the order given: this one for the first box, the cancel for the folder
    // dialog. Where the folder is adopted no dialog comes and the cancel is left over.
    prompter().answer(answer);
    prompter().cancel(); // the folder dialog, if one comes
    start(QString());

    // value(0) gives an empty entry when nothing was asked, so the comparisons below fail with a
    // message instead of reading past the end.
    const test::Asked first = prompter().asked.value(0);
    QCOMPARE(first.caption, QStringLiteral("Tamso: Invalid Project Directory"));
    const QString opening = "The Project Directory is either not set or doesn't exist.\r\n\r\n"
                            "This is normal if this is the first time you are running Tamso."
                            "\r\n\r\n";
    if (question.isEmpty()) {
        QCOMPARE(first.kind, BoxKind::Warning);
        QCOMPARE(first.text, opening + "In the following dialog, select or make a directory to "
                                       "contain\r\nyour project.");
    } else {
        QCOMPARE(first.kind, BoxKind::Confirmation);
        QCOMPARE(first.buttons, BoxButtons::YesNo);
        QCOMPARE(first.text, opening + QString(question).replace("@", folders_->home()));
    }
    // An adopted folder takes one question. Otherwise the box is followed by the folder dialog,
    // which makes two.
    QCOMPARE(prompter().asked.size(), adopted ? 1 : 2);
    if (!adopted) {
        QCOMPARE(prompter().asked[1].what, QStringLiteral("directory"));
        QCOMPARE(prompter().asked[1].text, folders_->home() + "/");
        QCOMPARE(windows_->main()->workspace().state().projectRoot, QString());
        // The rows that get here are "none" and "file", so false is expected in both: answering No
        // makes no folder, and a file in its place is left a file.
        QCOMPARE(QFileInfo(java).isDir(), there == "dir");
        QCOMPARE(rootCommands(), QStringLiteral("disabled"));
        return;
    }
    QCOMPARE(windows_->main()->workspace().state().projectRoot, java);
    QCOMPARE(rootCommands(), QStringLiteral("enabled"));
    // The root is written as soon as it is adopted, with no close() before this check. The leading
    // line feed ties the match to the start of a line.
    QVERIFY2(settingsFile().contains("\nproject_root=" + java.toUtf8() + "\r\n"), settingsFile());
    FileListBox *sources = ui()->sourceList;
    if (there == "none") { // made with its first program, which is selected
        QCOMPARE(QDir(java).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"Hello.java"});
        QVERIFY(test::readFile(java + "/Hello.java")
                    .contains("System.out.println(\"Hello, world!\");"));
        // Checks the selection twice, in the list behind the box and in the widget's own row, as
        // the two have to agree. The commands on a source depend on it.
        QCOMPARE(sources->list().selectedFileName(), java + "/Hello.java");
        QVERIFY(sources->item(0)->isSelected());
        QVERIFY(ui()->actionEditSelectedSource->isEnabled());
        QVERIFY(ui()->compileSourceButton->isEnabled());
    } else { // used as it is: nothing added
        QCOMPARE(QDir(java).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"proj"});
        // Shows that the existing project was scanned and that the root node is labelled with its
        // full path, the nodes below it with their names.
        QCOMPARE(treeTexts(), QStringList({java, "  proj", "    lib", "    src", "      util"}));
        // -1 means that no row is selected.
        QCOMPARE(sources->list().selection(), -1);
    }
}

void TestWorkspaceWindow::firstStartAsksAtHomeAndAdoptsTheChoice() {
    // No turns down ~/java, and the text is then the folder picked in the dialog that follows.
    prompter().answer(BoxAnswer::No);
    prompter().answerText(project_);
    start(QString());
    QCOMPARE(prompter().asked.size(), 2);
    QCOMPARE(prompter().asked[0].kind, BoxKind::Confirmation);
    QCOMPARE(prompter().asked[1].what, QStringLiteral("directory"));
    QCOMPARE(prompter().asked[1].caption, QStringLiteral("Select Directory"));
    QCOMPARE(prompter().asked[1].text, folders_->home() + "/");

    // Adopting a root makes it the active directory too; the label, the status panel and both
    // tooltips follow from that.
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
    // entries() comes from the list behind the box and count() from the widget, so this checks
    // that the rows shown match the entries.
    QCOMPARE(ui()->sourceList->count(), 1);
    // The dialog keeps the adopted root as its file name, which is where it opens the next time.
    QCOMPARE(windows_->main()->workspace().directoryDialog().fileName, project_);
    // Commands on a single file stay disabled because adoption selects no row, while those that
    // need just a directory are enabled.
    QVERIFY(!ui()->actionEditSelectedSource->isEnabled());
    QVERIFY(!ui()->actionDeleteSelectedClass->isEnabled());
    QCOMPARE(rootCommands(), QStringLiteral("enabled"));
}

// A stored root that is gone (a drive not connected): the warning, the dialog cancelled, nothing
// that needs a directory can be used, and the root is still there for the next start.
void TestWorkspaceWindow::cancelledStartLeavesTheWindowEmptyAndTheRootKept() {
    // Nothing is scripted here: the box and the dialog are still recorded, and the dialog ends
    // without a choice.
    start(project_ + "/gone");
    QCOMPARE(prompter().asked.size(), 2);
    QCOMPARE(prompter().asked[0].kind, BoxKind::Warning);
    QCOMPARE(windows_->main()->workspace().state().projectRoot, QString());
    QCOMPARE(ui()->projectNameLabel->text(), QStringLiteral("Tamso"));
    QCOMPARE(ui()->projectTree->topLevelItemCount(), 0);
    QCOMPARE(ui()->sourceList->count(), 0);
    QVERIFY(windows_->main()->statusPanel()->text().isEmpty());
    // With no root there is no active directory either, so the eleven commands in rootCommands()
    // have to be off together. Choosing a root stays possible, as the way out of this state.
    QCOMPARE(rootCommands(), QStringLiteral("disabled"));
    QVERIFY(!ui()->actionEditSelectedSource->isEnabled());
    QVERIFY(!ui()->editSourceButton->isEnabled());
    QVERIFY(!ui()->actionRunSelectedClass->isEnabled());
    QVERIFY(ui()->actionChooseProjectRoot->isEnabled());
    QTest::mouseClick(windows_->main()->statusPanel(), Qt::LeftButton); // no directory to browse
    QCOMPARE(prompter().asked.size(), 2);
    // The root in use is empty at this point. Writing the settings must put back the stored path,
    // not the empty one, or a drive unplugged for one start would lose the user's project.
    windows_->main()->writeSettings();
    QVERIFY2(settingsFile().contains("\nproject_root=" + project_.toUtf8() + "/gone\r\n"),
             settingsFile());

    // The same run recovers once a folder is chosen, without a restart.
    prompter().answerText(project_);
    ui()->actionChooseProjectRoot->trigger();
    QCOMPARE(windows_->main()->workspace().state().projectRoot, project_);
    QCOMPARE(rootCommands(), QStringLiteral("enabled"));
}

// Home, then the Desktop, then a folder that may be a root: the dialog comes back after each
// refusal, at the same place.
void TestWorkspaceWindow::refusedFolderBringsTheDialogBack() {
    // Box answers and dialog choices alternate in the order in which they will be asked: warning,
    // home, refusal, Desktop, refusal, project.
    prompter().answer(BoxAnswer::Ok);
    prompter().answerText(folders_->home());
    prompter().answer(BoxAnswer::Ok);
    // makeDirectory() runs while the script is written, so the Desktop exists by the time it is
    // chosen.
    prompter().answerText(folders_->makeDirectory("Desktop"));
    prompter().answer(BoxAnswer::Ok);
    prompter().answerText(project_);
    start(project_ + "/gone");
    // Boils the record down to one line per question: the starting place for a folder dialog, the
    // caption for a box. The whole order is then compared at once.
    QStringList asked;
    for (const test::Asked &entry : prompter().asked)
        asked.append(entry.what + ": " + (entry.what == "directory" ? entry.text : entry.caption));
    const QString home = folders_->home() + "/";
    // The starting place stays at home even after the Desktop was chosen and refused, so a refused
    // choice does not move the dialog.
    QCOMPARE(asked, QStringList({"message: Tamso: Invalid Project Directory", "directory: " + home,
                                 "message: Directory not allowed", "directory: " + home,
                                 "message: Directory not allowed", "directory: " + home}));
    QCOMPARE(windows_->main()->workspace().state().projectRoot, project_);
}

void TestWorkspaceWindow::refusedAtStartUp_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("text");
    // Whether a folder dialog follows the error box. It does for the home directory and the system
    // root, whose texts announce it, and does not for the Desktop and Documents.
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
    // "home/Desktop" becomes the fixture's home followed by "/Desktop", while "/" is left alone.
    // The folder is then made, so that it is refused for what it is and not for being absent.
    if (stored.startsWith("home")) {
        stored.replace(0, 4, folders_->home());
        QDir().mkpath(stored);
    }
    start(stored);
    // Has to come before asked[0] is read, which would be out of range on an empty list.
    QVERIFY(prompter().asked.size() >= 1);
    QCOMPARE(prompter().asked[0].kind, BoxKind::Error);
    QCOMPARE(prompter().asked[0].caption, QStringLiteral("Directory not allowed"));
    QCOMPARE(prompter().asked[0].text, text);
    // One comparison for both cases: a second question that is a folder dialog where the row
    // expects it, none where it does not.
    QCOMPARE(prompter().asked.size() > 1 && prompter().asked[1].what == "directory", dialog);
    // After this refusal the dialog gets an empty starting place, unlike the home folder used
    // after an invalid stored root.
    if (dialog)
        QCOMPARE(prompter().asked[1].text, QString()); // the system's default place
    // A refused root is not used in any of the rows, whether a dialog followed or not.
    QCOMPARE(windows_->main()->workspace().state().projectRoot, QString());
}

// The texts lack the sentence about a following dialog that the start-up ones have for home and
// the system root, since here the user has just come from that dialog.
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
    // The settings file is made of lines, so a root with a line break in its name would be cut
    // there and the rest read as a line of its own.
    QTest::newRow("a name holding LF")
        << "home/java/a\nb"
        << "A folder whose name holds a line break cannot be a Tamso project root.";
    // Written out as it is, this name would put "[windows_only]" at the start of a line, where it
    // reads as the header of a section.
    QTest::newRow("a name holding CR before a section line")
        << "home/java/a\r[windows_only]"
        << "A folder whose name holds a line break cannot be a Tamso project root.";
}

void TestWorkspaceWindow::refusedInTheDialog() {
    QFETCH(QString, choice);
    QFETCH(QString, text);
    // The text "home/java/a" and what follows turns into a path below the fixture's home; "/" does
    // not match and stays the system root.
    choice.replace(QRegularExpression("^home"), folders_->home());
    // The folders with a line break in their names are really made, so the refusal is about the
    // name and not about a missing folder.
    QDir().mkpath(choice);
    start(project_);
    // Scripted after start(), because a valid stored root opens without a question.
    prompter().answerText(choice);
    ui()->actionChooseProjectRoot->trigger();
    // The dialog, the refusal, and the dialog again. No answer is left for the third, so it ends
    // as cancelled and the old root stays.
    QCOMPARE(prompter().asked.size(), 3);
    QCOMPARE(prompter().asked[0].text, project_); // the dialog opens at the current root
    QCOMPARE(prompter().asked[1].caption, QStringLiteral("Directory not allowed"));
    QCOMPARE(prompter().asked[1].text, text);
    QCOMPARE(prompter().asked[2].what, QStringLiteral("directory")); // back, then cancelled
    QCOMPARE(prompter().asked[2].text, project_);
    QCOMPARE(windows_->main()->workspace().state().projectRoot, project_);
    QCOMPARE(ui()->projectNameLabel->text(), QStringLiteral("proj"));
    const QByteArray kept = test::readFile(folders_->config() + "/Tamso/settings.ini");
    QVERIFY2(kept.contains("\nproject_root=" + project_.toUtf8() + "\r\n"), kept);
    // The path of project_ does not contain "java/a", so a match could come only from the refused
    // name, whole or cut at its line break.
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
    // In UTF-8 the byte E9 opens a sequence of three bytes. Standing alone at the end of the name
    // it makes the name invalid.
    makeRaw("caf\xe9", true);
    const QByteArray stored = QFile::encodeName(project_) + "/caf\xe9";
    const QByteArray seed = "[general]\r\nproject_root=" + stored + "\r\n";
    const QString file = folders_->config() + "/Tamso/settings.ini";
    // Written by hand, because start() would encode the text as UTF-8 and could not produce the
    // single byte.
    test::writeFile(file, seed);
    prompter().answer(BoxAnswer::Ok);
    if (choose)
        prompter().answerText(project_);
    else
        prompter().cancel();
    // A null root keeps start() from overwriting the file just written.
    start(QString());
    QCOMPARE(prompter().asked.size(), 2);
    QCOMPARE(prompter().asked[0].kind, BoxKind::Warning);
    QCOMPARE(prompter().asked[0].caption, QStringLiteral("Tamso: Invalid Project Directory"));
    // The invalid byte is spelled out as a backslash, x and its two hex digits, so the user can
    // tell which folder is meant.
    QCOMPARE(prompter().asked[0].text,
             "The project directory's name is not valid UTF-8: " + project_ + "/caf\\xE9");
    QCOMPARE(prompter().asked[1].what, QStringLiteral("directory"));
    QCOMPARE(prompter().asked[1].text, folders_->home() + "/");
    QCOMPARE(windows_->main()->workspace().state().projectRoot, choose ? project_ : QString());
    windows_->main()->close();
    const QByteArray kept = test::readFile(file);
    // After a cancel the single byte has to come back unchanged; a round trip through QString
    // would have replaced it. After a choice the new root stands there instead.
    QVERIFY2(kept.contains("project_root=" + (choose ? project_.toUtf8() : stored) + "\r\n"), kept);
}

void TestWorkspaceWindow::treeNodeBecomesTheActiveDirectory() {
    start(project_);
    // By position: child(1) of the root is src, after lib.
    QTreeWidgetItem *src = ui()->projectTree->topLevelItem(0)->child(1);
    QTreeWidgetItem *util = src->child(0);
    QTest::mouseClick(ui()->projectTree->viewport(), Qt::LeftButton, {},
                      test::nodePoint(ui()->projectTree, util));
    QCOMPARE(ui()->projectTree->currentItem(), util);
    const QString dir = project_ + "/src/util";
    QCOMPARE(windows_->main()->workspace().state().activeDirectory, dir);
    QCOMPARE(windows_->main()->statusPanel()->text(), dir);
    QCOMPARE(drawnText(windows_->main()->statusBar()->toolTip()), "Active directory: \n" + dir);
    // Both lists change to the clicked directory. util has one source and no class, so a list left
    // on the root would still show Main.
    QCOMPARE(ui()->sourceList->list().entries(), QStringList{"Tool.java"});
    QCOMPARE(ui()->classList->count(), 0);
    // A click in the tree moves the active directory alone; the root, its label and the folder
    // dialog's place stay.
    QCOMPARE(windows_->main()->workspace().state().projectRoot, project_);
    QCOMPARE(ui()->projectNameLabel->text(), QStringLiteral("proj"));
    QCOMPARE(windows_->main()->workspace().directoryDialog().fileName, project_);
}

void TestWorkspaceWindow::refreshRebuildsTheTreeAndReturnsToTheRoot() {
    start(project_);
    // No mouse here: a change of the current item is enough to change the active directory, which
    // also covers the keyboard.
    ui()->projectTree->setCurrentItem(ui()->projectTree->topLevelItem(0)->child(0));
    QCOMPARE(windows_->main()->workspace().state().activeDirectory, project_ + "/lib");
    // Made after the first scan, so it can show up only if the refresh reads the folders again.
    QDir().mkpath(project_ + "/added");
    ui()->actionRefresh->trigger();
    QCOMPARE(windows_->main()->workspace().state().activeDirectory, project_);
    QCOMPARE(treeTexts(), QStringList({project_, "  added", "  lib", "  src", "    util"}));
    // The root is active again, but its node is not selected, just as after a start.
    QVERIFY(ui()->projectTree->selectedItems().isEmpty());
}

void TestWorkspaceWindow::refreshWithoutARootScansNothing() {
    start(project_ + "/gone");
    // The start itself has asked about the missing root, so the check is that this number does not
    // grow.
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
    // Written after the first click has filled the list. It becomes visible only when something
    // reads the directory again.
    test::writeFile(project_ + "/src/util/Added.java");
    // Halfway across and four pixels above the lower edge, below the last node of this short tree.
    // The next line makes sure that no node is there, or the test would prove nothing.
    const QPoint beside(tree->viewport()->width() / 2, tree->viewport()->height() - 4);
    QVERIFY(!tree->itemAt(beside));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, beside);
    QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem *>{util});
    QCOMPARE(windows_->main()->workspace().state().activeDirectory, project_ + "/src/util");
    // The click still re-reads the lists.
    QCOMPARE(ui()->sourceList->list().entries(), QStringList({"Added.java", "Tool.java"}));
    // A double-click there browses the active directory (with a file manager that only logs).
    const test::FakeProgram xdgOpen(folders_->home() + "/bin/xdg-open");
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(folders_->home() + "/bin:") + path);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, beside);
    qputenv("PATH", path);
    QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem *>{util});
    // The program runs as a process of its own and its log comes later, hence the waiting check.
    // It has to have been called once, with the active directory as its single argument.
    QTRY_COMPARE(xdgOpen.calls(), QList<QStringList>{{project_ + "/src/util"}});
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
    // A probe: if a click with another button re-read the directory, Added.java would appear in
    // the list.
    test::writeFile(project_ + "/Added.java");
    // Aims at lib, so a click that was acted on would show both as a selection and as another
    // active directory.
    QTest::mouseClick(tree->viewport(), button, {},
                      test::nodePoint(tree, tree->topLevelItem(0)->child(0)));
    QVERIFY(tree->selectedItems().isEmpty());
    QCOMPARE(windows_->main()->workspace().state().activeDirectory, project_);
    QCOMPARE(ui()->sourceList->list().entries(), QStringList{"Main.java"}); // not re-read
    QTest::mouseDClick(tree->viewport(), button, {}, test::nodePoint(tree, tree->topLevelItem(0)));
    clickRow(ui()->sourceList, 0, button);
    QTest::mouseDClick(ui()->sourceList->viewport(), button, {},
                       ui()->sourceList->visualItemRect(ui()->sourceList->item(0)).center());
    // Neither the single nor the double click on the row may select it, so the edit button stays
    // off.
    QCOMPARE(ui()->sourceList->list().selection(), -1);
    QVERIFY(!ui()->editSourceButton->isEnabled());
    QTest::mouseClick(ui()->projectNameLabel, button);
    QCOMPARE(prompter().asked.size(), asked); // no dialog, no editor, no box
}

void TestWorkspaceWindow::namesThatAreNotUtf8AreNeverActedOn_data() {
    QTest::addColumn<bool>("classes");
    // The object name of a button, or one of the two words "Enter" and "double-click", which the
    // test turns into input on the list itself.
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
    // The byte FF does not occur in UTF-8. Qt decodes it as U+FFFD, which is what the second name
    // really holds, so the two files would look the same if names were simply decoded.
    makeRaw("a\xff" + extension);
    makeRaw("a\xef\xbf\xbd" + extension);
    start(project_);
    FileListBox *list = classes ? ui()->classList : ui()->sourceList;
    const QStringList shown = list->list().entries();
    // The row text holds a real backslash followed by "xFF", four characters in place of one byte.
    const int odd = int(shown.indexOf("a\\xFF" + QString(extension)));
    QVERIFY(odd >= 0);
    QVERIFY(shown.contains(u"a\uFFFD"_qs + extension));
    QVERIFY(list->item(odd)->font().italic());
    QCOMPARE(list->item(odd)->toolTip(), FileListBox::inexactRowTip());
    clickRow(list, odd);
    // Counted after the row was selected, so that just the command itself is measured.
    const int asked = prompter().asked.size();
    if (control == "Enter") {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
    } else if (control == "double-click") {
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                           list->visualItemRect(list->item(odd)).center());
    } else {
        auto *button = windows_->main()->findChild<QAbstractButton *>(control);
        // The button stays enabled for such a row: the refusal comes as a box that gives the
        // reason, not as a greyed button.
        QVERIFY(button && button->isEnabled());
        button->click();
    }
    QCOMPARE(prompter().asked.size(), asked + 1);
    QCOMPARE(prompter().asked.last().kind, BoxKind::Error);
    QCOMPARE(prompter().asked.last().caption, QStringLiteral("File name not readable"));
    QCOMPARE(prompter().asked.last().text,
             QStringLiteral("The name of this file is not valid UTF-8, so Tamso cannot tell which "
                            "file it names.\r\nRename it in the file manager to use it."));
    // Both files must still be there: the one selected, and the look-alike that a decoded name
    // would have hit.
    for (const QByteArray &path : raw_)
        QVERIFY(::access(path.constData(), F_OK) == 0);
}

void TestWorkspaceWindow::deletingTheLookAlikeDeletesOnlyIt() {
    // The order counts: raw_[0] is the file with the invalid byte and raw_[1] the one with the
    // real U+FFFD, and the checks below use these positions.
    makeRaw("a\xff.java");
    makeRaw("a\xef\xbf\xbd.java");
    start(project_);
    FileListBox *list = ui()->sourceList;
    clickRow(list, int(list->list().entries().indexOf(u"a\uFFFD.java"_qs)));
    prompter().answer(BoxAnswer::Yes);
    ui()->deleteSourceButton->click();
    QCOMPARE(prompter().asked.last().caption, QStringLiteral("Confirm delete"));
    // Deleting has to go by the exact name: the file with the invalid byte remains and the chosen
    // one is gone.
    QVERIFY(::access(raw_[0].constData(), F_OK) == 0);
    QVERIFY(::access(raw_[1].constData(), F_OK) != 0);
    QCOMPARE(list->list().entries(), QStringList({"a\\xFF.java", "Main.java"}));
    // The test has deleted this file, so it is taken off the list that cleanup() removes.
    raw_.removeLast();
}

void TestWorkspaceWindow::directoryThatIsNotUtf8IsGreyed() {
    makeRaw("odd\xff", true);
    // A valid name inside the odd folder. It is absent from the expected tree, which shows that
    // the scan does not go down into a folder it cannot name.
    makeRaw("odd\xff/inner", true);
    start(project_);
    QTreeWidget *tree = ui()->projectTree;
    QCOMPARE(treeTexts(), QStringList({project_, "  lib", "  odd\\xFF", "  src", "    util"}));
    // "odd" sorts between lib and src, so child(1) is the odd folder here and not src as in the
    // other tests.
    QTreeWidgetItem *odd = tree->topLevelItem(0)->child(1);
    // Without flags the node is neither enabled nor selectable, which is why the click below
    // changes nothing.
    QCOMPARE(odd->flags(), Qt::NoItemFlags);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, test::nodePoint(tree, odd));
    QVERIFY(tree->selectedItems().isEmpty());
    QCOMPARE(windows_->main()->workspace().state().activeDirectory, project_);
}

// The test is asked only after the rows are shown, only for rows in view, and once per file
// until the file changes.
void TestWorkspaceWindow::runnableClassesAreMarkedLater() {
    // Works on a FileListBox of its own, without the main window, in a folder with far more files
    // than fit in view.
    const QString dir = folders_->makeDirectory("many");
    // The number is padded to three digits, C000 to C299, so sorting by name gives the same order
    // as the numbers and row n shows file n.
    for (int i = 0; i < 300; ++i)
        test::writeFile(dir + QStringLiteral("/C%1.class").arg(i, 3, 10, QChar(u'0')));
    QStringList asked;
    FileListBox box;
    // A fixed size limits the rows in view; the checks need at least 13 of them and fewer than 40.
    box.resize(176, 319);
    // The answer depends on the last digit alone: C001 and C011 are runnable, C002 and C012 are
    // tests, the others plain. Each call is noted in asked, which is declared before the box and
    // so outlives it.
    box.setMarkTest([&](const QString &path) {
        asked.append(QFileInfo(path).fileName());
        return path.endsWith("1.class")   ? ClassMark::Runnable
               : path.endsWith("2.class") ? ClassMark::Test
                                          : ClassMark::Plain;
    });
    box.show();
    // Waits until the window is really on the screen, since the marks are worked out for the rows
    // in view.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.list().setMask(classesMask());
    box.list().setDirectory(dir);
    QCOMPARE(box.count(), 300);
    QVERIFY(asked.isEmpty()); // the fill itself reads no class file
    QTRY_VERIFY(!asked.isEmpty());
    // Taken as the size of the whole first batch. The checks further down count from here, so they
    // rely on the rows in view being asked about in one go.
    const int inView = int(asked.size());
    QVERIFY2(inView < 40, qPrintable(QString::number(inView)));
    QCOMPARE(asked.first(), QStringLiteral("C000.class"));
    QCOMPARE(box.rowMark(0), ClassMark::Plain);
    QCOMPARE(box.rowMark(1), ClassMark::Runnable);
    QCOMPARE(box.rowMark(2), ClassMark::Test);
    // C012 ends in 2. Row 12 must therefore have been in the first batch, so more than the first
    // few rows were covered.
    QCOMPARE(box.rowMark(12), ClassMark::Test);
    QCOMPARE(box.rowMark(299), ClassMark::Plain); // out of view: not asked yet

    box.list().reread(); // unchanged files: answers kept
    QVERIFY(box.rowMarkedRunnable(1));

    // The contents stay the same; a new modification time alone has to make the answer outdated.
    // Five seconds ahead keeps it different from the old one even where times are coarse.
    QFile changed(dir + "/C001.class");
    QVERIFY(changed.open(QIODevice::ReadWrite));
    QVERIFY(changed.setFileTime(QDateTime::currentDateTime().addSecs(5),
                                QFileDevice::FileModificationTime));
    changed.close();
    box.list().reread();
    // The one file asked again since the first fill: the unchanged reread asked for none.
    QTRY_VERIFY(asked.lastIndexOf(QStringLiteral("C001.class")) >= inView);
    // After the first batch there is exactly one more call, so the other rows kept their answers
    // through both rereads.
    QCOMPARE(asked.mid(inView), QStringList{"C001.class"});

    box.scrollToBottom();
    // C291 ends in 1 and is runnable, but it is asked about only once scrolling has brought it
    // into view.
    QTRY_VERIFY(box.rowMarkedRunnable(291));
    QVERIFY(asked.contains("C299.class"));

    // An empty function takes the test away, and the marks already given go with it: row 292, a
    // test by its last digit, becomes plain.
    box.setMarkTest({});
    QVERIFY(!box.rowMarkedRunnable(291));
    QCOMPARE(box.rowMark(292), ClassMark::Plain);
}

// A click changes no setting of its own: the active directory is written with the next change of
// another value, and at quit; the next start opens the tree at it.
void TestWorkspaceWindow::activeDirectoryGoesWithTheOtherSettings() {
    start(project_);
    QTreeWidgetItem *util = ui()->projectTree->topLevelItem(0)->child(1)->child(0);
    clickNode(util);
    QCOMPARE(windows_->main()->workspace().state().activeDirectory, project_ + "/src/util");
    // The click has changed the state in memory but not the file.
    QVERIFY2(!settingsFile().contains("active_directory"), settingsFile());
    // Changes one unrelated value and returns true to accept the dialog, which causes a write of
    // the settings.
    prompter().answerPreferences([](PreferenceFields &fields) {
        fields.editor = "/bin/sh";
        return true;
    });
    ui()->actionPreferences->trigger();
    // The directory is stored relative to the root: util is saved as "src/util", not with its full
    // path.
    QVERIFY2(settingsFile().contains("\nactive_directory=src/util\r\n"), settingsFile());

    // Nothing is saved between this click and the restart, so lib can reach the next run only
    // through the write at closing.
    clickNode(ui()->projectTree->topLevelItem(0)->child(0));
    restart();
    QCOMPARE(windows_->main()->workspace().state().projectRoot, project_);
    QCOMPARE(windows_->main()->workspace().state().activeDirectory, project_ + "/lib");
    // ui() now gives the new window's tree; util from above belonged to the old window and must
    // not be used any more.
    QCOMPARE(ui()->projectTree->currentItem()->text(0), QStringLiteral("lib"));
    QCOMPARE(windows_->main()->statusPanel()->text(), project_ + "/lib");

    clickNode(ui()->projectTree->topLevelItem(0)); // the root itself: no key at all
    restart();
    QVERIFY2(!settingsFile().contains("active_directory"), settingsFile());
    QCOMPARE(windows_->main()->workspace().state().activeDirectory, project_);
}

void TestWorkspaceWindow::keptActiveDirectoryOpensWhenItFits_data() {
    QTest::addColumn<QString>("kept");
    // What is added to the root to get the expected active directory. Empty means that the root
    // itself is opened.
    QTest::addColumn<QString>("opened"); // below the root
    QTest::newRow("two levels down") << "src/util"
                                     << "/src/util";
    QTest::newRow("gone") << "gone"
                          << "";
    QTest::newRow("a file, not a folder") << "Main.java"
                                          << "";
    QTest::newRow("hidden") << ".hidden"
                            << "";
    // This leads to a folder that exists inside the root, yet it is turned down because of the way
    // it is written.
    QTest::newRow("up and back in") << "../proj/src"
                                    << "";
    QTest::newRow("absolute") << project_ + "/src"
                              << "";
    QTest::newRow("another letter case") << "SRC"
                                         << "";
}

void TestWorkspaceWindow::keptActiveDirectoryOpensWhenItFits() {
    QFETCH(QString, kept);
    QFETCH(QString, opened);
    // Made for all rows, so that ".hidden" is turned down for being hidden and not for being
    // absent.
    QDir().mkpath(project_ + "/.hidden");
    start(project_, kept);
    QCOMPARE(windows_->main()->workspace().state().activeDirectory, project_ + opened);
    // A directory below the root is selected in the tree; when the root itself is active, nothing
    // is.
    QCOMPARE(ui()->projectTree->selectedItems().size(), opened.isEmpty() ? 0 : 1);
    // The one row that opens a directory leads to src/util, where Tool.java is the sole source.
    if (!opened.isEmpty())
        QCOMPARE(ui()->sourceList->list().entries(), QStringList{"Tool.java"});
    // A kept directory that does not fit is dropped without a word: the root opens and no box
    // appears.
    QCOMPARE(prompter().asked.size(), 0);
}

// `tamso DIR`: the kept active directory is not opened, and it stays as it was unless the user
// chooses a root in the run.
void TestWorkspaceWindow::activeDirectoryAfterARootGivenForTheRun_data() {
    QTest::addColumn<bool>("choose");
    // Without a choice "lib" must survive although util is clicked. With src chosen as the root,
    // the same folder is saved as "util", relative to the new root.
    QTest::addColumn<QByteArray>("kept");
    QTest::newRow("no root chosen") << false << QByteArray("\nactive_directory=lib\r\n");
    QTest::newRow("a root chosen in the run") << true << QByteArray("\nactive_directory=util\r\n");
}

void TestWorkspaceWindow::activeDirectoryAfterARootGivenForTheRun() {
    QFETCH(bool, choose);
    QFETCH(QByteArray, kept);
    // Has to be called before start(), since showing the window is what acts on it.
    windows_->main()->openAtStart(project_);
    start(project_, "lib");
    // The folder given is the same as the stored root, and even so the kept "lib" is not opened.
    QCOMPARE(windows_->main()->workspace().state().activeDirectory, project_);
    if (choose) {
        prompter().answerText(project_ + "/src");
        ui()->actionChooseProjectRoot->trigger();
    }
    QTreeWidgetItem *root = ui()->projectTree->topLevelItem(0);
    // Clicks util in both rows. With src as the root it is the first child; otherwise it lies one
    // level deeper, below src.
    clickNode(choose ? root->child(0) : root->child(1)->child(0));
    windows_->main()->close();
    QVERIFY2(settingsFile().contains(kept), settingsFile());
}

// `tamso ~`, then Cancel: the window opens on the kept root and its active directory, as a start
// without a folder does, and the status bar says why.
void TestWorkspaceWindow::refusedRootGivenForTheRunGivesWayToTheKeptOne() {
    // Given before start(), so the refusal comes first and the stored root is used after it.
    windows_->main()->openAtStart(folders_->home());
    prompter().answer(BoxAnswer::Ok); // home refused
    prompter().cancel();              // the folder dialog
    start(project_, "src/util");
    QCOMPARE(prompter().asked.size(), 2);
    QCOMPARE(prompter().asked[0].caption, QStringLiteral("Directory not allowed"));
    QCOMPARE(windows_->main()->workspace().state().projectRoot, project_);
    QCOMPARE(windows_->main()->workspace().state().activeDirectory, project_ + "/src/util");
    QCOMPARE(rootCommands(), QStringLiteral("enabled"));
    QCOMPARE(windows_->main()->statusBar()->currentMessage(),
             folders_->home() + " was not opened: Tamso opened the kept project root " + project_);
    windows_->main()->close();
    // The refused folder leaves no trace: closing writes the kept root and its active directory as
    // they were.
    QVERIFY2(settingsFile().contains("\nproject_root=" + project_.toUtf8() + "\r\n"),
             settingsFile());
    QVERIFY2(settingsFile().contains("\nactive_directory=src/util\r\n"), settingsFile());
}

// A folder in the settings file's place: the first failed write is said in the status bar, the
// later ones are not, and the window still closes.
void TestWorkspaceWindow::settingsThatCannotBeWrittenAreSaidOnce() {
    // With a directory at that path the file cannot be opened for writing, so each attempt to save
    // fails, whatever the user's rights.
    QVERIFY(QDir().mkpath(folders_->config() + "/Tamso/settings.ini"));
    // Set up before the start, so that the message from the first failed write is counted too.
    QSignalSpy messages(windows_->main()->statusBar(), &QStatusBar::messageChanged);
    prompter().answer(BoxAnswer::Yes); // use ~/java
    start(QString());
    // The failed write does not undo the choice: the root is in use for this run.
    QCOMPARE(windows_->main()->workspace().state().projectRoot, folders_->home() + "/java");
    const QString said =
        QStringLiteral("Tamso could not save its settings: Filename refers to a directory");
    QCOMPARE(windows_->main()->statusBar()->currentMessage(), said);
    prompter().answerText(project_);
    ui()->actionChooseProjectRoot->trigger();
    QCOMPARE(windows_->main()->workspace().state().projectRoot, project_);
    QVERIFY(windows_->main()->close());
    // One change in total, although another root was adopted and the window closed since. It also
    // shows that the message was not cleared in between.
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0][0].toString(), said);
}

// A refused root and a settings folder that cannot be written: the newer message comes first.
void TestWorkspaceWindow::startUpSaysBothInTheStatusBar() {
    const QString file = folders_->config() + "/Tamso/settings.ini";
    // Written before the mount, after which nothing can be changed in this folder.
    test::writeFile(file, ("[general]\r\nproject_root=" + project_ + "\r\n").toUtf8());
    const test::ReadOnlyMount mount(folders_->config() + "/Tamso");
    // Mounting needs rights that not every machine grants, so the test is skipped there and does
    // not fail.
    if (!mount.mounted())
        QSKIP(
            "a read-only mount is refused here; settingsThatCannotBeWrittenAreSaidOnce still runs");
    windows_->main()->openAtStart(folders_->home());
    prompter().answer(BoxAnswer::Ok);
    prompter().cancel();
    // Calls showMain() directly, since start() with a root would write the settings file, and the
    // mount stands in the way.
    windows_->showMain();
    QCOMPARE(windows_->main()->workspace().state().projectRoot, project_);
    // Both messages share the line with two blanks between them. The failed save comes first
    // because it happened after the refusal of the home folder.
    QCOMPARE(windows_->main()->statusBar()->currentMessage(),
             "Tamso could not save its settings: Existing file " + file + " is not writable  " +
                 folders_->home() + " was not opened: Tamso opened the kept project root " +
                 project_);
}

void TestWorkspaceWindow::namesAreNeverMarkup_data() {
    QTest::addColumn<QString>("root"); // below home/java
    QTest::addColumn<QString>("sub");  // made long enough that the tree cuts it
    QTest::newRow("bold") << "<b>proj"
                          << "<u>sub";
    // Read as markup, "&amp;" would appear as a single "&", so the comparison notices a name that
    // was not escaped.
    QTest::newRow("an entity") << "a&amp;b"
                               << "x &lt; y";
    // Rich text folds a run of blanks into one. The second blank shows whether a name keeps its
    // spacing where markup is drawn.
    QTest::newRow("a paragraph and two blanks") << "<p>two  blanks"
                                                << "<i>two  blanks";
}

// Every text that names a folder shows it as it is, tag-like or not.
void TestWorkspaceWindow::namesAreNeverMarkup() {
    QFETCH(QString, root);
    QFETCH(QString, sub);
    // Sixty wide letters make the name too long for the tree, which is what brings up the tooltip
    // checked below.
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
    // Sends the help event directly, with the position in the viewport and on the screen, so the
    // test need not hover and wait.
    QHelpEvent tip(QEvent::ToolTip, place, tree->viewport()->mapToGlobal(place));
    QCoreApplication::sendEvent(tree->viewport(), &tip);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(drawnText(QToolTip::text()), sub);
    // The tooltip belongs to the whole application and would otherwise still be visible when the
    // next row checks for its own.
    QToolTip::hideText();
}

// A tree of `rows` short names, then the `name` at `depth` below the last of them.
void TestWorkspaceWindow::treeScrollsSideways_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("name");
    // start() has shown the project's tree before, so a column still at that tree's width would
    // show here as a needless range to scroll.
    QTest::newRow("short names after a wider tree fill the view") << 20 << 1 << "util";
    QTest::newRow("a long name") << 3 << 1 << QString(80, u'n');
    // The name itself is short; the indentation of its 30 levels makes the row wide.
    QTest::newRow("a deep name") << 3 << 30 << "util";
    QTest::newRow("a long name after 1500 rows") << 1500 << 1 << "LongName" + QString(60, u'x');
}

void TestWorkspaceWindow::treeScrollsSideways() {
    QFETCH(int, rows);
    QFETCH(int, depth);
    QFETCH(QString, name);
    start(project_);
    // Built in memory and handed to the view directly, so 1500 rows need no folders on the disk.
    DirectoryNode root{QStringLiteral("/p"), {}};
    for (int i = 0; i < rows; ++i)
        root.children.push_back({QStringLiteral("p%1").arg(i, 4, 10, QChar(u'0')), {}});
    // The pointer stays valid because each later push goes into the children of the node it points
    // to, not into the list that holds that node.
    DirectoryNode *parent = &root.children.back();
    // Starts at 1 because the name itself is the last level: a depth of 1 adds no folder in
    // between, a depth of 30 adds 29.
    for (int level = 1; level < depth; ++level) {
        parent->children.push_back({QStringLiteral("d"), {}});
        parent = &parent->children.back();
    }
    parent->children.push_back({name, {}, true, true}); // marked long, as the scan would
    QTreeWidget *tree = ui()->projectTree;
    showDirectoryTree(tree, root);
    // Lets the layout work that is still queued run before the widths are measured.
    QCoreApplication::processEvents();
    // The name lies below the root, a row and depth - 1 folders, and the root is indented too:
    // three steps for a depth of 1, 32 for a depth of 30. The width of the text comes on top.
    const int needed =
        tree->indentation() * (depth + 2) + tree->fontMetrics().horizontalAdvance(name);
    const int view = tree->viewport()->width();
    const int column = tree->columnWidth(0);
    QVERIFY2(column >= needed, qPrintable(QStringLiteral("%1 < %2").arg(column).arg(needed)));
    QVERIFY(column >= view); // the selection's bar is as wide as the view
    // The view can be scrolled exactly to the end of the column, and not at all when both have the
    // same width.
    QCOMPARE(tree->horizontalScrollBar()->maximum(), column - view);
    // Content wider than the view must show the bar. Otherwise the column has to match the view
    // exactly, neither leaving a gap nor keeping an old width.
    if (needed > view)
        QVERIFY(tree->horizontalScrollBar()->isVisible());
    else
        QCOMPARE(column, view);
}

// Provides main() with the QApplication that widgets need, and runs the private slots. The include
// after it brings in the moc output, which a Q_OBJECT class defined in a .cpp file requires.
QTEST_MAIN(TestWorkspaceWindow)
#include "test_workspace_window.moc"
