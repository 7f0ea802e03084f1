#include "mainwindow.h"

#include "aboutdialog.h"
#include "accessible_names.h"
#include "build_settings.h"
#include "bundled_icon.h"
#include "compileroutputwindow.h"
#include "file_list_box.h"
#include "first_paint.h"
#include "platform/conventions.h"
#include "platform/desktop_services.h"
#include "platform/runtime_directory.h"
#include "platform/user_folders.h"
#include "preferencesdialog.h"
#include "process/failure.h"
#include "project_tree_view.h"
#include "screen_place.h"
#include "sources/editor_line.h"
#include "sources/source_files.h"
#include "toolchain/class_file.h"
#include "toolchain/class_runner.h"
#include "toolchain/compilation.h"
#include "toolchain/environment_information.h"
#include "toolchain/jdk_tools.h"
#include "toolchain/preferences.h"
#include "workspace/config_directory.h"
#include "workspace/file_mask.h"
#include "workspace/project_root.h"

#include "ui_mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHash>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

using namespace tamso;

MainWindow::MainWindow(Prompter &prompter, ToolPlaces places, QWidget *parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::MainWindow>()), prompter_(prompter),
      places_(std::move(places)), statusPanel_(new QLabel(this)) {
    ui_->setupUi(this);
    // Menu items show their pictures on every desktop, also where the desktop hides them.
    QApplication::setAttribute(Qt::AA_DontShowIconsInMenus, false);
    showCommands();
    setFixedSize(600, 500);
    placeOnScreen(this, {486, 149});
    statusPanel_->setObjectName(QStringLiteral("statusPanel"));
    ui_->statusBar->addWidget(statusPanel_, 1);
    ui_->statusBar->setFixedHeight(23);
    QPalette palette = ui_->projectTree->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Base));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Text));
    ui_->projectTree->setPalette(palette);
    doubleClickGuard_.setSingleShot(true);
    doubleClickGuard_.setInterval(100);
    showProjectName(ui_->projectNameLabel->text());
    connectHandlers();
    const ConfigDirectory directory = prepareConfigDirectory();
    if (!directory.notCreated.isEmpty())
        prompter_.message(BoxKind::Error, configDirectoryErrorCaption(),
                          configDirectoryErrorText(directory.notCreated), BoxButtons::Ok);
    settings_.bind(settingsFilePath(directory.path));
    sources()->list().setMask(sourcesMask());
    compiled()->list().setMask(classesMask());
    // Not needed for the first sight: the hand over the status bar (loading a cursor takes a
    // cursor theme and a library), the run scripts left by a crash (younger ones may be
    // another Tamso's) and the other windows.
    runAfterFirstPaint(this, [this] {
        ui_->statusBar->setCursor(Qt::PointingHandCursor);
        platform::removeStaleRunScripts();
        aboutDialog();
        preferencesDialog();
        outputWindow();
    });
}

MainWindow::~MainWindow() = default;

Compilation &MainWindow::compilation() {
    if (!compilation_) {
        compilation_ =
            std::make_unique<Compilation>(outputWindow(), [this] { refreshFileLists(); });
        connect(compilation_.get(), &Compilation::started, this,
                [this] { setCommandsEnabled(false); });
        connect(compilation_.get(), &Compilation::finished, this,
                [this] { setCommandsEnabled(true); });
    }
    compilation_->setAnnotationProcessing(settings_.annotationProcessing());
    return *compilation_;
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
    }
    return *outputWindow_;
}

FileListBox *MainWindow::sources() const { return ui_->sourceList; }
FileListBox *MainWindow::compiled() const { return ui_->classList; }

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

namespace {

// The commands' pictures, set here rather than in the form, whose icons would each be read
// through every image plugin. A command with a large button carries the button's picture beside
// the menu's.
struct CommandPicture {
    QAction *Ui::MainWindow::*action;
    QStringView menu;
    QStringView large = {};
};
const CommandPicture commandPictures[] = {
    {&Ui::MainWindow::actionChooseProjectRoot, u"set-root", u"project-root-24"},
    {&Ui::MainWindow::actionNewSourceFile, u"new-file"},
    {&Ui::MainWindow::actionEditSelectedSource, u"edit"},
    {&Ui::MainWindow::actionDeleteSelectedSource, u"delete"},
    {&Ui::MainWindow::actionBrowseProjectRoot, u"browse", u"browse-root-24"},
    {&Ui::MainWindow::actionBrowseActiveDirectory, u"browse"},
    {&Ui::MainWindow::actionRefresh, u"refresh"},
    {&Ui::MainWindow::actionPreferences, u"preferences"},
    {&Ui::MainWindow::actionCompileProject, u"compile", u"compile-project-24"},
    {&Ui::MainWindow::actionCompileSelectedFile, u"compile"},
    {&Ui::MainWindow::actionRunSelectedClass, u"run"},
    {&Ui::MainWindow::actionDeleteSelectedClass, u"delete"},
    {&Ui::MainWindow::actionOnlineHelp, u"help"},
    {&Ui::MainWindow::actionAbout, u"about"}};

// Each button shows, and triggers, the action of its command.
const std::pair<QToolButton * Ui::MainWindow::*, QAction * Ui::MainWindow::*> commandButtons[] = {
    {&Ui::MainWindow::chooseRootButton, &Ui::MainWindow::actionChooseProjectRoot},
    {&Ui::MainWindow::compileProjectButton, &Ui::MainWindow::actionCompileProject},
    {&Ui::MainWindow::browseRootButton, &Ui::MainWindow::actionBrowseProjectRoot},
    {&Ui::MainWindow::newSourceButton, &Ui::MainWindow::actionNewSourceFile},
    {&Ui::MainWindow::editSourceButton, &Ui::MainWindow::actionEditSelectedSource},
    {&Ui::MainWindow::compileSourceButton, &Ui::MainWindow::actionCompileSelectedFile},
    {&Ui::MainWindow::deleteSourceButton, &Ui::MainWindow::actionDeleteSelectedSource},
    {&Ui::MainWindow::runClassButton, &Ui::MainWindow::actionRunSelectedClass},
    {&Ui::MainWindow::deleteClassButton, &Ui::MainWindow::actionDeleteSelectedClass},
    {&Ui::MainWindow::browseActiveDirectoryButton, &Ui::MainWindow::actionBrowseActiveDirectory}};

QList<QStringView> namesOf(const CommandPicture &picture) {
    if (picture.large.isEmpty())
        return {picture.menu};
    return {picture.menu, picture.large};
}

} // namespace

QList<QStringView> MainWindow::pictureNames() {
    QList<QStringView> names;
    for (const CommandPicture &picture : commandPictures)
        for (QStringView name : namesOf(picture))
            if (!names.contains(name))
                names.append(name);
    return names;
}

void MainWindow::showCommands() {
    QHash<QString, QIcon> icons; // each picture read once
    for (const CommandPicture &picture : commandPictures) {
        const QString key = picture.menu.toString() + u'|' + picture.large.toString();
        if (!icons.contains(key))
            icons.insert(key, bundledIcon(namesOf(picture)));
        (ui_.get()->*picture.action)->setIcon(icons.value(key));
    }
    for (const auto &[button, action] : commandButtons)
        (ui_.get()->*button)->setDefaultAction(ui_.get()->*action);
}

void MainWindow::connectHandlers() {
    const auto bind = [this](QAction *action, void (MainWindow::*handler)()) {
        connect(action, &QAction::triggered, this, [this, handler] { guarded(handler); });
    };
    bind(ui_->actionChooseProjectRoot, &MainWindow::chooseProjectRoot);
    bind(ui_->actionNewSourceFile, &MainWindow::newSourceFile);
    bind(ui_->actionEditSelectedSource, &MainWindow::editSelectedSource);
    bind(ui_->actionDeleteSelectedSource, &MainWindow::deleteSelectedSource);
    bind(ui_->actionBrowseProjectRoot, &MainWindow::browseProjectRoot);
    bind(ui_->actionBrowseActiveDirectory, &MainWindow::browseActiveDirectory);
    bind(ui_->actionRefresh, &MainWindow::refresh);
    connect(ui_->actionQuit, &QAction::triggered, this, &MainWindow::close);
    bind(ui_->actionPreferences, &MainWindow::showPreferences);
    bind(ui_->actionCompileProject, &MainWindow::compileProject);
    bind(ui_->actionCompileSelectedFile, &MainWindow::compileSelectedFile);
    bind(ui_->actionSetCommandLineArguments, &MainWindow::setCommandLineArguments);
    bind(ui_->actionRunSelectedClass, &MainWindow::runSelectedClass);
    bind(ui_->actionDeleteSelectedClass, &MainWindow::deleteSelectedClass);
    bind(ui_->actionOnlineHelp, &MainWindow::openOnlineHelp);
    bind(ui_->actionHomePage, &MainWindow::openHomePage);
    bind(ui_->actionEnvironmentInformation, &MainWindow::showEnvironmentInformation);
    bind(ui_->actionAbout, &MainWindow::showAbout);
    bind(ui_->actionNextDiagnostic, &MainWindow::nextDiagnostic);
    bind(ui_->actionPreviousDiagnostic, &MainWindow::previousDiagnostic);

    connect(ui_->projectTree, &QTreeWidget::itemSelectionChanged, this,
            [this] { guarded(&MainWindow::projectTreeSelectionChanged); });
    ui_->projectTree->viewport()->installEventFilter(this);
    ui_->projectNameLabel->installEventFilter(this);
    ui_->statusBar->installEventFilter(this);
    statusPanel_->installEventFilter(this);

    FileList &sourceList = sources()->list();
    FileList &classList = compiled()->list();
    connect(&sourceList, &FileList::change, this,
            [this] { guarded(&MainWindow::sourceSelectionChanged); });
    connect(&sourceList, &FileList::click, this,
            [this] { guarded(&MainWindow::sourceSelectionChanged); });
    connect(sources(), &FileListBox::doubleClicked, this,
            [this] { guarded(&MainWindow::sourceDoubleClicked); });
    connect(sources(), &FileListBox::keyPressed, this,
            [this](QChar key) { guarded([&] { sourceKeyPressed(key); }); });
    connect(&classList, &FileList::change, this,
            [this] { guarded(&MainWindow::classSelectionChanged); });
    connect(&classList, &FileList::click, this,
            [this] { guarded(&MainWindow::classSelectionChanged); });
    connect(compiled(), &FileListBox::doubleClicked, this,
            [this] { guarded(&MainWindow::classDoubleClicked); });
    connect(compiled(), &FileListBox::keyPressed, this,
            [this](QChar key) { guarded([&] { classKeyPressed(key); }); });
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
            guarded(&MainWindow::refreshFileLists);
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
        handler = &MainWindow::browseActiveDirectory;
    if (!handler || !(press || release))
        return QMainWindow::eventFilter(watched, event);
    if (release && left)
        guarded(handler);
    return true; // keep the press, so that its release comes here too
}

// Window events.

void MainWindow::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    if (settingsLoaded_ || event->spontaneous())
        return;
    settingsLoaded_ = true;
    ui_->chooseRootButton->setFocus();
    settings_.load();
    guarded(&MainWindow::loadSettings);
}

void MainWindow::closeEvent(QCloseEvent *event) {
    if (compilation_ && compilation_->isRunning()) {
        compilation_->stop();
        compilation_->waitForEnd();
    }
    writeSettings();
    event->accept();
    QCoreApplication::quit();
}

// Before the stores have read the file there is nothing to write: it stays as it is.
void MainWindow::writeSettings() {
    if (!settingsLoaded_)
        return;
    saveSettings();
    settings_.save();
}

// Written at once, so that a crash, a killed process or a logout loses nothing.
void MainWindow::keepChangedSettings() {
    if (saveSettings())
        settings_.save();
}

void MainWindow::loadSettings() {
    // A quit while start-up still asks writes back the stored texts, not empty ones.
    state_.editorPath = settings_.storedEditor();
    state_.jdkPath = settings_.storedJdk();
    if (startRoot_.isEmpty())
        restoreProjectRoot(settings_.storedProjectRootBytes());
    else
        openStartRoot();
    state_.editorPath = locateEditor(state_.editorPath, places_);
    locateJdk(state_, places_, prompter_);
    keepChangedSettings();
    markRunnableClasses();
}

// The run icons depend on the runtime that runs classes: asked again whenever the JDK may change;
// the marks already made stand while its version stays the same.
void MainWindow::markRunnableClasses() {
    const int feature = runtimeFeature(runtimeFor(state_.jdkPath));
    if (feature == markedFeature_)
        return;
    markedFeature_ = feature;
    compiled()->setRunnableTest(
        [feature](const QString &path) { return classFileRunnable(path, feature); });
}

// A root given on the command line is for this run, and a stored one that is not UTF-8 stays as
// its bytes while none is adopted; a root the user chose is kept, whatever it is.
bool MainWindow::saveSettings() {
    tamso::WorkspaceState kept = state_;
    if (!rootChosen_ &&
        (!startRoot_.isEmpty() || !settings_.storedProjectRootBytes().isValidUtf8()))
        kept.projectRoot = settings_.storedProjectRoot();
    return settings_.keep(kept);
}

// Project root and active directory.

void MainWindow::restoreProjectRoot(const QByteArray &stored) {
    const QString text = QString::fromUtf8(stored);
    const RestoreAction action =
        restoreActionFor(stored, QFileInfo(text).isDir(), ForbiddenRoots::current());
    switch (action) {
    case RestoreAction::WarnAndChooseAtHome:
        warnAndChooseAtHome(invalidProjectDirectoryText());
        break;
    case RestoreAction::WarnNotUtf8AndChooseAtHome:
        warnAndChooseAtHome(notUtf8RootText(stored));
        break;
    case RestoreAction::RefuseHomeAndChoose:
    case RestoreAction::RefuseSystemRootAndChoose:
        prompter_.message(BoxKind::Error, refusalCaption(), restoreRefusalText(action),
                          BoxButtons::Ok);
        askForProjectRoot();
        break;
    case RestoreAction::Adopt:
        setProjectRoot(text);
        break;
    }
}

void MainWindow::warnAndChooseAtHome(const QString &text) {
    prompter_.message(BoxKind::Warning, invalidProjectDirectoryCaption(), text, BoxButtons::Ok);
    directoryDialog_.initialDir = platform::homeFolder() + platform::pathSeparator;
    askForProjectRoot();
}

// A refused root from the command line is answered like a refused stored one: by asking.
void MainWindow::openStartRoot() {
    setProjectRoot(startRoot_);
    if (state_.projectRoot.isEmpty())
        askForProjectRoot();
}

void MainWindow::askForProjectRoot() {
    const QString start = !directoryDialog_.fileName.isEmpty() ? directoryDialog_.fileName
                                                               : directoryDialog_.initialDir;
    const auto chosen = prompter_.chooseDirectory(directoryDialog_.title, start);
    if (chosen && setProjectRoot(*chosen))
        rootChosen_ = true;
}

// The three ways of choosing a root; the choice is written at once.
void MainWindow::chooseProjectRoot() {
    askForProjectRoot();
    keepChangedSettings();
}

bool MainWindow::setProjectRoot(const QString &dir) {
    if (dir.isEmpty()) // no root adopted yet: never scan from the top of the file system
        return false;
    if (const RootRefusal refusal = refusalOf(dir, ForbiddenRoots::current());
        refusal != RootRefusal::None) {
        prompter_.message(BoxKind::Error, refusalCaption(), refusalText(refusal), BoxButtons::Ok);
        return false;
    }
    state_.projectRoot = dir;
    showProjectName(projectNameCaption(dir));
    ui_->projectNameLabel->setToolTip(projectNameHint(dir));
    buildProjectTree(dir);
    setActiveDirectory(dir);
    directoryDialog_.fileName = dir;
    return true;
}

void MainWindow::showProjectName(const QString &caption) {
    QLabel *label = ui_->projectNameLabel;
    label->setText(caption);
    label->adjustSize();
    const QRect button = ui_->chooseRootButton->geometry();
    label->move(button.right() + 1 + 6, button.top() + (button.height() - label->height()) / 2);
}

// Clearing the old tree drops its selection, which adopts the empty active directory for a moment.
void MainWindow::buildProjectTree(const QString &root) {
    showDirectoryTree(ui_->projectTree, scanDirectoryTree(root));
}

void MainWindow::setActiveDirectory(const QString &dir) {
    state_.activeDirectory = dir;
    setDirectoryOfLists(dir, {&sources()->list(), &compiled()->list()});
    disableSelectionActions();
    statusPanel_->setText(dir);
    ui_->statusBar->setToolTip(activeDirectoryHint(dir));
}

void MainWindow::projectTreeSelectionChanged() {
    const QList<QTreeWidgetItem *> selected = ui_->projectTree->selectedItems();
    QStringList texts;
    for (QTreeWidgetItem *item = selected.isEmpty() ? nullptr : selected.front(); item;
         item = item->parent())
        texts.prepend(item->text(0));
    setActiveDirectory(nodePath(texts));
}

// File lists and their commands.

void MainWindow::refreshFileLists() {
    rereadLists({&sources()->list(), &compiled()->list()});
    disableSelectionActions();
}

void MainWindow::setSourceActionsEnabled(bool enabled) {
    ui_->actionEditSelectedSource->setEnabled(enabled);
    ui_->actionCompileSelectedFile->setEnabled(enabled);
    ui_->actionDeleteSelectedSource->setEnabled(enabled);
}

void MainWindow::setClassActionsEnabled(bool enabled) {
    ui_->actionRunSelectedClass->setEnabled(enabled);
    ui_->actionDeleteSelectedClass->setEnabled(enabled);
}

void MainWindow::disableSelectionActions() {
    setSourceActionsEnabled(false);
    setClassActionsEnabled(false);
}

void MainWindow::sourceSelectionChanged() {
    if (sources()->list().selectedCount() > 0)
        setSourceActionsEnabled(true);
}

void MainWindow::classSelectionChanged() {
    if (compiled()->list().selectedCount() > 0)
        setClassActionsEnabled(true);
}

void MainWindow::sourceDoubleClicked() {
    if (sources()->list().selectedCount() > 0)
        editSelectedSource();
}

void MainWindow::sourceKeyPressed(QChar key) {
    if ((key == QChar(13) || key == QChar(10)) && sources()->list().selectedCount() == 1)
        editSelectedSource();
}

// The guard drops the double-clicks that come within 100 ms of a run it started.
void MainWindow::classDoubleClicked() {
    if (doubleClickGuard_.isActive())
        return;
    if (compiled()->list().selectedCount() > 0) {
        runSelectedClass();
        doubleClickGuard_.start();
    }
}

void MainWindow::classKeyPressed(QChar key) {
    if ((key == QChar(13) || key == QChar(10)) && compiled()->list().selectedCount() == 1)
        runSelectedClass();
}

// A name that is not valid UTF-8 has no text that names its file: no command may guess one.
bool MainWindow::refusesInexactSelection(const FileList &list) {
    if (list.selectionExact())
        return false;
    prompter_.message(BoxKind::Error, inexactNameCaption(), inexactNameText(), BoxButtons::Ok);
    return true;
}

// While the compiler runs nothing else starts: the commands are off, not queued. Quitting, the
// web pages and About stay; the selection groups come back with a selection, as always.
void MainWindow::setCommandsEnabled(bool enabled) {
    if (!enabled)
        disableSelectionActions();
    ui_->centralWidget->setEnabled(enabled);
    for (QAction *action : {ui_->actionChooseProjectRoot, ui_->actionNewSourceFile,
                            ui_->actionBrowseProjectRoot, ui_->actionBrowseActiveDirectory,
                            ui_->actionRefresh, ui_->actionPreferences, ui_->actionCompileProject,
                            ui_->actionSetCommandLineArguments, ui_->actionEnvironmentInformation,
                            ui_->actionNextDiagnostic, ui_->actionPreviousDiagnostic})
        action->setEnabled(enabled);
}

// The commands.

void MainWindow::newSourceFile() {
    tamso::newSourceFile(state_.activeDirectory, state_.editorPath, prompter_,
                         [this] { refreshFileLists(); });
}

void MainWindow::editSelectedSource() {
    if (refusesInexactSelection(sources()->list()))
        return;
    tamso::editSelectedSource(sources()->list().selectedCount(),
                              sources()->list().selectedFileName(), state_.editorPath, prompter_);
}

void MainWindow::deleteSelectedSource() {
    if (refusesInexactSelection(sources()->list()))
        return;
    if (sources()->list().selectedCount() == 1)
        deleteFileConfirmed(sources()->list().selectedFileName(), prompter_,
                            [this] { refreshFileLists(); });
}

void MainWindow::deleteSelectedClass() {
    if (refusesInexactSelection(compiled()->list()))
        return;
    if (compiled()->list().selectedCount() == 1)
        deleteFileConfirmed(compiled()->list().selectedFileName(), prompter_,
                            [this] { refreshFileLists(); });
}

void MainWindow::browseProjectRoot() { browseDirectory(state_.projectRoot, prompter_); }

void MainWindow::browseActiveDirectory() { browseDirectory(state_.activeDirectory, prompter_); }

void MainWindow::refresh() {
    setProjectRoot(state_.projectRoot);
    refreshFileLists();
}

void MainWindow::showPreferences() {
    tamso::showPreferences(state_, prompter_);
    keepChangedSettings();
    markRunnableClasses();
}

void MainWindow::compileProject() {
    tamso::compileProject(compilation(), state_.projectRoot, state_.jdkPath, prompter_);
}

void MainWindow::compileSelectedFile() {
    if (refusesInexactSelection(sources()->list()))
        return;
    tamso::compileSelectedFile(compilation(), sources()->list().selectedCount(),
                               sources()->list().selectedFileName(), state_.projectRoot,
                               state_.jdkPath, prompter_);
}

void MainWindow::setCommandLineArguments() {
    tamso::setCommandLineArguments(state_.commandLineArgs, compiled()->list().selectedFileName(),
                                   prompter_);
}

void MainWindow::runSelectedClass() {
    if (refusesInexactSelection(compiled()->list()))
        return;
    tamso::runSelectedClass({compiled()->list().selectedCount(),
                             compiled()->list().selectedFileName(), state_.commandLineArgs,
                             state_.jdkPath},
                            prompter_);
}

void MainWindow::openOnlineHelp() {
    const QString address =
        helpAddress({QCoreApplication::applicationDirPath(), buildDirectory(), sourceDirectory()},
                    onlineHelpUrl());
    openDocument(address, this, [this, address](const QString &reason) {
        reportFailure(tr("The help at %1 could not be opened: %2").arg(address, reason));
    });
}

void MainWindow::openHomePage() { openUrl(homePageUrl()); }

void MainWindow::showEnvironmentInformation() {
    tamso::showEnvironmentInformation(state_.jdkPath, prompter_);
}

void MainWindow::showAbout() { aboutDialog().showAbout(this); }

void MainWindow::nextDiagnostic() { outputWindow().nextDiagnostic(); }

void MainWindow::previousDiagnostic() { outputWindow().previousDiagnostic(); }

// The file may have gone since the compile: the edit command's box says so.
void MainWindow::openDiagnostic(const Diagnostic &diagnostic) {
    if (!QFileInfo(diagnostic.file).isFile()) {
        prompter_.message(BoxKind::Error, tr("No such file"),
                          tr("The file\r\n%1\r\n does not exist.").arg(diagnostic.file),
                          BoxButtons::Ok);
        return;
    }
    openAtLine(state_.editorPath, diagnostic.file, diagnostic.line, diagnostic.column);
}
