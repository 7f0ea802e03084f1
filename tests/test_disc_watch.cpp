// Following the disc without a window: the lists keep their selection while another program
// changes their directory, a burst is one re-read, the tree's folders are reported, the limit of
// watches and an unmounted root.
#include "support/scripted_prompter.h"
#include "support/user_folders_fixture.h"
#include "support/watch_limit.h"
#include "workspace/directory_tree.h"
#include "workspace/disc_watch.h"
#include "workspace/file_list.h"
#include "workspace/workspace.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <unistd.h>

using namespace tamso;
using namespace std::chrono_literals;
using Command = Workspace::Command;

namespace {

// Runs `script` with /bin/sh in `directory`: another program than Tamso changes the disc.
void byAnotherProgram(const QString &directory, const QString &script) {
    QProcess shell;
    shell.setWorkingDirectory(directory);
    shell.start("/bin/sh", {"-ec", script});
    QVERIFY(shell.waitForFinished());
    QVERIFY2(shell.exitCode() == 0, shell.readAllStandardError().constData());
}

} // namespace

class TestDiscWatch : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void listsFollowTheirDirectory_data();
    void listsFollowTheirDirectory();
    void commandsRereadAsBefore();
    void aBurstIsOneReread();
    void aCompileIsItsOwnReread();
    void filesElsewhereCostNoReread();
    void foldersAreReported_data();
    void foldersAreReported();
    void watchLimit();
    void unmountedRootIsNoLongerFollowed();

private:
    void startWorkspace();
    void select(FileList &list, const QString &name);

    std::unique_ptr<test::UserFoldersFixture> folders_;
    std::unique_ptr<test::ScriptedPrompter> prompter_;
    std::unique_ptr<FileList> sources_;
    std::unique_ptr<FileList> classes_;
    std::unique_ptr<Workspace> workspace_;
    QString project_;
};

void TestDiscWatch::init() {
    folders_ = std::make_unique<test::UserFoldersFixture>();
    project_ = folders_->makeDirectory("java/proj");
    for (const char *name : {"A.java", "B.java", "A.class", "B.class"})
        test::writeFile(project_ + "/" + name);
    prompter_ = std::make_unique<test::ScriptedPrompter>();
    sources_ = std::make_unique<FileList>();
    classes_ = std::make_unique<FileList>();
}

void TestDiscWatch::cleanup() {
    workspace_.reset();
    folders_.reset();
}

void TestDiscWatch::startWorkspace() {
    test::writeFile(folders_->config() + "/Tamso/settings.ini",
                    ("[general]\r\nproject_root=" + project_ + "\r\n").toUtf8());
    workspace_ = std::make_unique<Workspace>(*prompter_, *sources_, *classes_,
                                             [](const QString &) { return QString(); });
    workspace_->load();
    QCOMPARE(workspace_->state().activeDirectory, project_);
}

void TestDiscWatch::select(FileList &list, const QString &name) {
    const qsizetype row = list.entries().indexOf(name);
    QVERIFY(row >= 0);
    list.userSelect(int(row));
}

// What another program does with A.java (selected) and B.java, the Sources list after it, its
// selection and whether the selection's commands are on; Compiled classes keeps A.class throughout.
void TestDiscWatch::listsFollowTheirDirectory_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("selected");
    QTest::newRow("a source made")
        << ": >C.java" << QStringList{"A.java", "B.java", "C.java"} << "A.java";
    QTest::newRow("a source made before it")
        << ": >0.java" << QStringList{"0.java", "A.java", "B.java"} << "A.java";
    QTest::newRow("another source removed") << "rm B.java" << QStringList{"A.java"} << "A.java";
    QTest::newRow("the selected source removed") << "rm A.java" << QStringList{"B.java"} << "";
    QTest::newRow("the selected source renamed")
        << "mv A.java Z.java" << QStringList{"B.java", "Z.java"} << "";
    QTest::newRow("another renamed onto it")
        << "mv B.java A.java" << QStringList{"A.java"} << "A.java";
    QTest::newRow("a file the mask leaves out")
        << ": >notes.log" << QStringList{"A.java", "B.java"} << "A.java";
    QTest::newRow("the selected source written")
        << "echo x >A.java" << QStringList{"A.java", "B.java"} << "A.java";
}

void TestDiscWatch::listsFollowTheirDirectory() {
    QFETCH(QString, script);
    QFETCH(QStringList, entries);
    QFETCH(QString, selected);
    startWorkspace();
    select(*sources_, "A.java");
    select(*classes_, "A.class");
    QVERIFY(workspace_->isEnabled(Command::EditSelectedSource));
    QSignalSpy followed(sources_.get(), &FileList::entriesFollowed);
    QSignalSpy reread(sources_.get(), &FileList::entriesChanged);
    byAnotherProgram(project_, script);
    QTRY_COMPARE(followed.size(), 1);
    QCOMPARE(reread.size(), 0);
    QCOMPARE(sources_->entries(), entries);
    QCOMPARE(sources_->selectedFileName(),
             selected.isEmpty() ? QString() : project_ + "/" + selected);
    for (Command command :
         {Command::EditSelectedSource, Command::CompileSelectedFile, Command::DeleteSelectedSource})
        QCOMPARE(workspace_->isEnabled(command), !selected.isEmpty());
    QCOMPARE(classes_->selectedFileName(), project_ + "/A.class");
    QVERIFY(workspace_->isEnabled(Command::RunSelectedClass));
}

// Ctrl+R, a tree click, new, delete and a compile read again and clear the selection, as ever.
void TestDiscWatch::commandsRereadAsBefore() {
    startWorkspace();
    select(*sources_, "A.java");
    workspace_->refreshFileLists();
    QCOMPARE(sources_->selection(), -1);
    QVERIFY(!workspace_->isEnabled(Command::EditSelectedSource));
    select(*sources_, "A.java");
    QDir().mkdir(project_ + "/sub");
    workspace_->setActiveDirectory(project_ + "/sub");
    workspace_->setActiveDirectory(project_);
    QCOMPARE(sources_->selection(), -1);
}

// 1,000 class files written by another program are one re-read; the change after them is the next.
void TestDiscWatch::aBurstIsOneReread() {
    startWorkspace();
    workspace_->discWatch().setQuietTime(400ms); // a loaded machine may pause the writer
    select(*classes_, "A.class");
    QSignalSpy followed(classes_.get(), &FileList::entriesFollowed);
    byAnotherProgram(project_,
                     "i=0; while [ $i -lt 1000 ]; do echo x >C$i.class; i=$((i+1)); done");
    QTRY_COMPARE_WITH_TIMEOUT(classes_->entries().size(), 1002, 10000);
    QCOMPARE(followed.size(), 1);
    QCOMPARE(classes_->selectedFileName(), project_ + "/A.class");
    byAnotherProgram(project_, ": >Later.class");
    QTRY_COMPARE(classes_->entries().size(), 1003);
    QCOMPARE(followed.size(), 2);
}

// What a compile writes is in its own re-read at its end: nothing follows it from the disc.
void TestDiscWatch::aCompileIsItsOwnReread() {
    startWorkspace();
    QSignalSpy followed(classes_.get(), &FileList::entriesFollowed);
    QSignalSpy reread(classes_.get(), &FileList::entriesChanged);
    workspace_->setCompiling(true);
    byAnotherProgram(project_, "i=0; while [ $i -lt 1000 ]; do : >C$i.class; i=$((i+1)); done");
    workspace_->refreshFileLists();
    workspace_->setCompiling(false);
    QCOMPARE(classes_->entries().size(), 1002);
    QCOMPARE(reread.size(), 1);
    byAnotherProgram(project_, ": >Later.class");
    QTRY_COMPARE(classes_->entries().size(), 1003);
    QCOMPARE(followed.size(), 1); // the later change alone
    QCOMPARE(reread.size(), 1);
}

// Files read, or written outside the active directory, and folders' own files: no re-read.
void TestDiscWatch::filesElsewhereCostNoReread() {
    QDir().mkpath(project_ + "/other/deep");
    startWorkspace();
    workspace_->discWatch().followTree(scanDirectoryTree(project_).root);
    QSignalSpy followed(sources_.get(), &FileList::entriesFollowed);
    QSignalSpy folders(&workspace_->discWatch(), &DiscWatch::foldersChanged);
    byAnotherProgram(project_, "cat A.java B.class >/dev/null; ls -l >/dev/null; "
                               "echo x >other/F.java; : >other/deep/G.class; rm other/F.java");
    byAnotherProgram(project_, ": >Now.java");
    QTRY_COMPARE(followed.size(), 1);
    QVERIFY(sources_->entries().contains("Now.java"));
    QCOMPARE(folders.size(), 0);
}

// The tree root/{a/{x}, b} followed with no active directory; what another program does, and the
// folders reported at once ("." the root), the shallower first.
void TestDiscWatch::foldersAreReported_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("reported");
    QTest::newRow("a folder made") << "mkdir c" << QStringList{"."};
    QTest::newRow("a folder made below") << "mkdir a/x/y" << QStringList{"a/x"};
    QTest::newRow("a folder removed") << "rmdir b" << QStringList{"."};
    QTest::newRow("a folder renamed") << "mv a/x a/z" << QStringList{"a"};
    QTest::newRow("moved between folders") << "mv a/x b/x" << QStringList{"a", "b"};
    QTest::newRow("moved up") << "mv a/x x" << QStringList{".", "a"};
    QTest::newRow("a tree made") << "mkdir -p b/n/m/k" << QStringList{"b"};
    QTest::newRow("files alone, then a folder")
        << ": >a/F.java; : >b/G.class; rm a/F.java; mkdir a/later" << QStringList{"a"};
}

void TestDiscWatch::foldersAreReported() {
    QFETCH(QString, script);
    QFETCH(QStringList, reported);
    for (QString &folder : reported)
        folder = folder == "." ? project_ : project_ + "/" + folder;
    QDir().mkpath(project_ + "/a/x");
    QDir().mkpath(project_ + "/b");
    DiscWatch watch;
    watch.followTree(scanDirectoryTree(project_).root);
    QCOMPARE(watch.followed(),
             QStringList({project_, project_ + "/a", project_ + "/a/x", project_ + "/b"}));
    QSignalSpy folders(&watch, &DiscWatch::foldersChanged);
    QSignalSpy files(&watch, &DiscWatch::filesChanged);
    byAnotherProgram(project_, script);
    QTRY_COMPARE(folders.size(), 1);
    QCOMPARE(folders.front().front().toStringList(), reported);
    QCOMPARE(files.size(), 0); // no active directory
}

// With the system's limit of watches lowered in a user namespace of its own, the test runs again
// inside it: only the root and the active directory's way are followed, said once.
void TestDiscWatch::watchLimit() {
    const test::LimitedRun run = test::runUnderWatchLimit(6, "watchLimit");
    if (run.kind == test::LimitedRun::Skipped)
        QSKIP(run.text.constData());
    if (run.kind != test::LimitedRun::Inside) {
        QVERIFY2(run.kind == test::LimitedRun::Passed, run.text.constData());
        return;
    }
    for (const char *folder : {"a/a1/a2", "a/b1", "b/b1", "c/c1", "d"})
        QDir().mkpath(project_ + "/" + folder);
    DiscWatch watch;
    QSignalSpy limit(&watch, &DiscWatch::limitReached);
    const QString active = project_ + "/a/a1";
    watch.setActiveDirectory(active);
    watch.followTree(scanDirectoryTree(project_).root);
    QVERIFY(watch.limited());
    QCOMPARE(watch.followed(), QStringList({project_, project_ + "/a", active}));
    QCOMPARE(limit.size(), 1);
    watch.followTree(scanDirectoryTree(project_).root); // Ctrl+R: the same folders, said no more
    QCOMPARE(watch.followed(), QStringList({project_, project_ + "/a", active}));
    QCOMPARE(limit.size(), 1);

    QSignalSpy folders(&watch, &DiscWatch::foldersChanged);
    QSignalSpy files(&watch, &DiscWatch::filesChanged);
    byAnotherProgram(project_, "mkdir c/c1/new a/a1/a2/new; mkdir a/a1/new; : >a/a1/F.java");
    QTRY_COMPARE(folders.size(), 1);
    QCOMPARE(folders.front().front().toStringList(), QStringList{active});
    QCOMPARE(files.size(), 1);

    watch.setActiveDirectory(project_ + "/b/b1");
    QCOMPARE(watch.followed(), QStringList({project_, project_ + "/b", project_ + "/b/b1"}));
    byAnotherProgram(project_, "mkdir a/a1/later b/later");
    QTRY_COMPARE(folders.size(), 2);
    QCOMPARE(folders.back().front().toStringList(), QStringList{project_ + "/b"});
    QCOMPARE(limit.size(), 1);
}

// A root on a file system that is unmounted is no longer followed; the lists keep what they show.
void TestDiscWatch::unmountedRootIsNoLongerFollowed() {
    if (::geteuid() != 0)
        QSKIP("mounting needs root");
    const QString stick = folders_->makeDirectory("stick");
    QProcess mount;
    mount.start("mount", {"-t", "tmpfs", "tmpfs", stick});
    if (!mount.waitForFinished() || mount.exitCode() != 0)
        QSKIP("this machine refuses to mount here");
    const auto unmount = qScopeGuard([&] { QProcess::execute("umount", {stick}); });
    project_ = stick;
    QDir().mkpath(stick + "/week1");
    test::writeFile(stick + "/A.java");
    startWorkspace();
    workspace_->discWatch().followTree(scanDirectoryTree(stick).root);
    QCOMPARE(workspace_->discWatch().followed().size(), 2);
    QProcess umount;
    umount.start("umount", {stick});
    QVERIFY(umount.waitForFinished());
    QCOMPARE(umount.exitCode(), 0); // the watches do not keep the stick busy
    QTRY_VERIFY(workspace_->discWatch().followed().isEmpty());
    QCOMPARE(sources_->entries(), QStringList{"A.java"});
    QCOMPARE(workspace_->state().projectRoot, stick);
}

QTEST_GUILESS_MAIN(TestDiscWatch)
#include "test_disc_watch.moc"
