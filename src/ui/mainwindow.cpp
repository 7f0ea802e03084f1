#include "mainwindow.h"

#include "aboutdialog.h"
#include "accessible_names.h"
#include "build_settings.h"
#include "bundled_icon.h"
#include "check/check_run.h"
#include "check/documentation_command.h"
#include "check/style_command.h"
#include "compile/compilation.h"
#include "compile/compile_commands.h"
#include "compile/compile_server.h"
#include "compile/jar_command.h"
#include "compileroutputwindow.h"
#include "debug_command.h"
#include "file_list_box.h"
#include "first_paint.h"
#include "jdk/class_file.h"
#include "jdk/environment_information.h"
#include "jdk/java_api.h"
#include "jdk/jdk_tools.h"
#include "jdk/junit_jar.h"
#include "jdk/preferences.h"
#include "jdk/source_link.h"
#include "newclassdialog.h"
#include "plain_tip.h"
#include "platform/conventions.h"
#include "platform/desktop_services.h"
#include "platform/login_name.h"
#include "platform/runtime_directory.h"
#include "platform/user_folders.h"
#include "preferencesdialog.h"
#include "process/failure.h"
#include "project_tree_view.h"
#include "run/class_runner.h"
#include "run/java_shell.h"
#include "run/program_stop.h"
#include "run/run_watch.h"
#include "runner_ahead_start.h"
#include "screen_place.h"
#include "sources/class_template.h"
#include "sources/editor_line.h"
#include "sources/first_program.h"
#include "sources/hand_in_command.h"
#include "sources/source_files.h"
#include "test/runner_ahead.h"
#include "test/test_class.h"
#include "test/test_commands.h"
#include "test/test_helpers.h"
#include "test/test_server.h"
#include "workspace/directory_tree.h"
#include "workspace/file_list.h"
#include "workspace/folder_level.h"
#include "workspace/missing_boxes.h"
#include "workspace/project_root.h"

#include "ui_mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHash>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QToolButton>

using namespace tamso;

namespace {

// The form's commands: each one's action, its picture (a menu's size) and its button. The pictures
// are set here rather than in the form, whose icons would each be read through every image
// plugin; a large button's own picture rides in its action's icon beside the menu's.
struct CommandControls {
    QAction *Ui::MainWindow::*action;
    Workspace::Command command;
    QStringView picture = {};
    QToolButton *Ui::MainWindow::*button = nullptr;
    QStringView buttonPicture = {};
};

using C = Workspace::Command;
using F = Ui::MainWindow;
const CommandControls commands[] = {
    {&F::actionChooseProjectRoot, C::ChooseProjectRoot, u"set-root", &F::chooseRootButton,
     u"project-root-24"},
    {&F::actionNewSourceFile, C::NewSourceFile, u"new-file", &F::newSourceButton},
    {&F::actionNewClass, C::NewSourceFile, u"new-file"},
    {&F::actionEditSelectedSource, C::EditSelectedSource, u"edit", &F::editSourceButton},
    {&F::actionDeleteSelectedSource, C::DeleteSelectedSource, u"delete", &F::deleteSourceButton},
    {&F::actionBrowseProjectRoot, C::BrowseProjectRoot, u"browse", &F::browseRootButton,
     u"browse-root-24"},
    {&F::actionBrowseActiveDirectory, C::BrowseActiveDirectory, u"browse",
     &F::browseActiveDirectoryButton},
    {&F::actionHandInFolder, C::HandInFolder},
    {&F::actionRefresh, C::Refresh, u"refresh"},
    {&F::actionQuit, C::Quit},
    {&F::actionPreferences, C::Preferences, u"preferences"},
    {&F::actionCompileProject, C::CompileProject, u"compile", &F::compileProjectButton,
     u"compile-project-24"},
    {&F::actionCompileSelectedFile, C::CompileSelectedFile, u"compile", &F::compileSourceButton},
    {&F::actionCompileDirectory, C::CompileDirectory, u"compile"},
    {&F::actionSetCommandLineArguments, C::SetCommandLineArguments},
    {&F::actionRunSelectedClass, C::RunSelectedClass, u"run", &F::runClassButton},
    {&F::actionDebugSelectedClass, C::RunSelectedClass, u"debug"},
    {&F::actionStopRunningProgram, C::StopRunningProgram},
    {&F::actionRunTests, C::RunTests, u"test"},
    {&F::actionMakeJar, C::RunSelectedClass},
    {&F::actionJavaShell, C::JavaShell},
    {&F::actionDeleteSelectedClass, C::DeleteSelectedClass, u"delete", &F::deleteClassButton},
    {&F::actionMakeDocumentation, C::MakeDocumentation},
    {&F::actionCheckStyle, C::CheckStyle},
    {&F::actionOnlineHelp, C::OnlineHelp, u"help"},
    {&F::actionHomePage, C::HomePage},
    {&F::actionJavaApi, C::JavaApi},
    {&F::actionEnvironmentInformation, C::EnvironmentInformation},
    {&F::actionAbout, C::About, u"about"},
    {&F::actionNextDiagnostic, C::NextDiagnostic},
    {&F::actionPreviousDiagnostic, C::PreviousDiagnostic},
};

QList<QStringView> picturesOf(const CommandControls &command) {
    QList<QStringView> names;
    for (QStringView name : {command.picture, command.buttonPicture})
        if (!name.isEmpty())
            names.append(name);
    return names;
}

} // namespace

MainWindow::MainWindow(Prompter &prompter, ToolPlaces places, QWidget *parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::MainWindow>()), prompter_(prompter),
      places_(std::move(places)), statusPanel_(new QLabel(this)), runWatch_(new RunWatch(this)),
      debugCommand_(new DebugCommand(this, prompter)) {
    ui_->setupUi(this);
    // Menu items show their pictures on every desktop, also where the desktop hides them.
    QApplication::setAttribute(Qt::AA_DontShowIconsInMenus, false);
    showCommands();
    setFixedSize(600, 500);
    placeOnScreen(this, {486, 149});
    statusPanel_->setObjectName(QStringLiteral("statusPanel"));
    statusPanel_->setTextFormat(Qt::PlainText); // a folder named "<b>x" is no markup
    ui_->statusBar->addWidget(statusPanel_, 1);
    ui_->statusBar->setFixedHeight(23);
    QPalette palette = ui_->projectTree->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Base));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Text));
    ui_->projectTree->setPalette(palette);
    doubleClickGuard_.setSingleShot(true);
    doubleClickGuard_.setInterval(100);
    showProjectName(ui_->projectNameLabel->text());
    workspace_ =
        std::make_unique<Workspace>(prompter_, sources(), classes(), tamso::makeJavaWorkFolder);
    showCommandStates();
    connectHandlers();
    // Not needed for the first sight: the hand over the status bar (loading a cursor takes a
    // cursor theme and a library), the run scripts left by a crash (younger ones may be
    // another Tamso's) and the other windows.
    runAfterFirstPaint(this, [this] {
        ui_->statusBar->setCursor(Qt::PointingHandCursor);
        platform::removeStaleRunScripts();
        aboutDialog();
        preferencesDialog();
        outputWindow();
        warmCompileServer();
        debugCommand_->prepare(workspace_->state().jdkPath);
    });
}

MainWindow::~MainWindow() = default;

Compilation &MainWindow::compilation() {
    if (!compilation_) {
        compilation_ = std::make_unique<Compilation>(outputWindow(),
                                                     [this] { workspace_->refreshFileLists(); });
        connect(compilation_.get(), &Compilation::started, workspace_.get(),
                [this] { workspace_->setCompiling(true); });
        connect(compilation_.get(), &Compilation::finished, workspace_.get(),
                [this] { workspace_->setCompiling(false); });
        connect(compilation_.get(), &Compilation::started, this,
                [this] { runStepsActive_ = false; });
    }
    compilation_->setAnnotationProcessing(workspace_->settings().annotationProcessing());
    compilation_->setCompileServer(&compileServer());
    return *compilation_;
}

TestRun &MainWindow::testRun() {
    if (!testRun_) {
        testRun_ = std::make_unique<TestRun>(outputWindow());
        testServer_ =
            std::make_unique<TestServer>(testServerJar(QCoreApplication::applicationDirPath()));
        testRun_->setServer(testServer_.get());
        connect(testRun_.get(), &TestRun::started, workspace_.get(),
                [this] { workspace_->setCompiling(true); });
        connect(testRun_.get(), &TestRun::finished, workspace_.get(),
                [this] { workspace_->setCompiling(false); });
        connect(testRun_.get(), &TestRun::started, this, [this] { runStepsActive_ = false; });
    }
    return *testRun_;
}

CheckRun &MainWindow::checkRun() {
    if (!checkRun_) {
        checkRun_ = std::make_unique<CheckRun>(
            outputWindow(), [this](const QString &title) { outputWindow().setWindowTitle(title); });
        connect(checkRun_.get(), &CheckRun::started, workspace_.get(),
                [this] { workspace_->setCompiling(true); });
        connect(checkRun_.get(), &CheckRun::finished, workspace_.get(),
                [this] { workspace_->setCompiling(false); });
        connect(checkRun_.get(), &CheckRun::pageMade, this, &MainWindow::openDocumentationPage);
    }
    return *checkRun_;
}

CompileServer &MainWindow::compileServer() {
    if (!compileServer_) {
        compileServer_ = std::make_unique<CompileServer>(
            compileServerJar(QCoreApplication::applicationDirPath()));
        startRunnerAhead(
            *compileServer_,
            [this]() -> TestServer & {
                testRun(); // makes the runner
                return *testServer_;
            },
            [this] {
                const WorkspaceState &state = workspace_->state();
                return aheadServerKey(state.activeDirectory, state.jdkPath,
                                      classPathSources().junitJar);
            });
    }
    compileServer_->setEnabled(workspace_->settings().compileServer());
    return *compileServer_;
}

void MainWindow::warmCompileServer() {
    const WorkspaceState &state = workspace_->state();
    if (jdkPathValid(state.jdkPath) && !state.projectRoot.isEmpty() && treeHoldsJavaSource_)
        // Warmed on F9's class path, so that F9 finds the server's file manager ready for it.
        compileServer().prepare(
            javacPath(state.jdkPath), state.projectRoot,
            joinedClassPath(
                classPathEntries(state.projectRoot, compileClassPathSources(classPathSources(),
                                                                            {state.projectRoot}))));
    else
        compileServer().end();
}

AboutDialog &MainWindow::aboutDialog() {
    if (!aboutDialog_) {
        aboutDialog_ = std::make_unique<AboutDialog>(this);
        nameControls(aboutDialog_.get());
    }
    return *aboutDialog_;
}

PreferencesDialog &MainWindow::preferencesDialog() {
    if (!preferencesDialog_) {
        preferencesDialog_ = std::make_unique<PreferencesDialog>(this);
        nameControls(preferencesDialog_.get());
    }
    return *preferencesDialog_;
}

CompilerOutputWindow &MainWindow::outputWindow() {
    if (!outputWindow_) {
        outputWindow_ = std::make_unique<CompilerOutputWindow>();
        nameControls(outputWindow_.get());
        connect(outputWindow_.get(), &CompilerOutputWindow::diagnosticChosen, this,
                [this](const Diagnostic &d) { guarded([&] { openDiagnostic(d); }); });
        connect(outputWindow_.get(), &CompilerOutputWindow::testsChosen, this,
                [this](const QStringList &tests) { guarded([&] { runChosenTests(tests); }); });
    }
    return *outputWindow_;
}

FileList &MainWindow::sources() const { return ui_->sourceList->list(); }
FileList &MainWindow::classes() const { return ui_->classList->list(); }

template <typename Handler> void MainWindow::guarded(Handler handler) {
    try {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            (this->*handler)();
        else
            handler();
    } catch (const Failure &failure) {
        reportFailure(failure.message);
    }
}

void MainWindow::reportFailure(const QString &message) {
    if (prompter_.message(BoxKind::Error, QCoreApplication::applicationName(),
                          generalErrorText(message), BoxButtons::OkCancel) == BoxAnswer::Cancel)
        QCoreApplication::exit(1);
}

QList<QStringView> MainWindow::pictureNames() {
    QList<QStringView> names;
    for (const CommandControls &command : commands)
        for (QStringView name : picturesOf(command))
            if (!names.contains(name))
                names.append(name);
    return names;
}

void MainWindow::showCommands() {
    QHash<QString, QIcon> icons; // each picture read once
    for (const CommandControls &command : commands) {
        QAction *action = ui_.get()->*command.action;
        if (!command.picture.isEmpty()) {
            const QString key =
                command.picture.toString() + u'|' + command.buttonPicture.toString();
            if (!icons.contains(key))
                icons.insert(key, bundledIcon(picturesOf(command)));
            action->setIcon(icons.value(key));
        }
        if (command.button)
            (ui_.get()->*command.button)->setDefaultAction(action);
    }
}

void MainWindow::showCommandStates() {
    for (const CommandControls &command : commands)
        (ui_.get()->*command.action)->setEnabled(workspace_->isEnabled(command.command));
    if (debugCommand_->isActive()) // F5 raises the Debugger window, whatever is selected
        ui_->actionDebugSelectedClass->setEnabled(true);
    ui_->centralWidget->setEnabled(!workspace_->compiling());
}

void MainWindow::connectHandlers() {
    const auto bind = [this](QAction *action, void (MainWindow::*handler)()) {
        connect(action, &QAction::triggered, this, [this, handler] {
            if (runLinkShown()) // the line of a run that threw stays until the next command
                ui_->statusBar->clearMessage();
            guarded(handler);
        });
    };
    bind(ui_->actionChooseProjectRoot, &MainWindow::chooseProjectRoot);
    bind(ui_->actionNewSourceFile, &MainWindow::newSourceFile);
    bind(ui_->actionNewClass, &MainWindow::newClass);
    bind(ui_->actionEditSelectedSource, &MainWindow::editSelectedSource);
    bind(ui_->actionDeleteSelectedSource, &MainWindow::deleteSelectedSource);
    bind(ui_->actionBrowseProjectRoot, &MainWindow::browseProjectRoot);
    bind(ui_->actionBrowseActiveDirectory, &MainWindow::browseActiveDirectory);
    bind(ui_->actionHandInFolder, &MainWindow::handInFolder);
    bind(ui_->actionRefresh, &MainWindow::refresh);
    connect(ui_->actionQuit, &QAction::triggered, this, &MainWindow::close);
    bind(ui_->actionPreferences, &MainWindow::showPreferences);
    bind(ui_->actionCompileProject, &MainWindow::compileProject);
    bind(ui_->actionCompileSelectedFile, &MainWindow::compileSelectedFile);
    bind(ui_->actionCompileDirectory, &MainWindow::compileDirectory);
    bind(ui_->actionSetCommandLineArguments, &MainWindow::setCommandLineArguments);
    bind(ui_->actionRunSelectedClass, &MainWindow::runSelectedClass);
    bind(ui_->actionDebugSelectedClass, &MainWindow::debugSelectedClass);
    bind(ui_->actionStopRunningProgram, &MainWindow::stopRunningProgram);
    bind(ui_->actionRunTests, &MainWindow::runTests);
    bind(ui_->actionMakeJar, &MainWindow::makeJar);
    bind(ui_->actionJavaShell, &MainWindow::openJavaShell);
    bind(ui_->actionDeleteSelectedClass, &MainWindow::deleteSelectedClass);
    bind(ui_->actionMakeDocumentation, &MainWindow::makeDocumentation);
    bind(ui_->actionCheckStyle, &MainWindow::checkStyle);
    bind(ui_->actionOnlineHelp, &MainWindow::openOnlineHelp);
    bind(ui_->actionHomePage, &MainWindow::openHomePage);
    bind(ui_->actionJavaApi, &MainWindow::openJavaApi);
    bind(ui_->actionEnvironmentInformation, &MainWindow::showEnvironmentInformation);
    bind(ui_->actionAbout, &MainWindow::showAbout);
    bind(ui_->actionNextDiagnostic, &MainWindow::nextDiagnostic);
    bind(ui_->actionPreviousDiagnostic, &MainWindow::previousDiagnostic);

    connect(runWatch_, &RunWatch::ended, this, &MainWindow::showRunEnd);
    connect(workspace_.get(), &Workspace::projectRootChanged, this, &MainWindow::showProjectRoot);
    connect(workspace_.get(), &Workspace::projectRootChanged, this, [this] {
        if (compileServer_)
            warmCompileServer();
    });
    connect(workspace_.get(), &Workspace::activeDirectoryChanged, this,
            &MainWindow::showActiveDirectory);
    connect(workspace_.get(), &Workspace::commandsChanged, this, &MainWindow::showCommandStates);
    connect(debugCommand_, &DebugCommand::activeChanged, this, &MainWindow::showCommandStates);
    connect(workspace_.get(), &Workspace::keptActiveDirectoryOffered, this,
            &MainWindow::openKeptActiveDirectory);
    connect(&workspace_->discWatch(), &DiscWatch::foldersChanged, this,
            [this](const QStringList &folders) { guarded([&] { followFolders(folders); }); });
    connect(workspace_.get(), &Workspace::javaWorkFolderAdopted, this,
            [this] { selectSource(firstProgramName()); });
    // Start-up may have two to say: the newer comes first, the older stays after it.
    connect(workspace_.get(), &Workspace::statusMessage, this, [this](const QString &text) {
        const QString shown = ui_->statusBar->currentMessage();
        ui_->statusBar->showMessage(shown.isEmpty() ? text : text + QStringLiteral("  ") + shown,
                                    10000);
    });

    connect(ui_->projectTree, &QTreeWidget::itemSelectionChanged, this,
            [this] { guarded(&MainWindow::projectTreeSelectionChanged); });
    ui_->projectTree->viewport()->installEventFilter(this);
    ui_->projectNameLabel->installEventFilter(this);
    ui_->statusBar->installEventFilter(this);
    statusPanel_->installEventFilter(this);

    connect(ui_->sourceList, &FileListBox::doubleClicked, this,
            [this] { guarded(&MainWindow::sourceDoubleClicked); });
    connect(ui_->sourceList, &FileListBox::keyPressed, this,
            [this](QChar key) { guarded([&] { sourceKeyPressed(key); }); });
    connect(ui_->classList, &FileListBox::doubleClicked, this,
            [this] { guarded(&MainWindow::classDoubleClicked); });
    connect(ui_->classList, &FileListBox::keyPressed, this,
            [this](QChar key) { guarded([&] { classKeyPressed(key); }); });
    ui_->classList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui_->classList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &place) { guarded([&] { showClassMenu(place); }); });
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    const bool press = type == QEvent::MouseButtonPress;
    const bool release = type == QEvent::MouseButtonRelease;
    const bool doubleClick = type == QEvent::MouseButtonDblClick;
    const bool left = (press || release || doubleClick) &&
                      static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    if (watched == ui_->projectTree->viewport()) {
        if (type == QEvent::ToolTip) {
            showCutNodeTip(ui_->projectTree, *static_cast<QHelpEvent *>(event));
            return true;
        }
        if (!(press || release || doubleClick))
            return false;
        if (!left)
            return true; // only the left button acts in the tree
        if (release)
            guarded([this] { workspace_->refreshFileLists(); });
        else if (doubleClick)
            guarded(&MainWindow::browseActiveDirectory);
        // A press beside the nodes would clear the selection, and with it the active directory.
        const QPoint place = static_cast<QMouseEvent *>(event)->position().toPoint();
        const QTreeWidgetItem *node = ui_->projectTree->itemAt(place);
        return !release && !(node && (node->flags() & Qt::ItemIsSelectable));
    }
    void (MainWindow::*handler)() = nullptr;
    if (watched == ui_->projectNameLabel)
        handler = &MainWindow::chooseProjectRoot;
    else if (watched == ui_->statusBar || watched == statusPanel_)
        handler = runLinkShown() && runLink_ ? &MainWindow::openRunLink
                                             : &MainWindow::browseActiveDirectory;
    if (!handler || !(press || release))
        return QMainWindow::eventFilter(watched, event);
    if (release && left)
        guarded(handler);
    return true; // keep the press, so that its release comes here too
}

// Window events.

void MainWindow::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    if (workspace_->loaded() || event->spontaneous())
        return;
    ui_->chooseRootButton->setFocus();
    guarded(&MainWindow::loadSettings);
}

// Back after a break: the compile server that ended for want of compiles warms up again.
void MainWindow::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && compileServer_)
        compileServer_->wakeAfterIdle();
}

void MainWindow::closeEvent(QCloseEvent *event) {
    if (compilation_ && compilation_->isRunning()) {
        compilation_->stop();
        compilation_->waitForEnd();
    }
    if (testRun_ && testRun_->isRunning()) {
        testRun_->stop();
        testRun_->waitForEnd();
    }
    if (checkRun_ && checkRun_->isRunning()) {
        checkRun_->stop();
        checkRun_->waitForEnd();
    }
    if (jarJob_ && jarJob_->isRunning()) {
        jarJob_->stop();
        jarJob_->waitForEnd();
    }
    workspace_->save();
    event->accept();
    QCoreApplication::quit();
}

void MainWindow::loadSettings() {
    workspace_->load();
    WorkspaceState &state = workspace_->state();
    state.editorPath = locateEditor(state.editorPath, places_);
    locateJdk(state, places_, prompter_);
    workspace_->keepChanges();
    markRunnableClasses();
}

// The run icons depend on the runtime that runs classes: asked again whenever the JDK may change;
// the marks already made stand while its version stays the same.
void MainWindow::markRunnableClasses() {
    const int feature = runtimeFeature(runtimeFor(workspace_->state().jdkPath));
    if (feature == markedFeature_)
        return;
    markedFeature_ = feature;
    ui_->classList->setMarkTest(
        [feature](const QString &path) { return classFileMark(path, feature); });
}

// What the workspace adopted.

// Clearing the old tree drops its selection, which adopts the empty active directory for a moment.
void MainWindow::showProjectRoot(const QString &root) {
    showProjectName(projectNameCaption(root));
    ui_->projectNameLabel->setToolTip(plainTip(projectNameHint(root)));
    DirectoryTree scanned = scanDirectoryTree(root);
    treeHoldsJavaSource_ = scanned.holdsJavaSource;
    auto tree = std::make_shared<const DirectoryNode>(std::move(scanned.root));
    showDirectoryTree(ui_->projectTree, *tree);
    // Watching thousands of folders costs a system call each: the tree is shown first.
    QTimer::singleShot(0, this, [this, tree] { workspace_->discWatch().followTree(*tree); });
}

void MainWindow::showProjectName(const QString &caption) {
    QLabel *label = ui_->projectNameLabel;
    label->setText(caption);
    label->adjustSize();
    const QRect button = ui_->chooseRootButton->geometry();
    label->move(button.right() + 1 + 6, button.top() + (button.height() - label->height()) / 2);
}

// A folder whose node went with a folder above it, or that is no longer where the tree says (a
// folder above the root renamed), is left as it is.
void MainWindow::followFolders(const QStringList &folders) {
    DiscWatch &watch = workspace_->discWatch();
    for (const QString &folder : folders) {
        QTreeWidgetItem *node = treeNodeOfPath(ui_->projectTree, folder);
        if (!node || !QFileInfo(folder).isDir())
            continue;
        const QStringList shown = childTexts(node);
        const FolderLevelChange change = compareFolderLevel(folder, shown);
        for (int gone : change.gone)
            watch.forgetFolder(platform::joinPath(folder, shown[gone]));
        applyFolderLevelChange(ui_->projectTree, node, change);
        for (const auto &[index, child] : change.added)
            watch.followFolder(platform::joinPath(folder, child.text), child);
    }
}

// The kept active directory is a node of the new tree, or it is gone: then the root stays.
void MainWindow::openKeptActiveDirectory(const QStringList &nodes) {
    if (QTreeWidgetItem *node = treeNodeAt(ui_->projectTree, nodes)) {
        ui_->projectTree->setCurrentItem(node);
        ui_->projectTree->scrollToItem(node);
    }
}

void MainWindow::selectSource(const QString &name) {
    if (const qsizetype row = sources().entries().indexOf(name); row >= 0)
        ui_->sourceList->setCurrentRow(int(row));
}

void MainWindow::showActiveDirectory(const QString &dir) {
    statusPanel_->setText(dir);
    ui_->statusBar->setToolTip(plainTip(activeDirectoryHint(dir)));
}

// What the user does in the tree and the lists.

void MainWindow::projectTreeSelectionChanged() {
    const QList<QTreeWidgetItem *> selected = ui_->projectTree->selectedItems();
    QStringList texts;
    for (QTreeWidgetItem *item = selected.isEmpty() ? nullptr : selected.front(); item;
         item = item->parent())
        texts.prepend(item->text(0));
    workspace_->setActiveDirectory(nodePath(texts));
}

void MainWindow::sourceDoubleClicked() {
    if (sources().selectedCount() > 0)
        editSelectedSource();
}

void MainWindow::sourceKeyPressed(QChar key) {
    if ((key == QChar(13) || key == QChar(10)) && sources().selectedCount() == 1)
        editSelectedSource();
}

// The guard drops the double-clicks that come within 100 ms of a run it started.
void MainWindow::classDoubleClicked() {
    if (doubleClickGuard_.isActive())
        return;
    if (classes().selectedCount() > 0) {
        runSelectedClass();
        doubleClickGuard_.start();
    }
}

void MainWindow::classKeyPressed(QChar key) {
    if ((key == QChar(13) || key == QChar(10)) && classes().selectedCount() == 1)
        runSelectedClass();
}

// The commands.

void MainWindow::chooseProjectRoot() { workspace_->chooseProjectRoot(); }

void MainWindow::newSourceFile() {
    const WorkspaceState &state = workspace_->state();
    tamso::newSourceFile(state.activeDirectory, state.editorPath, prompter_,
                         [this] { workspace_->refreshFileLists(); });
}

// A selected source proposes its test class.
void MainWindow::newClass() {
    const WorkspaceState &state = workspace_->state();
    NewClass proposed;
    if (sources().selectedCount() == 1 && sources().selectionExact())
        proposed = proposedTestClass(sources().selectedFileName());
    if (!newClassDialog_) {
        newClassDialog_ = std::make_unique<NewClassDialog>(this);
        nameControls(newClassDialog_.get());
    }
    const auto chosen = newClassDialog_->run(state.activeDirectory,
                                             recordsAllowed(jdkFeature(state.jdkPath)), proposed);
    if (chosen)
        createNewClass(state.activeDirectory, state.projectRoot, state.editorPath, *chosen,
                       prompter_, [this](const QString &fileName) {
                           workspace_->refreshFileLists();
                           selectSource(fileName);
                       });
}

void MainWindow::editSelectedSource() {
    if (workspace_->refusesInexactSelection(sources()))
        return;
    tamso::editSelectedSource(sources().selectedCount(), sources().selectedFileName(),
                              workspace_->state().editorPath, prompter_);
}

void MainWindow::deleteSelectedSource() {
    if (workspace_->refusesInexactSelection(sources()))
        return;
    if (sources().selectedCount() == 1)
        deleteFileConfirmed(sources().selectedFileName(), Disposal::ToTrash, prompter_,
                            [this] { workspace_->refreshFileLists(); });
}

void MainWindow::deleteSelectedClass() {
    if (workspace_->refusesInexactSelection(classes()))
        return;
    if (classes().selectedCount() == 1)
        deleteFileConfirmed(classes().selectedFileName(), Disposal::ForGood, prompter_,
                            [this] { workspace_->refreshFileLists(); });
}

void MainWindow::browseProjectRoot() {
    browseDirectory(workspace_->state().projectRoot, prompter_, this);
}

// Without a root there is no directory to browse: a click on the status bar or beside the tree's
// nodes does nothing, as the command's disabled controls do.
void MainWindow::browseActiveDirectory() {
    if (!workspace_->state().projectRoot.isEmpty())
        browseDirectory(workspace_->state().activeDirectory, prompter_, this);
}

void MainWindow::handInFolder() {
    const WorkspaceState &state = workspace_->state();
    tamso::handInFolder({state.activeDirectory, state.projectRoot, state.jdkPath,
                         compileServerJar(QCoreApplication::applicationDirPath()),
                         platform::homeFolder(), platform::loginName()},
                        prompter_);
}

void MainWindow::refresh() { workspace_->refresh(); }

void MainWindow::showPreferences() {
    tamso::showPreferences(workspace_->state(), prompter_);
    workspace_->keepChanges();
    if (compileServer_)
        warmCompileServer();
    debugCommand_->prepare(workspace_->state().jdkPath);
    markRunnableClasses();
}

// Read at each command: a lab may change the settings file between two compiles.
ClassPathSources MainWindow::classPathSources() const {
    const QString &root = workspace_->state().projectRoot;
    const Settings &settings = workspace_->settings();
    return classPathSourcesOf(root, settings.classPathSetting(), settings.junitJarSetting(),
                              places_.systemJUnitJar);
}

void MainWindow::compileProject() {
    const WorkspaceState &state = workspace_->state();
    tamso::compileProject(compilation(), classPathSources(), state.activeDirectory, state.jdkPath,
                          prompter_);
}

void MainWindow::compileSelectedFile() {
    if (workspace_->refusesInexactSelection(sources()))
        return;
    const WorkspaceState &state = workspace_->state();
    tamso::compileSelectedFile(compilation(), sources().selectedCount(),
                               sources().selectedFileName(), classPathSources(), state.jdkPath,
                               prompter_);
}

void MainWindow::compileDirectory() {
    const WorkspaceState &state = workspace_->state();
    tamso::compileDirectory(compilation(), state.activeDirectory, classPathSources(), state.jdkPath,
                            prompter_);
}

void MainWindow::setCommandLineArguments() {
    tamso::setCommandLineArguments(workspace_->state().commandLineArgs,
                                   classes().selectedFileName(), prompter_);
}

void MainWindow::runSelectedClass() {
    if (workspace_->refusesInexactSelection(classes()))
        return;
    const WorkspaceState &state = workspace_->state();
    const StartedRun run =
        tamso::runSelectedClass({classes().selectedCount(), classes().selectedFileName(),
                                 state.commandLineArgs, state.jdkPath, classPathSources()},
                                prompter_, runAgentLibrary(QCoreApplication::applicationDirPath()));
    if (run.keepsStandardError)
        runWatch_->watch(run.scriptPath, run.className, run.packageRoot);
}

// During a debug run F5 raises its window.
void MainWindow::debugSelectedClass() {
    if (!debugCommand_->isActive() && workspace_->refusesInexactSelection(classes()))
        return;
    const WorkspaceState &state = workspace_->state();
    debugCommand_->debug(
        {classes().selectedFileName(), state.commandLineArgs, state.jdkPath, classPathSources()});
}

// While a compile or a test run goes on, Ctrl+T does nothing, as F9 does.
void MainWindow::runTests() { runTestsOf(classes().selectedCount(), classes().selectedFileName()); }

void MainWindow::runTestsOf(int selectedCount, const QString &selectedClassFile) {
    TestRequest request;
    request.selectedCount = selectedCount;
    request.selectedClassFile = selectedClassFile;
    startTests(request);
}

void MainWindow::runChosenTests(const QStringList &tests) {
    TestRequest request;
    request.methods = tests;
    request.packageRoot = testRun().packageRoot();
    startTests(request);
}

// A test class's row offers its tests alone, whatever the selection.
void MainWindow::showClassMenu(const QPoint &place) {
    const int row = ui_->classList->indexAt(place).row();
    if (row < 0 || !classes().entryExact(row))
        return;
    const QString file = platform::joinPath(classes().directory(), classes().entries()[row]);
    if (!classFileIsTest(file))
        return;
    QMenu menu(this);
    menu.addAction(tr("&Run tests of this class"), this,
                   [this, file] { guarded([&] { runTestsOf(1, file); }); });
    menu.exec(ui_->classList->viewport()->mapToGlobal(place));
}

void MainWindow::startTests(TestRequest request) {
    if (compilation().isRunning())
        return;
    const WorkspaceState &state = workspace_->state();
    request.activeDirectory = state.activeDirectory;
    request.jdkPath = state.jdkPath;
    request.classPathSources = classPathSources();
    request.timeoutSeconds = workspace_->settings().testTimeout();
    // Yes to "Compile first?" compiles the directory; its end runs the same tests.
    request.compileFirst = [this, request] {
        compileDirectory();
        if (!compilation().isRunning())
            return;
        connect(
            &compilation(), &Compilation::finished, this,
            [this, request]() mutable {
                request.afterCompile = true;
                request.compileFirst = {};
                tamso::runTests(testRun(), request, prompter_);
            },
            Qt::SingleShotConnection);
    };
    tamso::runTests(testRun(), request, prompter_);
}

// As Ctrl+T, these wait for no compile: none runs while their commands are on.
void MainWindow::makeDocumentation() {
    const WorkspaceState &state = workspace_->state();
    tamso::makeDocumentation(
        checkRun(),
        {state.activeDirectory, state.jdkPath, classPathSources(),
         QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)},
        prompter_);
}

void MainWindow::checkStyle() {
    if (workspace_->refusesInexactSelection(sources()))
        return;
    const WorkspaceState &state = workspace_->state();
    const Settings &settings = workspace_->settings();
    tamso::checkStyle(checkRun(),
                      {sources().selectedCount(), sources().selectedFileName(),
                       state.activeDirectory, state.projectRoot, state.jdkPath,
                       settings.checkstyleJarSetting(), settings.checkstyleConfigSetting(),
                       tamsoStyleRules(QCoreApplication::applicationDirPath())},
                      prompter_);
}

// No browser is no program fault: the page stays in the cache, and its place is in the window.
void MainWindow::openDocumentationPage(const QString &page) {
    openDocument(page, this, [this, page](const QString &reason) {
        prompter_.message(BoxKind::Error, tr("Help not available"),
                          tr("Tamso could not open the help at %1: %2").arg(page, reason),
                          BoxButtons::Ok);
    });
}

void MainWindow::makeJar() {
    if (compilation().isRunning() || testRun().isRunning())
        return;
    if (workspace_->refusesInexactSelection(classes()))
        return;
    if (!jarJob_) {
        jarJob_ = std::make_unique<JarJob>(outputWindow());
        connect(jarJob_.get(), &JarJob::started, workspace_.get(),
                [this] { workspace_->setCompiling(true); });
        connect(jarJob_.get(), &JarJob::finished, workspace_.get(),
                [this] { workspace_->setCompiling(false); });
    }
    const WorkspaceState &state = workspace_->state();
    tamso::makeJar(*jarJob_,
                   {classes().selectedCount(), classes().selectedFileName(), state.jdkPath,
                    classPathSources()},
                   prompter_);
}

void MainWindow::openJavaShell() {
    const WorkspaceState &state = workspace_->state();
    tamso::openJavaShell({state.activeDirectory, state.jdkPath, classPathSources()}, prompter_);
}

void MainWindow::stopRunningProgram() {
    debugCommand_->stop();
    QString error;
    stopRunningPrograms(platform::runScriptDirectory(&error), prompter_, this,
                        [this](const QString &text) { ui_->statusBar->showMessage(text, 10000); });
}

void MainWindow::openOnlineHelp() {
    openHelpPage(
        helpAddress({QCoreApplication::applicationDirPath(), buildDirectory(), sourceDirectory()},
                    onlineHelpUrl()));
}

void MainWindow::openJavaApi() {
    openHelpPage(javaApi(workspace_->state().jdkPath, places_.documentationPlace).page);
}

void MainWindow::openHelpPage(const QString &address) {
    // No browser is no program fault: the student can still open the address by hand.
    openDocument(address, this, [this, address](const QString &reason) {
        prompter_.message(BoxKind::Error, tr("Help not available"),
                          tr("Tamso could not open the help at %1: %2").arg(address, reason),
                          BoxButtons::Ok);
    });
}

void MainWindow::openHomePage() {
    const QString address = homePageUrl();
    openDocument(address, this, [this, address](const QString &reason) {
        prompter_.message(BoxKind::Error, tr("Home page not available"),
                          tr("Tamso could not open the home page at %1: %2").arg(address, reason),
                          BoxButtons::Ok);
    });
}

void MainWindow::showEnvironmentInformation() {
    const WorkspaceState &state = workspace_->state();
    tamso::showEnvironmentInformation(
        state.jdkPath, state.activeDirectory, classPathSources(), compileServer().wayText(),
        findCheckstyle(state.projectRoot, workspace_->settings().checkstyleJarSetting(),
                       state.jdkPath),
        places_.documentationPlace, prompter_);
}

void MainWindow::showAbout() { aboutDialog().showAbout(this); }

void MainWindow::nextDiagnostic() {
    if (!runStepsActive_)
        outputWindow().nextDiagnostic();
    else if (const Diagnostic *step = runSteps_.next())
        openDiagnostic(*step);
}

void MainWindow::previousDiagnostic() {
    if (!runStepsActive_)
        outputWindow().previousDiagnostic();
    else if (const Diagnostic *step = runSteps_.previous())
        openDiagnostic(*step);
}

// The file may have gone since the compile, or become a link: the edit command's box says so.
void MainWindow::openDiagnostic(const Diagnostic &diagnostic) {
    if (!stillLinkTarget(diagnostic.file)) {
        showNoSuchFile(prompter_, diagnostic.file);
        return;
    }
    openAtLine(workspace_->state().editorPath, diagnostic.file, diagnostic.line, diagnostic.column);
}

// A run without a trace leaves the status bar and F8 as they were.
void MainWindow::showRunEnd(const QString &className, const QString &packageRoot,
                            const RunTrace &trace) {
    if (trace.exception.isEmpty() && trace.frames.isEmpty())
        return;
    const QList<Diagnostic> steps = traceSteps(trace, packageRoot);
    runMessage_ = runEndText(className, trace, steps);
    runLink_ = steps.isEmpty() ? std::nullopt : std::optional(steps.front());
    ui_->statusBar->showMessage(runMessage_, 30000);
    if (!steps.isEmpty()) {
        runSteps_ = TraceWalk(steps);
        runStepsActive_ = true;
    }
}

bool MainWindow::runLinkShown() const {
    return !runMessage_.isEmpty() && ui_->statusBar->currentMessage() == runMessage_;
}

void MainWindow::openRunLink() {
    if (runLink_)
        openDiagnostic(*runLink_);
}
