// The workspace without a window: the first start's offer, the root restored, given or chosen, what
// the settings file keeps and which commands are on.
#include "support/read_only_mount.h"
#include "support/rename_counter.h"
#include "support/scripted_prompter.h"
#include "support/user_folders_fixture.h"
#include "workspace/file_list.h"
#include "workspace/workspace.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

using namespace tamso;
using Command = Workspace::Command;

Q_DECLARE_METATYPE(tamso::BoxAnswer)

namespace {

// "HOME" in a text stands for the fixture's home folder.
QString placed(QString text, const QString &home) { return text.replace("HOME", home); }

// The commands that stay on whatever is selected or running.
const QList<Command> always = {Command::Quit,       Command::StopRunningProgram,
                               Command::OnlineHelp, Command::HomePage,
                               Command::JavaApi,    Command::About};
const QList<Command> sourceGroup = {Command::EditSelectedSource, Command::CompileSelectedFile,
                                    Command::DeleteSelectedSource};
const QList<Command> classGroup = {Command::RunSelectedClass, Command::DeleteSelectedClass};

} // namespace

class TestWorkspace : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rootAtStart_data();
    void rootAtStart();
    void adoptedRootReachesTheListsAfterItsSignal();
    void refreshWithoutARootShowsNothing();
    void keptRoot_data();
    void keptRoot();
    void nothingWrittenBeforeTheSettingsAreRead();
    void failedWriteIsSaidOnceAndTriedAgain_data();
    void failedWriteIsSaidOnceAndTriedAgain();
    void configFolderNotMadeStartsAsAFirstRun();
    void selectionGroups_data();
    void selectionGroups();
    void compilingTurnsTheCommandsOff();
    void rootCommandsNeedARoot();
    void firstStartOffersTheJavaFolder_data();
    void firstStartOffersTheJavaFolder();
    void refusedChoiceAsksAgain_data();
    void refusedChoiceAsksAgain();
    void activeDirectoryKeptBelowTheRoot_data();
    void activeDirectoryKeptBelowTheRoot();

private:
    void makeWorkspace();
    QString settingsFile() const { return folders_->config() + "/Tamso/settings.ini"; }
    QString storedRoot() const;
    /// What the prompter was asked, in order: "box: CAPTION" or "dialog: START PLACE".
    QStringList asked() const;
    /// The commands that are on, in the enum's order.
    QList<Command> enabled() const;

    std::unique_ptr<test::UserFoldersFixture> folders_;
    std::unique_ptr<test::ScriptedPrompter> prompter_;
    std::unique_ptr<FileList> sources_;
    std::unique_ptr<FileList> classes_;
    std::unique_ptr<Workspace> workspace_;
    QString project_;
    QStringList made_;    // the folders the workspace had made for Java work
    QString makeFailure_; // what making one reports
};

void TestWorkspace::init() {
    folders_ = std::make_unique<test::UserFoldersFixture>();
    project_ = folders_->makeDirectory("java/proj");
    test::writeFile(project_ + "/A.java");
    test::writeFile(project_ + "/B.java");
    test::writeFile(project_ + "/A.class");
    prompter_ = std::make_unique<test::ScriptedPrompter>();
    sources_ = std::make_unique<FileList>();
    classes_ = std::make_unique<FileList>();
}

void TestWorkspace::cleanup() {
    workspace_.reset();
    folders_.reset();
    made_.clear();
    makeFailure_.clear();
}

void TestWorkspace::makeWorkspace() {
    workspace_ = std::make_unique<Workspace>(*prompter_, *sources_, *classes_,
                                             [this](const QString &folder) {
                                                 made_.append(folder);
                                                 if (makeFailure_ != "folder")
                                                     QDir().mkpath(folder);
                                                 return makeFailure_;
                                             });
}

QString TestWorkspace::storedRoot() const {
    const QByteArray file = test::readFile(settingsFile());
    const qsizetype start = file.indexOf("project_root=") + 13;
    return QString::fromUtf8(file.mid(start, file.indexOf("\r\n", start) - start));
}

QStringList TestWorkspace::asked() const {
    QStringList asked;
    for (const test::Asked &question : prompter_->asked)
        asked.append(question.what == "message" ? "box: " + question.caption
                                                : "dialog: " + question.text);
    return asked;
}

QList<Command> TestWorkspace::enabled() const {
    QList<Command> on;
    for (int c = int(Command::ChooseProjectRoot); c <= int(Command::PreviousDiagnostic); ++c)
        if (workspace_->isEnabled(Command(c)))
            on.append(Command(c));
    return on;
}

// What start-up asks, in order ("box: caption" or "dialog: start place"), the root it adopts
// when the dialog, if asked, answers `answer`, and what it says in the status bar. A given root
// that is refused and not replaced gives way to a start without it.
void TestWorkspace::rootAtStart_data() {
    QTest::addColumn<QString>("stored"); // none: no settings file
    QTest::addColumn<QString>("given");  // the command line's root
    QTest::addColumn<QString>("answer"); // the dialog's, when asked; empty: Cancel
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("adopted");
    QTest::addColumn<QString>("said");

    QTest::newRow("stored root adopted") << "HOME/java/proj"
                                         << ""
                                         << "" << QStringList() << "HOME/java/proj"
                                         << "";
    QTest::newRow("none stored: warned, asked at home")
        << "none"
        << ""
        << "HOME/java/proj" << QStringList{"box: Tamso: Invalid Project Directory", "dialog: HOME/"}
        << "HOME/java/proj"
        << "";
    QTest::newRow("stored root gone, dialog cancelled")
        << "HOME/gone"
        << ""
        << "" << QStringList{"box: Tamso: Invalid Project Directory", "dialog: HOME/"} << ""
        << "";
    QTest::newRow("home refused, asked at the system's place")
        << "HOME"
        << ""
        << "HOME/java/proj" << QStringList{"box: Directory not allowed", "dialog: "}
        << "HOME/java/proj"
        << "";
    QTest::newRow("Desktop refused, not asked")
        << "HOME/Desktop"
        << ""
        << "" << QStringList{"box: Directory not allowed"} << ""
        << "";
    QTest::newRow("given root in place of the stored one") << "HOME/java/proj"
                                                           << "HOME/java"
                                                           << "" << QStringList() << "HOME/java"
                                                           << "";
    QTest::newRow("given root refused: asked")
        << "HOME/java/proj"
        << "HOME/Documents"
        << "HOME/java" << QStringList{"box: Directory not allowed", "dialog: "} << "HOME/java"
        << "";
    QTest::newRow("given home refused, dialog cancelled: the kept root")
        << "HOME/java/proj"
        << "HOME"
        << "" << QStringList{"box: Directory not allowed", "dialog: "} << "HOME/java/proj"
        << "HOME was not opened: Tamso opened the kept project root HOME/java/proj";
    QTest::newRow("given root refused, cancelled, the kept one gone: warned, asked at home")
        << "HOME/gone"
        << "HOME/Documents"
        << ""
        << QStringList{"box: Directory not allowed",
                       "dialog: ", "box: Tamso: Invalid Project Directory", "dialog: HOME/"}
        << ""
        << "";
    QTest::newRow("given root refused, cancelled, none kept: the first start's offer")
        << "none"
        << "HOME"
        << ""
        << QStringList{"box: Directory not allowed",
                       "dialog: ", "box: Tamso: Invalid Project Directory", "dialog: HOME/"}
        << ""
        << "";
}

void TestWorkspace::rootAtStart() {
    QFETCH(QString, stored);
    QFETCH(QString, given);
    QFETCH(QString, answer);
    QFETCH(QStringList, asked);
    QFETCH(QString, adopted);
    QFETCH(QString, said);
    const QString home = folders_->home();
    QDir().mkpath(home + "/Desktop");
    QDir().mkpath(home + "/Documents");
    if (stored != "none")
        test::writeFile(settingsFile(),
                        ("[general]\r\nproject_root=" + placed(stored, home) + "\r\n").toUtf8());
    for (const QString &question : asked) {
        if (question.startsWith("box"))
            prompter_->answer(BoxAnswer::Ok);
        else if (answer.isEmpty())
            prompter_->cancel();
        else
            prompter_->answerText(placed(answer, home));
    }
    makeWorkspace();
    QSignalSpy messages(workspace_.get(), &Workspace::statusMessage);
    if (!given.isEmpty())
        workspace_->openAtStart(placed(given, home));
    workspace_->load();
    for (QString &question : asked)
        question = placed(question, home);
    QCOMPARE(this->asked(), asked);
    QCOMPARE(messages.size(), said.isEmpty() ? 0 : 1);
    if (!said.isEmpty())
        QCOMPARE(messages[0][0].toString(), placed(said, home));
    QCOMPARE(workspace_->state().projectRoot, placed(adopted, home));
    QCOMPARE(workspace_->state().activeDirectory, placed(adopted, home));
    QCOMPARE(workspace_->directoryDialog().fileName, placed(adopted, home));
}

// The window rebuilds its tree on the root's signal, which clears the tree's selection; the root
// itself becomes the active directory after that, and the lists show it.
void TestWorkspace::adoptedRootReachesTheListsAfterItsSignal() {
    makeWorkspace();
    QStringList seen;
    connect(workspace_.get(), &Workspace::projectRootChanged, this,
            [&](const QString &root) { seen.append("root " + root); });
    connect(workspace_.get(), &Workspace::activeDirectoryChanged, this,
            [&](const QString &dir) { seen.append("active " + dir); });
    QVERIFY(workspace_->setProjectRoot(project_));
    QCOMPARE(seen, QStringList({"root " + project_, "active " + project_}));
    QCOMPARE(sources_->entries(), QStringList({"A.java", "B.java"}));
    QCOMPARE(classes_->entries(), QStringList{"A.class"});

    QVERIFY(!workspace_->setProjectRoot(folders_->home()));
    QCOMPARE(seen.size(), 2);
    QCOMPARE(prompter_->asked.last().caption, QStringLiteral("Directory not allowed"));
    QCOMPARE(workspace_->state().projectRoot, project_);
}

void TestWorkspace::refreshWithoutARootShowsNothing() {
    makeWorkspace();
    QSignalSpy roots(workspace_.get(), &Workspace::projectRootChanged);
    workspace_->refresh();
    QCOMPARE(roots.size(), 0);
    QVERIFY(prompter_->asked.isEmpty());
    QVERIFY(sources_->entries().isEmpty());
}

// The root in the settings file after the run: a given root is for this run only; one chosen in
// the dialog is kept at once.
void TestWorkspace::keptRoot_data() {
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("chosen"); // by the command, after start-up; empty: not asked
    QTest::addColumn<QString>("kept");
    QTest::newRow("stored root, nothing chosen") << ""
                                                 << ""
                                                 << "HOME/java/proj";
    QTest::newRow("given root, nothing chosen") << "HOME/java"
                                                << ""
                                                << "HOME/java/proj";
    QTest::newRow("another chosen") << ""
                                    << "HOME/java"
                                    << "HOME/java";
    QTest::newRow("given root chosen again") << "HOME/java"
                                             << "HOME/java"
                                             << "HOME/java";
}

void TestWorkspace::keptRoot() {
    QFETCH(QString, given);
    QFETCH(QString, chosen);
    QFETCH(QString, kept);
    const QString home = folders_->home();
    test::writeFile(settingsFile(), ("[general]\r\nproject_root=" + project_ + "\r\n").toUtf8());
    makeWorkspace();
    if (!given.isEmpty())
        workspace_->openAtStart(placed(given, home));
    workspace_->load();
    if (!chosen.isEmpty()) {
        prompter_->answerText(placed(chosen, home));
        workspace_->chooseProjectRoot();
        QCOMPARE(storedRoot(), placed(kept, home)); // written at once, before any quit
    }
    workspace_->save();
    QCOMPARE(storedRoot(), placed(kept, home));
}

void TestWorkspace::nothingWrittenBeforeTheSettingsAreRead() {
    const QByteArray seed = "[general]\r\nproject_root=" + project_.toUtf8() + "\r\n";
    test::writeFile(settingsFile(), seed);
    makeWorkspace();
    workspace_->save();
    QCOMPARE(test::readFile(settingsFile()), seed);
    QVERIFY(!workspace_->loaded());
}

// A write that fails keeps the values in memory: said once in the run, tried again at the next
// change and at quit, each try one rename once the file can be written again.
void TestWorkspace::failedWriteIsSaidOnceAndTriedAgain_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("read-only folder") << "folder"
                                      << "Existing file SETTINGS is not writable";
    QTest::newRow("read-only file") << "file"
                                    << "Existing file SETTINGS is not writable";
    QTest::newRow("a folder in the file's place") << "directory"
                                                  << "Filename refers to a directory";
}

void TestWorkspace::failedWriteIsSaidOnceAndTriedAgain() {
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    const QString home = folders_->home();
    const QByteArray seed = "[general]\r\nproject_root=" + project_.toUtf8() + "\r\n";
    test::writeFile(settingsFile(), seed);
    makeWorkspace();
    QSignalSpy messages(workspace_.get(), &Workspace::statusMessage);
    workspace_->load();
    const QString folder = QFileInfo(settingsFile()).path();
    std::unique_ptr<test::ReadOnlyMount> mount;
    if (fault == "directory") {
        QVERIFY(QFile::remove(settingsFile()));
        QVERIFY(QDir().mkdir(settingsFile()));
    } else {
        mount = std::make_unique<test::ReadOnlyMount>(fault == "folder" ? folder : settingsFile());
        if (!mount->mounted())
            QSKIP("a read-only mount is refused here; the folder row still runs");
    }
    test::RenameCounter renames(folder, "settings.ini");
    QVERIFY(renames.watching());

    prompter_->answerText(home + "/java");
    workspace_->chooseProjectRoot();
    workspace_->state().jdkPath = "/usr/lib/jvm/new";
    workspace_->keepChanges();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0][0].toString(),
             "Tamso could not save its settings: " + reason.replace("SETTINGS", settingsFile()));
    QCOMPARE(renames.count(), 0);

    if (mount) {
        mount->end();
        QCOMPARE(test::readFile(settingsFile()), seed);
    } else {
        QVERIFY(QDir().rmdir(settingsFile()));
    }
    workspace_->keepChanges(); // nothing new: the values still unsaved
    QCOMPARE(renames.count(), 1);
    QCOMPARE(storedRoot(), home + "/java");
    QVERIFY(test::readFile(settingsFile()).contains("\njdk_path=/usr/lib/jvm/new\r\n"));
    workspace_->keepChanges(); // saved: nothing to write
    QCOMPARE(renames.count(), 1);
    workspace_->save();
    QCOMPARE(renames.count(), 2);
    QCOMPARE(messages.size(), 1);
}

// A configuration folder that cannot be made: after its box the run goes on as a first run with
// the same path, and no settings land in the program's own folder.
void TestWorkspace::configFolderNotMadeStartsAsAFirstRun() {
    const QString blocker = folders_->home() + "/blocker";
    test::writeFile(blocker, "in the way");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(blocker + "/cfg"));
    const QString beside = QCoreApplication::applicationDirPath() + "/settings.ini";
    const QByteArray besideBefore = test::readFile(beside);
    prompter_->answer(BoxAnswer::Ok);  // the configuration box
    prompter_->answer(BoxAnswer::Yes); // the folder for Java work
    makeWorkspace();
    QSignalSpy messages(workspace_.get(), &Workspace::statusMessage);
    workspace_->load();
    workspace_->save();
    QCOMPARE(asked(), QStringList({"box: Tamso Configuration Directory Error",
                                   "box: Tamso: Invalid Project Directory"}));
    QCOMPARE(prompter_->asked[0].text.right(blocker.size() + 1), blocker + "/");
    QCOMPARE(workspace_->state().projectRoot, folders_->home() + "/java");
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0][0].toString(),
             QStringLiteral("Tamso could not save its settings: Not a directory"));
    QCOMPARE(test::readFile(beside), besideBefore);
    QVERIFY(!QFileInfo::exists(beside) || !besideBefore.contains(folders_->home().toUtf8()));
}

// Each list's group comes on with a selection made in that list, and goes off whenever the lists
// are read again or shown anew, even where a list keeps its selection.
void TestWorkspace::selectionGroups_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("sources");
    QTest::addColumn<bool>("classes");
    QTest::newRow("at start") << QStringList() << false << false;
    QTest::newRow("a source selected") << QStringList{"select source"} << true << false;
    QTest::newRow("a class selected") << QStringList{"select class"} << false << true;
    QTest::newRow("both selected") << QStringList{"select source", "select class"} << true << true;
    QTest::newRow("lists read again")
        << QStringList{"select source", "select class", "reread"} << false << false;
    QTest::newRow("the same directory again")
        << QStringList{"select source", "select class", "same directory"} << false << false;
    QTest::newRow("then a click in one list turns on its group only")
        << QStringList{"select source", "select class", "same directory", "click class"} << false
        << true;
    QTest::newRow("a click without a selection") << QStringList{"click source"} << false << false;
}

void TestWorkspace::selectionGroups() {
    QFETCH(QStringList, steps);
    QFETCH(bool, sources);
    QFETCH(bool, classes);
    makeWorkspace();
    workspace_->setProjectRoot(project_);
    for (const QString &step : steps) {
        FileList &list = step.endsWith("source") ? *sources_ : *classes_;
        if (step.startsWith("select"))
            list.userSelect(0);
        else if (step.startsWith("click"))
            list.userClick();
        else if (step == "reread")
            workspace_->refreshFileLists();
        else
            workspace_->setActiveDirectory(project_);
    }
    if (steps.contains("same directory")) { // the lists kept their selections
        QCOMPARE(sources_->selection(), 0);
        QCOMPARE(classes_->selection(), 0);
    }
    for (Command command : sourceGroup)
        QCOMPARE(workspace_->isEnabled(command), sources);
    for (Command command : classGroup)
        QCOMPARE(workspace_->isEnabled(command), classes);
    for (Command command : always + QList<Command>{Command::ChooseProjectRoot, Command::Refresh})
        QVERIFY(workspace_->isEnabled(command));
}

// Nothing that changes the project or starts a program while the compiler runs; afterwards the
// selection groups wait for a new selection.
void TestWorkspace::compilingTurnsTheCommandsOff() {
    makeWorkspace();
    workspace_->setProjectRoot(project_);
    sources_->userSelect(0);
    classes_->userSelect(0);
    QSignalSpy changes(workspace_.get(), &Workspace::commandsChanged);
    workspace_->setCompiling(true);
    QCOMPARE(changes.size(), 1);
    QVERIFY(workspace_->compiling());
    QCOMPARE(enabled(), always);
    workspace_->setCompiling(false);
    QVERIFY(!workspace_->compiling());
    QList<Command> expected;
    for (int c = int(Command::ChooseProjectRoot); c <= int(Command::PreviousDiagnostic); ++c)
        if (!sourceGroup.contains(Command(c)) && !classGroup.contains(Command(c)))
            expected.append(Command(c));
    QCOMPARE(enabled(), expected);
}

// The commands that act in the root or the active directory wait for a root; the others do not.
void TestWorkspace::rootCommandsNeedARoot() {
    const QList<Command> inRoot = {
        Command::NewSourceFile,    Command::BrowseProjectRoot, Command::BrowseActiveDirectory,
        Command::HandInFolder,     Command::Refresh,           Command::CompileProject,
        Command::CompileDirectory, Command::RunTests,          Command::MakeDocumentation,
        Command::CheckStyle,       Command::JavaShell};
    makeWorkspace();
    QList<Command> withoutRoot;
    for (int c = int(Command::ChooseProjectRoot); c <= int(Command::PreviousDiagnostic); ++c)
        if (!inRoot.contains(Command(c)) && !sourceGroup.contains(Command(c)) &&
            !classGroup.contains(Command(c)))
            withoutRoot.append(Command(c));
    QCOMPARE(enabled(), withoutRoot);
    QSignalSpy changes(workspace_.get(), &Workspace::commandsChanged);
    QVERIFY(workspace_->setProjectRoot(project_));
    QVERIFY(!changes.isEmpty());
    for (Command command : inRoot)
        QVERIFY(workspace_->isEnabled(command));
    workspace_->setCompiling(true);
    for (Command command : inRoot)
        QVERIFY(!workspace_->isEnabled(command));
}

// A first start without a stored root: what is at ~/java ("none" or "dir"), the answer to the
// question, what making the folder reports ("folder": it was not made, "program": only the
// program was not written), what follows and the root adopted once the dialog, if asked, is
// cancelled.
void TestWorkspace::firstStartOffersTheJavaFolder_data() {
    QTest::addColumn<QString>("there");
    QTest::addColumn<BoxAnswer>("answer");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("made");
    QTest::addColumn<bool>("adopted");
    const QString question = "box: Tamso: Invalid Project Directory";
    QTest::newRow("nothing there, Yes")
        << "none" << BoxAnswer::Yes << "" << QStringList{question} << true << true;
    QTest::newRow("nothing there, No") << "none" << BoxAnswer::No << ""
                                       << QStringList{question, "dialog: HOME/"} << false << false;
    QTest::newRow("the folder not made")
        << "none" << BoxAnswer::Yes << "folder"
        << QStringList{question, "box: File Error", "dialog: HOME/"} << true << false;
    QTest::newRow("the program not written")
        << "none" << BoxAnswer::Yes << "program" << QStringList{question, "box: File Error"} << true
        << true;
    QTest::newRow("a folder there, Yes")
        << "dir" << BoxAnswer::Yes << "" << QStringList{question} << false << true;
}

void TestWorkspace::firstStartOffersTheJavaFolder() {
    QFETCH(QString, there);
    QFETCH(BoxAnswer, answer);
    QFETCH(QString, failure);
    QFETCH(QStringList, asked);
    QFETCH(bool, made);
    QFETCH(bool, adopted);
    const QString java = folders_->home() + "/java";
    if (there == "none")
        QVERIFY(QDir(java).removeRecursively());
    prompter_->answer(answer);
    if (!failure.isEmpty())
        prompter_->answer(BoxAnswer::Ok); // the File Error box
    prompter_->cancel();                  // the dialog, if it comes
    makeFailure_ = failure;
    makeWorkspace();
    QSignalSpy firstProgram(workspace_.get(), &Workspace::javaWorkFolderAdopted);
    workspace_->load();
    for (QString &question : asked)
        question = placed(question, folders_->home());
    QCOMPARE(this->asked(), asked);
    QCOMPARE(prompter_->asked[0].buttons, BoxButtons::YesNo);
    QCOMPARE(made_, made ? QStringList{java} : QStringList());
    QCOMPARE(workspace_->state().projectRoot, adopted ? java : QString());
    QCOMPARE(firstProgram.size(), adopted ? 1 : 0);
}

// A refused folder brings the dialog back at the same place, until one is adopted or the dialog
// is cancelled; the root before stays meanwhile.
void TestWorkspace::refusedChoiceAsksAgain_data() {
    QTest::addColumn<QString>("last"); // the last answer; empty: Cancel
    QTest::addColumn<QString>("root");
    QTest::newRow("then a folder") << "HOME/java"
                                   << "HOME/java";
    QTest::newRow("then cancelled") << ""
                                    << "HOME/java/proj";
}

void TestWorkspace::refusedChoiceAsksAgain() {
    QFETCH(QString, last);
    QFETCH(QString, root);
    const QString home = folders_->home();
    test::writeFile(settingsFile(), ("[general]\r\nproject_root=" + project_ + "\r\n").toUtf8());
    makeWorkspace();
    workspace_->load();
    prompter_->answerText(home);
    prompter_->answer(BoxAnswer::Ok);
    if (last.isEmpty())
        prompter_->cancel();
    else
        prompter_->answerText(placed(last, home));
    workspace_->chooseProjectRoot();
    QCOMPARE(asked(), QStringList({"dialog: " + project_, "box: Directory not allowed",
                                   "dialog: " + project_}));
    QCOMPARE(workspace_->state().projectRoot, placed(root, home));
    QCOMPARE(storedRoot(), placed(root, home));
}

// The stored active directory (none: no key), the directory active at the end, whether the
// root came from the command line, and what the settings file then keeps; the nodes offered to
// the window at start.
void TestWorkspace::activeDirectoryKeptBelowTheRoot_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("active"); // below the root; empty: the root itself
    QTest::addColumn<bool>("given");
    QTest::addColumn<QString>("kept"); // none: no key
    QTest::addColumn<QStringList>("offered");
    QTest::newRow("a folder below the root") << "none"
                                             << "/src/util" << false << "src/util" << QStringList();
    QTest::newRow("the root itself: no key") << "src"
                                             << "" << false << "none" << QStringList{"src"};
    QTest::newRow("the stored one offered as nodes")
        << "src/util"
        << "/src/util" << false << "src/util" << QStringList({"src", "util"});
    QTest::newRow("one leading outside is not offered")
        << "../other"
        << "/src" << false << "src" << QStringList();
    QTest::newRow("a root given for the run: the stored one stays")
        << "lib"
        << "/src" << true << "lib" << QStringList();
}

void TestWorkspace::activeDirectoryKeptBelowTheRoot() {
    QFETCH(QString, stored);
    QFETCH(QString, active);
    QFETCH(bool, given);
    QFETCH(QString, kept);
    QFETCH(QStringList, offered);
    QDir().mkpath(project_ + "/src/util");
    QDir().mkpath(project_ + "/lib");
    const QString key = stored == "none" ? QString() : "active_directory=" + stored + "\r\n";
    test::writeFile(settingsFile(),
                    ("[general]\r\nproject_root=" + project_ + "\r\n" + key).toUtf8());
    makeWorkspace();
    QSignalSpy offers(workspace_.get(), &Workspace::keptActiveDirectoryOffered);
    if (given)
        workspace_->openAtStart(project_);
    workspace_->load();
    QCOMPARE(offers.size(), given ? 0 : 1);
    if (!given)
        QCOMPARE(offers[0][0].toStringList(), offered);
    workspace_->setActiveDirectory(project_ + active);
    workspace_->save();
    const QByteArray file = test::readFile(settingsFile());
    QVERIFY2(kept == "none" ? !file.contains("active_directory")
                            : file.contains("\nactive_directory=" + kept.toUtf8() + "\r\n"),
             file);
}

QTEST_MAIN(TestWorkspace)
#include "test_workspace.moc"
