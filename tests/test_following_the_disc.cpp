// The main window follows the disc: the tree's folders and the lists' files change where another
// program changed them, and the tree's state, the selection and the active directory stay.
#include "support/user_folders_fixture.h"
#include "support/watch_limit.h"
#include "support/windows_fixture.h"
#include "ui/file_list_box.h"
#include "ui/mainwindow.h"
#include "workspace/disc_watch.h"

#include "ui_mainwindow.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

using namespace tamso;

namespace {

// Runs the script in a real shell and waits for its end, so the change comes from outside the
// test's process. When it returns, the disc has changed but the window may not know yet: it hears
// of it once events are processed, which is why the callers go on with QTRY_ macros.
void byAnotherProgram(const QString &directory, const QString &script) {
    QProcess shell;
    shell.setWorkingDirectory(directory);
    // With -e the shell stops at the first command that fails, so in "mkdir .git; mkdir
    // src/util/x" a failed first mkdir is not hidden by the second.
    shell.start("/bin/sh", {"-ec", script});
    QVERIFY(shell.waitForFinished());
    QVERIFY2(shell.exitCode() == 0, shell.readAllStandardError().constData());
}

} // namespace

// Each test, and each data row, gets a fresh project from init(), opens the window on it with
// start(), changes the disc through byAnotherProgram() and then waits for the window to catch up.
// The helpers reach the widgets through windows_, so they work only between init() and cleanup().
class TestFollowingTheDisc : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void treeFollowsFolders_data();
    void treeFollowsFolders();
    void listsKeepTheirSelection();
    void classWrittenInPlaceIsMarkedAgain();
    void watchLimitIsSaidOnce();

private:
    void start();
    QTreeWidgetItem *node(const QString &relative) const;
    QStringList treeTexts() const;
    QString active() const { return windows_->main()->workspace().state().activeDirectory; }
    Ui::MainWindow *ui() const { return windows_->main()->controls(); }

    std::unique_ptr<test::UserFoldersFixture> folders_;
    std::unique_ptr<test::WindowsFixture> windows_;
    QString project_;
};

void TestFollowingTheDisc::init() {
    folders_ = std::make_unique<test::UserFoldersFixture>();
    project_ = folders_->makeDirectory("java/proj");
    QDir().mkpath(project_ + "/src/util");
    QDir().mkpath(project_ + "/lib/jars");
    test::writeFile(project_ + "/Main.java");
    test::writeFile(project_ + "/Main.class");
    windows_ =
        std::make_unique<test::WindowsFixture>(test::fakeToolPlaces(folders_->home() + "/tools"));
}

void TestFollowingTheDisc::cleanup() {
    // The windows go first, as they were built on paths inside the folders fixture.
    windows_.reset();
    folders_.reset();
}

void TestFollowingTheDisc::start() {
    // The settings have to name the project before the window is shown, so a test calls start()
    // before it touches the tree.
    test::writeFile(folders_->config() + "/Tamso/settings.ini",
                    ("[general]\r\nproject_root=" + project_ + "\r\n").toUtf8());
    windows_->showMain();
}

// Walks down from the root one name at a time: "src/util" finds src, then util below it. An empty
// path yields the root, as empty parts are skipped, and a missing name yields null.
QTreeWidgetItem *TestFollowingTheDisc::node(const QString &relative) const {
    QTreeWidgetItem *at = ui()->projectTree->topLevelItem(0);
    for (const QString &text : relative.split(u'/', Qt::SkipEmptyParts)) {
        QTreeWidgetItem *parent = at;
        at = nullptr;
        // Once a name was not found, parent is null for the names after it; the check carries that
        // null through to the result.
        for (int i = 0; parent && i < parent->childCount(); ++i)
            if (parent->child(i)->text(0) == text)
                at = parent->child(i);
    }
    return at;
}

// Gives one line per node, parents before children, with two blanks for each level. Nodes below a
// closed one are listed too, and a node without children is not marked: with lib closed, "  lib
// (closed)" is followed by "    jars".
QStringList TestFollowingTheDisc::treeTexts() const {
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

// The tree proj/{lib/jars, src/util} with lib closed and src/util active; what another program
// does, the tree after it ("@" the root) and the active directory (relative to the root).
void TestFollowingTheDisc::treeFollowsFolders_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("tree");
    QTest::addColumn<QString>("activeAfter");
    // util had no child before, so this row also shows that it stands open once it gets one.
    QTest::newRow("folders made") << "mkdir added src/util/deep"
                                  << QStringList{"@",     "  added",  "  lib (closed)", "    jars",
                                                 "  src", "    util", "      deep"}
                                  << "src/util";
    QTest::newRow("another folder removed")
        << "rm -r lib" << QStringList{"@", "  src", "    util"} << "src/util";
    // The new name counts as a new folder: lib was closed, zlib stands open.
    QTest::newRow("another folder renamed")
        << "mv lib zlib" << QStringList{"@", "  src", "    util", "  zlib", "    jars"}
        << "src/util";
    QTest::newRow("the active folder removed")
        << "rmdir src/util" << QStringList{"@", "  lib (closed)", "    jars", "  src"} << "src";
    // The active directory falls back to the parent; it does not follow the folder to its new
    // name.
    QTest::newRow("the active folder renamed")
        << "mv src/util src/tools"
        << QStringList{"@", "  lib (closed)", "    jars", "  src", "    tools"} << "src";
    QTest::newRow("the active folder's parent removed")
        << "rm -r src" << QStringList{"@", "  lib (closed)", "    jars"} << "";
    // With .git alone the expected tree would equal the one at the start, and the wait would pass
    // before the window had noticed anything. src/util/x gives it a change to wait for.
    QTest::newRow("a hidden folder made")
        << "mkdir .git; mkdir src/util/x"
        << QStringList{"@", "  lib (closed)", "    jars", "  src", "    util", "      x"}
        << "src/util";
}

void TestFollowingTheDisc::treeFollowsFolders() {
    QFETCH(QString, script);
    QFETCH(QStringList, tree);
    QFETCH(QString, activeAfter);
    tree.replace(0, project_);
    start();
    QTreeWidget *view = ui()->projectTree;
    node("lib")->setExpanded(false);
    view->setCurrentItem(node("src/util"));
    QCOMPARE(active(), project_ + "/src/util");
    // Taken before the change, so the comparison of pointers below fails if the tree was built
    // anew.
    QTreeWidgetItem *kept = node(activeAfter);
    byAnotherProgram(project_, script);
    QTRY_COMPARE(treeTexts(), tree);
    QCOMPARE(active(), activeAfter.isEmpty() ? project_ : project_ + "/" + activeAfter);
    QCOMPARE(view->selectedItems(), QList<QTreeWidgetItem *>{kept}); // the same node, not a new
    QCOMPARE(windows_->main()->statusPanel()->text(), active());
}

// Main.java selected; another program adds sources, then removes Main.java.
void TestFollowingTheDisc::listsKeepTheirSelection() {
    start();
    FileListBox *sources = ui()->sourceList;
    sources->setCurrentRow(0);
    QCOMPARE(sources->list().selectedFileName(), project_ + "/Main.java");
    QVERIFY(ui()->actionEditSelectedSource->isEnabled());
    // A.java sorts before Main.java, so the selected row moves from 0 to 1; a selection kept by
    // row number would now be on A.java.
    byAnotherProgram(project_, ": >Zed.java; : >A.java");
    QTRY_COMPARE(sources->list().entries(), QStringList({"A.java", "Main.java", "Zed.java"}));
    QCOMPARE(sources->count(), 3);
    QCOMPARE(sources->selectedItems().size(), 1);
    QCOMPARE(sources->selectedItems().front()->text(), "Main.java");
    QVERIFY(ui()->actionEditSelectedSource->isEnabled());
    QVERIFY(ui()->editSourceButton->isEnabled());
    // The selection must not slide to a neighbour: with its file gone nothing is selected, and the
    // action and the button are off.
    byAnotherProgram(project_, "rm Main.java");
    QTRY_COMPARE(sources->list().entries(), QStringList({"A.java", "Zed.java"}));
    QVERIFY(sources->selectedItems().isEmpty());
    QVERIFY(!ui()->actionEditSelectedSource->isEnabled());
    QVERIFY(!ui()->editSourceButton->isEnabled());
}

// A class compiled again is written in place: its row is asked again and keeps its selection.
void TestFollowingTheDisc::classWrittenInPlaceIsMarkedAgain() {
    start();
    FileListBox *classes = ui()->classList;
    classes->setMarkTest([](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && file.readAll().contains("main")
                   ? ClassMark::Runnable
                   : ClassMark::Plain;
    });
    classes->setCurrentRow(0);
    QTRY_COMPARE(classes->rowMark(0), ClassMark::Plain);
    QVERIFY(ui()->actionRunSelectedClass->isEnabled());
    // The redirection empties and refills the same file. No name appears or goes, so the list of
    // names gives no hint of the change.
    byAnotherProgram(project_, "echo main >Main.class");
    QTRY_COMPARE(classes->rowMark(0), ClassMark::Runnable);
    QCOMPARE(classes->list().selectedFileName(), project_ + "/Main.class");
    QVERIFY(ui()->actionRunSelectedClass->isEnabled());
}

// Run again inside a user namespace whose limit of watches is lower than the tree's folders.
void TestFollowingTheDisc::watchLimitIsSaidOnce() {
    // The project has five folders (the root, lib, lib/jars, src, src/util), one more than the
    // limit of 4. The outer run only reports how the limited one ended; the run that finds itself
    // Inside goes on to the checks.
    const test::LimitedRun run = test::runUnderWatchLimit(4, "watchLimitIsSaidOnce");
    if (run.kind == test::LimitedRun::Skipped)
        QSKIP(run.text.constData());
    if (run.kind != test::LimitedRun::Inside) {
        QVERIFY2(run.kind == test::LimitedRun::Passed, run.text.constData());
        return;
    }
    start();
    QVERIFY(ui()->statusBar->currentMessage().contains(DiscWatch::limitText()));
    ui()->projectTree->setCurrentItem(node("src/util"));
    // The selected src/util is followed in spite of the limit, lib/jars is not. Waiting for "seen"
    // first makes sure the window has dealt with a change before "unseen" is expected to be
    // missing.
    byAnotherProgram(project_, "mkdir lib/jars/unseen src/util/seen");
    QTRY_VERIFY(node("src/util/seen"));
    QVERIFY(!node("lib/jars/unseen"));
    // Emptied so that a second telling of the limit would show in the last comparison.
    ui()->statusBar->clearMessage();
    ui()->actionRefresh->trigger(); // Ctrl+R shows the rest, and the limit is not said again
    QVERIFY(node("lib/jars/unseen"));
    byAnotherProgram(project_, "mkdir later"); // shows once the new tree is followed
    QTRY_VERIFY(node("later"));
    QCOMPARE(ui()->statusBar->currentMessage(), QString());
}

QTEST_MAIN(TestFollowingTheDisc)
#include "test_following_the_disc.moc"
