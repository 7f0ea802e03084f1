#include "main.h"

#include "UAboutForm.h"
#include "UCompilerResultsForm.h"
#include "build_settings.h"
#include "bundled_icon.h"
#include "file_list_box.h"
#include "first_paint.h"
#include "plain_tip.h"
#include "platform/conventions.h"
#include "platform/desktop_services.h"
#include "platform/runtime_directory.h"
#include "platform/user_folders.h"
#include "process/failure.h"
#include "project_tree_view.h"
#include "screen_place.h"
#include "secondary_windows.h"
#include "sources/editor_line.h"
#include "sources/first_program.h"
#include "sources/source_files.h"
#include "toolchain/class_file.h"
#include "toolchain/class_runner.h"
#include "toolchain/compilation.h"
#include "toolchain/compile_commands.h"
#include "toolchain/compile_server.h"
#include "toolchain/environment_information.h"
#include "toolchain/jdk_tools.h"
#include "toolchain/preferences.h"
#include "toolchain/program_stop.h"
#include "workspace/config_directory.h"
#include "workspace/file_error.h"
#include "workspace/file_mask.h"
#include "workspace/first_start.h"
#include "workspace/missing_boxes.h"
#include "workspace/project_root.h"

#include "ui_main.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHash>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>

TMainForm *MainForm = nullptr;

using namespace tamso;

TMainForm::TMainForm(Prompter &prompter, ToolPlaces places, QWidget *parent)
    : QMainWindow(parent), ui(new Ui::TMainForm), prompter_(prompter), places_(std::move(places)),
      statusPanel_(new QLabel(this)) {
    ui->setupUi(this);
    showPictures();
    setObjectName(QStringLiteral("MainForm"));
    setFixedSize(600, 500);
    placeOnScreen(this, {486, 149});
    statusPanel_->setObjectName(QStringLiteral("statusBarMain_panel"));
    statusPanel_->setTextFormat(Qt::PlainText); // a folder named "<b>x" is no markup
    ui->statusBarMain->addWidget(statusPanel_, 1);
    ui->statusBarMain->setFixedHeight(23);
    QPalette palette = ui->project_TreeView->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Base));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Text));
    ui->project_TreeView->setPalette(palette);
    dblClickKludge_timer.setInterval(100);
    showProjectName(ui->projectName_label->text());
    connectHandlers();
    FormCreate();
}

TMainForm::~TMainForm() { delete ui; }

Compilation &TMainForm::compilation() {
    if (!compilation_) {
        ensureSecondaryWindows(); // the output window may not be built yet so early after start
        compilation_ =
            std::make_unique<Compilation>(*CompilerResultsForm, [this] { refreshFileLists(); });
        connect(compilation_.get(), &Compilation::started, this,
                [this] { setCommandsEnabled(false); });
        connect(compilation_.get(), &Compilation::finished, this,
                [this] { setCommandsEnabled(true); });
        connect(CompilerResultsForm, &TCompilerResultsForm::diagnosticChosen, this,
                [this](const Diagnostic &d) { guarded([&] { openDiagnostic(d); }); });
    }
    compilation_->setAnnotationProcessing(settings_.annotationProcessing());
    compilation_->setCompileServer(&compileServer());
    return *compilation_;
}

CompileServer &TMainForm::compileServer() {
    if (!compileServer_)
        compileServer_ = std::make_unique<CompileServer>(
            compileServerJar(QCoreApplication::applicationDirPath()));
    compileServer_->setEnabled(settings_.compileServer());
    return *compileServer_;
}

void TMainForm::warmCompileServer() {
    const QString &jdk = WorkspaceState.jdkPath, &root = WorkspaceState.projectRoot;
    if (jdkPathValid(jdk) && !root.isEmpty() && holdsJavaSource(root))
        compileServer().prepare(javacPath(jdk), root);
    else
        compileServer().end();
}

FileListBox *TMainForm::sources() const { return ui->sources_filelistbox; }
FileListBox *TMainForm::compiled() const { return ui->compiled_filelistbox; }

template <typename Handler> void TMainForm::guarded(Handler handler) {
    try {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            (this->*handler)();
        else
            handler();
    } catch (const Failure &failure) {
        reportFailure(failure.message);
    }
}

void TMainForm::reportFailure(const QString &message) {
    if (prompter_.message(BoxKind::Error, QCoreApplication::applicationName(),
                          generalErrorText(message), BoxButtons::OkCancel) == BoxAnswer::Cancel)
        QCoreApplication::exit(1);
}

namespace {

// The main window's pictures, set here rather than in the form, whose icons would each be read
// through every image plugin.
const std::pair<QAction * Ui::TMainForm::*, QStringView> actionPictures[] = {
    {&Ui::TMainForm::setRoot_menuitem, u"set-root"},
    {&Ui::TMainForm::newFile_menuitem, u"new-file"},
    {&Ui::TMainForm::openSource_menuitem, u"edit"},
    {&Ui::TMainForm::deleteSource_menuitem, u"delete"},
    {&Ui::TMainForm::browseRoot_menuitem, u"browse"},
    {&Ui::TMainForm::browerActive_menuitem, u"browse"},
    {&Ui::TMainForm::refresh_menuitem, u"refresh"},
    {&Ui::TMainForm::preferences_menuitem, u"preferences"},
    {&Ui::TMainForm::compile_menuitem, u"compile"},
    {&Ui::TMainForm::compileFile_menuitem, u"compile"},
    {&Ui::TMainForm::actionCompileDirectory, u"compile"},
    {&Ui::TMainForm::runSelected_menuitem, u"run"},
    {&Ui::TMainForm::deleteCompiled_menuitem, u"delete"},
    {&Ui::TMainForm::progamHelp_menuitem, u"help"},
    {&Ui::TMainForm::about_menuitem, u"about"}};
const std::pair<QPushButton * Ui::TMainForm::*, QStringView> buttonPictures[] = {
    {&Ui::TMainForm::projectRoot_button, u"project-root-24"},
    {&Ui::TMainForm::compile_button, u"compile-project-24"},
    {&Ui::TMainForm::browserRoot_button, u"browse-root-24"},
    {&Ui::TMainForm::newFile_button, u"new-file"},
    {&Ui::TMainForm::editSelected_button, u"edit"},
    {&Ui::TMainForm::compileSelected_button, u"compile"},
    {&Ui::TMainForm::deleteSelectedSource_button, u"delete"},
    {&Ui::TMainForm::runSelected_button, u"run"},
    {&Ui::TMainForm::deleteSelectedClass_button, u"delete"},
    {&Ui::TMainForm::browseFileDir_button, u"browse"}};

} // namespace

QList<QStringView> TMainForm::pictureNames() {
    QList<QStringView> names;
    const auto add = [&names](QStringView name) {
        if (!names.contains(name))
            names.append(name);
    };
    for (const auto &picture : actionPictures)
        add(picture.second);
    for (const auto &picture : buttonPictures)
        add(picture.second);
    return names;
}

void TMainForm::showPictures() {
    QHash<QStringView, QIcon> icons;
    const auto icon = [&icons](QStringView name) { // each picture read once
        if (!icons.contains(name))
            icons.insert(name, bundledIcon(name));
        return icons.value(name);
    };
    for (const auto &[action, name] : actionPictures)
        (ui->*action)->setIcon(icon(name));
    for (const auto &[button, name] : buttonPictures)
        (ui->*button)->setIcon(icon(name));
}

void TMainForm::connectHandlers() {
    const auto bind = [this](QAction *action, void (TMainForm::*handler)()) {
        connect(action, &QAction::triggered, this, [this, handler] { guarded(handler); });
    };
    bind(ui->setRoot_menuitem, &TMainForm::setRoot_menuitemClick);
    bind(ui->newFile_menuitem, &TMainForm::newFile_menuitemClick);
    bind(ui->openSource_menuitem, &TMainForm::openSource_menuitemClick);
    bind(ui->deleteSource_menuitem, &TMainForm::deleteSource_menuitemClick);
    bind(ui->browseRoot_menuitem, &TMainForm::browseRoot_menuitemClick);
    bind(ui->browerActive_menuitem, &TMainForm::browerActive_menuitemClick);
    bind(ui->refresh_menuitem, &TMainForm::refresh_menuitemClick);
    bind(ui->quit_menuitem, &TMainForm::quit_menuitemClick);
    bind(ui->preferences_menuitem, &TMainForm::preferences_menuitemClick);
    bind(ui->compile_menuitem, &TMainForm::compile_menuitemClick);
    bind(ui->compileFile_menuitem, &TMainForm::compileFile_menuitemClick);
    bind(ui->actionCompileDirectory, &TMainForm::compileDirectory);
    bind(ui->commandArgs_menuitem, &TMainForm::commandArgs_menuitemClick);
    bind(ui->runSelected_menuitem, &TMainForm::runSelected_menuitemClick);
    bind(ui->actionStopRunningProgram, &TMainForm::stopRunningProgram);
    bind(ui->deleteCompiled_menuitem, &TMainForm::deleteCompiled_menuitemClick);
    bind(ui->progamHelp_menuitem, &TMainForm::progamHelp_menuitemClick);
    bind(ui->homepage_menuitem, &TMainForm::homepage_menuitemClick);
    bind(ui->compilerInfo_menuitem, &TMainForm::compilerInfo_menuitemClick);
    bind(ui->about_menuitem, &TMainForm::about_menuitemClick);
    bind(ui->nextDiagnostic_action, &TMainForm::nextDiagnostic_actionClick);
    bind(ui->previousDiagnostic_action, &TMainForm::previousDiagnostic_actionClick);

    const auto click = [this](QAbstractButton *button, void (TMainForm::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, [this, handler] { guarded(handler); });
    };
    click(ui->projectRoot_button, &TMainForm::projectRoot_buttonClick);
    click(ui->compile_button, &TMainForm::compile_buttonClick);
    click(ui->browserRoot_button, &TMainForm::browserRoot_buttonClick);
    click(ui->newFile_button, &TMainForm::newFile_menuitemClick);
    click(ui->editSelected_button, &TMainForm::editSelected_buttonClick);
    click(ui->compileSelected_button, &TMainForm::compileFile_menuitemClick);
    click(ui->deleteSelectedSource_button, &TMainForm::deleteSelectedSource_buttonClick);
    click(ui->runSelected_button, &TMainForm::runSelected_menuitemClick);
    click(ui->deleteSelectedClass_button, &TMainForm::deleteSelectedClass_buttonClick);
    click(ui->browseFileDir_button, &TMainForm::browerActive_menuitemClick);

    connect(ui->project_TreeView, &QTreeWidget::itemSelectionChanged, this,
            [this] { guarded(&TMainForm::project_TreeViewSelectionChanged); });
    ui->project_TreeView->viewport()->installEventFilter(this);
    ui->projectName_label->installEventFilter(this);
    ui->statusBarMain->installEventFilter(this);
    statusPanel_->installEventFilter(this);

    FileList &sourceList = sources()->list();
    FileList &classList = compiled()->list();
    connect(&sourceList, &FileList::change, this,
            [this] { guarded(&TMainForm::sources_filelistboxChange); });
    connect(&sourceList, &FileList::click, this,
            [this] { guarded(&TMainForm::sources_filelistboxChange); });
    connect(sources(), &FileListBox::doubleClicked, this,
            [this] { guarded(&TMainForm::sources_filelistboxDblClick); });
    connect(sources(), &FileListBox::keyPressed, this,
            [this](QChar key) { guarded([&] { sources_filelistboxKeyPress(key); }); });
    connect(&classList, &FileList::change, this,
            [this] { guarded(&TMainForm::compiled_filelistboxChange); });
    connect(&classList, &FileList::click, this,
            [this] { guarded(&TMainForm::compiled_filelistboxChange); });
    connect(compiled(), &FileListBox::doubleClicked, this,
            [this] { guarded(&TMainForm::compiled_filelistboxDblClick); });
    connect(compiled(), &FileListBox::keyPressed, this,
            [this](QChar key) { guarded([&] { compiled_filelistboxKeyPress(key); }); });
    connect(&dblClickKludge_timer, &QTimer::timeout, this, &TMainForm::dblClickKludge_timerTimer);
}

bool TMainForm::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    const bool press = type == QEvent::MouseButtonPress;
    const bool release = type == QEvent::MouseButtonRelease;
    const bool doubleClick = type == QEvent::MouseButtonDblClick;
    const bool left = (press || release || doubleClick) &&
                      static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    if (watched == ui->project_TreeView->viewport()) {
        if (type == QEvent::ToolTip) {
            showCutNodeTip(ui->project_TreeView, *static_cast<QHelpEvent *>(event));
            return true;
        }
        if (!(press || release || doubleClick))
            return false;
        if (!left)
            return true; // only the left button acts in the tree
        if (release)
            guarded(&TMainForm::project_TreeViewClick);
        else if (doubleClick)
            guarded(&TMainForm::project_TreeViewDblClick);
        // A press beside the nodes would clear the selection, and with it the active directory.
        const QPoint place = static_cast<QMouseEvent *>(event)->position().toPoint();
        const QTreeWidgetItem *node = ui->project_TreeView->itemAt(place);
        return !release && !(node && (node->flags() & Qt::ItemIsSelectable));
    }
    void (TMainForm::*handler)() = nullptr;
    if (watched == ui->projectName_label)
        handler = &TMainForm::projectName_labelClick;
    else if (watched == ui->statusBarMain || watched == statusPanel_)
        handler = &TMainForm::statusBarMainClick;
    if (!handler || !(press || release))
        return QMainWindow::eventFilter(watched, event);
    if (release && left)
        guarded(handler);
    return true; // keep the press, so that its release comes here too
}

// Window events.

void TMainForm::FormCreate() {
    const ConfigDirectory directory = prepareConfigDirectory();
    if (!directory.notCreated.isEmpty())
        prompter_.message(BoxKind::Error, configDirectoryErrorCaption(),
                          configDirectoryErrorText(directory.notCreated), BoxButtons::Ok);
    settings_.bind(settingsFilePath(directory.path));
    sources()->list().setMask(sourcesMask());
    compiled()->list().setMask(classesMask());
    WorkspaceState.commandLineArgs.clear();
    disableSelectionActions();
    setRootCommandsEnabled(false);
    // Not needed for the first sight: the hand over the status bar (loading a cursor takes a
    // cursor theme and a library) and the run scripts left by a crash (younger ones may be
    // another Tamso's).
    runAfterFirstPaint(this, [this] {
        ui->statusBarMain->setCursor(Qt::PointingHandCursor);
        platform::removeStaleRunScripts();
        warmCompileServer();
    });
}

void TMainForm::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    if (settingsLoaded_ || event->spontaneous())
        return;
    settingsLoaded_ = true;
    ui->projectRoot_button->setFocus();
    settings_.load();
    guarded(&TMainForm::FormShow);
}

void TMainForm::FormShow() { loadSettings(); }

void TMainForm::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TMainForm::FormActivate() {}

void TMainForm::closeEvent(QCloseEvent *event) {
    if (compilation_ && compilation_->isRunning()) {
        compilation_->stop();
        compilation_->waitForEnd();
    }
    writeSettings();
    event->accept();
    QCoreApplication::quit();
}

void TMainForm::FormClose() { saveSettings(); }

// Before the stores have read the file there is nothing to write: it stays as it is.
void TMainForm::writeSettings() {
    if (!settingsLoaded_)
        return;
    FormClose();
    settings_.save();
}

// Written at once, so that a crash, a killed process or a logout loses nothing.
// A new root or JDK brings its own server, once the first paint has made one.
void TMainForm::keepChangedSettings() {
    if (saveSettings())
        settings_.save();
    if (compileServer_)
        warmCompileServer();
}

void TMainForm::loadSettings() {
    // A quit while start-up still asks writes back the stored texts, not empty ones.
    WorkspaceState.editorPath = settings_.storedEditor();
    WorkspaceState.jdkPath = settings_.storedJdk();
    if (startRoot_.isEmpty())
        restoreProjectRoot(settings_.storedProjectRootBytes());
    else
        openStartRoot();
    WorkspaceState.editorPath = locateEditor(WorkspaceState.editorPath, places_);
    locateJdk(WorkspaceState, places_, prompter_);
    keepChangedSettings();
    markRunnableClasses();
}

// The run icons depend on the runtime that runs classes: asked again whenever the JDK may change;
// the marks already made stand while its version stays the same.
void TMainForm::markRunnableClasses() {
    const int feature = runtimeFeature(runtimeFor(WorkspaceState.jdkPath));
    if (feature == markedFeature_)
        return;
    markedFeature_ = feature;
    compiled()->setRunnableTest(
        [feature](const QString &path) { return classFileRunnable(path, feature); });
}

// A root given on the command line is for this run, and a stored one stays while none is adopted
// (its bytes not UTF-8, its drive not connected); a root the user chose is kept, whatever it is.
// The active directory goes with the root it lies in.
bool TMainForm::saveSettings() {
    tamso::WorkspaceState kept = WorkspaceState;
    if (!rootChosen_ && (!startRoot_.isEmpty() || WorkspaceState.projectRoot.isEmpty()))
        kept.projectRoot = settings_.storedProjectRoot();
    else
        settings_.keepActiveDirectory(
            keptActiveDirectory(WorkspaceState.projectRoot, WorkspaceState.activeDirectory));
    return settings_.keep(kept);
}

// Project root and active directory.

void TMainForm::restoreProjectRoot(const QByteArray &stored) {
    const QString text = QString::fromUtf8(stored);
    const RestoreAction action =
        restoreActionFor(stored, QFileInfo(text).isDir(), ForbiddenRoots::current());
    switch (action) {
    case RestoreAction::OfferJavaWorkFolder:
        offerJavaWorkFolder();
        break;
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
        chooseProjectRoot();
        break;
    case RestoreAction::Adopt:
        if (setProjectRoot(text))
            openKeptActiveDirectory();
        break;
    }
}

// Yes makes the folder (with a first program when it is new) and adopts it; No asks as before.
void TMainForm::offerJavaWorkFolder() {
    const QString folder = javaWorkFolder();
    const FirstStartOffer offer = firstStartOfferFor(folder, ForbiddenRoots::current());
    if (offer == FirstStartOffer::None)
        return warnAndChooseAtHome(invalidProjectDirectoryText());
    if (prompter_.message(BoxKind::Confirmation, invalidProjectDirectoryCaption(),
                          firstStartQuestion(offer, folder), BoxButtons::YesNo) != BoxAnswer::Yes)
        return chooseAtHome();
    if (offer == FirstStartOffer::Create)
        if (const QString failure = makeJavaWorkFolder(folder); !failure.isEmpty()) {
            showFileError(prompter_, failure);
            if (!QFileInfo(folder).isDir())
                return chooseAtHome();
        }
    if (setProjectRoot(folder))
        selectSource(firstProgramName());
}

void TMainForm::warnAndChooseAtHome(const QString &text) {
    prompter_.message(BoxKind::Warning, invalidProjectDirectoryCaption(), text, BoxButtons::Ok);
    chooseAtHome();
}

void TMainForm::chooseAtHome() {
    selectDirectory_dialog.initialDir = platform::homeFolder() + platform::pathSeparator;
    chooseProjectRoot();
}

// The kept active directory is a node of the new tree, or it is gone: then the root stays.
void TMainForm::openKeptActiveDirectory() {
    if (QTreeWidgetItem *node = treeNodeAt(
            ui->project_TreeView, keptActiveDirectoryNodes(settings_.storedActiveDirectory()))) {
        ui->project_TreeView->setCurrentItem(node);
        ui->project_TreeView->scrollToItem(node);
    }
}

// A refused root from the command line is answered like a refused stored one: by asking.
void TMainForm::openStartRoot() {
    setProjectRoot(startRoot_);
    if (WorkspaceState.projectRoot.isEmpty())
        chooseProjectRoot();
}

// A refused folder brings the dialog back, until one is adopted or the user cancels.
void TMainForm::chooseProjectRoot() {
    for (;;) {
        const QString start = !selectDirectory_dialog.fileName.isEmpty()
                                  ? selectDirectory_dialog.fileName
                                  : selectDirectory_dialog.initialDir;
        const auto chosen = prompter_.chooseDirectory(selectDirectory_dialog.title, start);
        if (!chosen)
            return;
        if (setProjectRoot(*chosen)) {
            rootChosen_ = true;
            return;
        }
    }
}

// The three commands that choose a root; the choice is written at once.
void TMainForm::changeProjectRoot() {
    chooseProjectRoot();
    keepChangedSettings();
}

bool TMainForm::setProjectRoot(const QString &dir) {
    if (dir.isEmpty()) // no root adopted yet: never scan from the top of the file system
        return false;
    if (const RootRefusal refusal = refusalOf(dir, ForbiddenRoots::current());
        refusal != RootRefusal::None) {
        prompter_.message(BoxKind::Error, refusalCaption(), refusalText(refusal), BoxButtons::Ok);
        return false;
    }
    WorkspaceState.projectRoot = dir;
    setRootCommandsEnabled(true);
    showProjectName(projectNameCaption(dir));
    ui->projectName_label->setToolTip(plainTip(projectNameHint(dir)));
    buildProjectTree(dir);
    setActiveDirectory(dir);
    selectDirectory_dialog.fileName = dir;
    return true;
}

void TMainForm::showProjectName(const QString &caption) {
    QLabel *label = ui->projectName_label;
    label->setText(caption);
    label->adjustSize();
    const QRect button = ui->projectRoot_button->geometry();
    label->move(button.right() + 1 + 6, button.top() + (button.height() - label->height()) / 2);
}

// Clearing the old tree drops its selection, which adopts the empty active directory for a moment.
void TMainForm::buildProjectTree(const QString &root) {
    showDirectoryTree(ui->project_TreeView, scanDirectoryTree(root));
}

void TMainForm::setActiveDirectory(const QString &dir) {
    WorkspaceState.activeDirectory = dir;
    setDirectoryOfLists(dir, {&sources()->list(), &compiled()->list()});
    disableSelectionActions();
    statusPanel_->setText(dir);
    ui->statusBarMain->setToolTip(plainTip(activeDirectoryHint(dir)));
}

void TMainForm::project_TreeViewSelectionChanged() {
    const QList<QTreeWidgetItem *> selected = ui->project_TreeView->selectedItems();
    QStringList texts;
    for (QTreeWidgetItem *item = selected.isEmpty() ? nullptr : selected.front(); item;
         item = item->parent())
        texts.prepend(item->text(0));
    setActiveDirectory(nodePath(texts));
}

// File lists and their commands.

void TMainForm::refreshFileLists() {
    rereadLists({&sources()->list(), &compiled()->list()});
    disableSelectionActions();
}

void TMainForm::selectSource(const QString &name) {
    if (const qsizetype row = sources()->list().entries().indexOf(name); row >= 0)
        sources()->setCurrentRow(int(row));
}

void TMainForm::setSourceActionsEnabled(bool enabled) {
    ui->editSelected_button->setEnabled(enabled);
    ui->openSource_menuitem->setEnabled(enabled);
    ui->compileSelected_button->setEnabled(enabled);
    ui->compileFile_menuitem->setEnabled(enabled);
    ui->deleteSource_menuitem->setEnabled(enabled);
    ui->deleteSelectedSource_button->setEnabled(enabled);
}

void TMainForm::setClassActionsEnabled(bool enabled) {
    ui->runSelected_button->setEnabled(enabled);
    ui->runSelected_menuitem->setEnabled(enabled);
    ui->deleteSelectedClass_button->setEnabled(enabled);
    ui->deleteCompiled_menuitem->setEnabled(enabled);
}

void TMainForm::disableSelectionActions() {
    setSourceActionsEnabled(false);
    setClassActionsEnabled(false);
}

void TMainForm::sources_filelistboxChange() {
    if (sources()->list().selectedCount() > 0)
        setSourceActionsEnabled(true);
}

void TMainForm::compiled_filelistboxChange() {
    if (compiled()->list().selectedCount() > 0)
        setClassActionsEnabled(true);
}

void TMainForm::sources_filelistboxDblClick() {
    if (sources()->list().selectedCount() > 0)
        editSelectedSource();
}

void TMainForm::sources_filelistboxKeyPress(QChar key) {
    if ((key == QChar(13) || key == QChar(10)) && sources()->list().selectedCount() == 1)
        editSelectedSource();
}

void TMainForm::compiled_filelistboxDblClick() {
    if (dblClickKludge_timer.isActive())
        return;
    if (compiled()->list().selectedCount() > 0) {
        runSelectedClass();
        dblClickKludge_timer.start();
    }
}

void TMainForm::compiled_filelistboxKeyPress(QChar key) {
    if ((key == QChar(13) || key == QChar(10)) && compiled()->list().selectedCount() == 1)
        runSelectedClass();
}

void TMainForm::dblClickKludge_timerTimer() { dblClickKludge_timer.stop(); }

// A name that is not valid UTF-8 has no text that names its file: no command may guess one.
bool TMainForm::refusesInexactSelection(const FileList &list) {
    if (list.selectionExact())
        return false;
    prompter_.message(BoxKind::Error, inexactNameCaption(), inexactNameText(), BoxButtons::Ok);
    return true;
}

// Operations behind the commands.

void TMainForm::editSelectedSource() {
    if (refusesInexactSelection(sources()->list()))
        return;
    tamso::editSelectedSource(sources()->list().selectedCount(),
                              sources()->list().selectedFileName(), WorkspaceState.editorPath,
                              prompter_);
}

// Without a root there is no directory to browse: the click does nothing, as the command's
// disabled controls do.
void TMainForm::browseActiveDirectory() {
    if (!WorkspaceState.projectRoot.isEmpty())
        browseDirectory(WorkspaceState.activeDirectory, prompter_);
}

// Read at each command: a lab may change the settings file between two compiles.
ClassPathSources TMainForm::classPathSources() const {
    return {WorkspaceState.projectRoot, settings_.classPathSetting()};
}

void TMainForm::compileProject() {
    tamso::compileProject(compilation(), classPathSources(), WorkspaceState.activeDirectory,
                          WorkspaceState.jdkPath, prompter_);
}

void TMainForm::compileSelectedFile() {
    tamso::compileSelectedFile(compilation(), sources()->list().selectedCount(),
                               sources()->list().selectedFileName(), classPathSources(),
                               WorkspaceState.jdkPath, prompter_);
}

// While the compiler runs nothing else starts: the commands are off, not queued. Quitting, the
// web pages and About stay; the selection groups come back with a selection, as always.
void TMainForm::setCommandsEnabled(bool enabled) {
    if (!enabled)
        disableSelectionActions();
    ui->centralwidget->setEnabled(enabled);
    for (QAction *action :
         {ui->setRoot_menuitem, ui->preferences_menuitem, ui->commandArgs_menuitem,
          ui->compilerInfo_menuitem, ui->nextDiagnostic_action, ui->previousDiagnostic_action})
        action->setEnabled(enabled);
    setRootCommandsEnabled(enabled && !WorkspaceState.projectRoot.isEmpty());
}

// The commands that act in the root or the active directory; off while there is no root.
void TMainForm::setRootCommandsEnabled(bool enabled) {
    for (QAction *action :
         {ui->newFile_menuitem, ui->browseRoot_menuitem, ui->browerActive_menuitem,
          ui->refresh_menuitem, ui->compile_menuitem, ui->actionCompileDirectory})
        action->setEnabled(enabled);
    for (QPushButton *button :
         {ui->newFile_button, ui->compile_button, ui->browserRoot_button, ui->browseFileDir_button})
        button->setEnabled(enabled);
}

void TMainForm::runSelectedClass() {
    if (refusesInexactSelection(compiled()->list()))
        return;
    tamso::runSelectedClass({compiled()->list().selectedCount(),
                             compiled()->list().selectedFileName(), WorkspaceState.commandLineArgs,
                             WorkspaceState.jdkPath, classPathSources()},
                            prompter_);
}

// Handlers.

void TMainForm::setRoot_menuitemClick() { changeProjectRoot(); }
void TMainForm::projectRoot_buttonClick() { changeProjectRoot(); }
void TMainForm::projectName_labelClick() { changeProjectRoot(); }

void TMainForm::newFile_menuitemClick() {
    newSourceFile(WorkspaceState.activeDirectory, WorkspaceState.editorPath, prompter_,
                  [this] { refreshFileLists(); });
}

void TMainForm::openSource_menuitemClick() { editSelectedSource(); }
void TMainForm::editSelected_buttonClick() { editSelectedSource(); }

void TMainForm::deleteSource_menuitemClick() {
    if (refusesInexactSelection(sources()->list()))
        return;
    if (sources()->list().selectedCount() == 1)
        deleteFileConfirmed(sources()->list().selectedFileName(), Disposal::ToTrash, prompter_,
                            [this] { refreshFileLists(); });
}

void TMainForm::deleteSelectedSource_buttonClick() { deleteSource_menuitemClick(); }

void TMainForm::deleteCompiled_menuitemClick() {
    if (refusesInexactSelection(compiled()->list()))
        return;
    if (compiled()->list().selectedCount() == 1)
        deleteFileConfirmed(compiled()->list().selectedFileName(), Disposal::ForGood, prompter_,
                            [this] { refreshFileLists(); });
}

void TMainForm::deleteSelectedClass_buttonClick() { deleteCompiled_menuitemClick(); }

void TMainForm::browseRoot_menuitemClick() {
    browseDirectory(WorkspaceState.projectRoot, prompter_);
}
void TMainForm::browserRoot_buttonClick() { browseRoot_menuitemClick(); }
void TMainForm::browerActive_menuitemClick() { browseActiveDirectory(); }
void TMainForm::statusBarMainClick() { browseActiveDirectory(); }
void TMainForm::project_TreeViewDblClick() { browseActiveDirectory(); }
void TMainForm::project_TreeViewClick() { refreshFileLists(); }

void TMainForm::refresh_menuitemClick() {
    setProjectRoot(WorkspaceState.projectRoot);
    refreshFileLists();
}

void TMainForm::quit_menuitemClick() { close(); }

void TMainForm::preferences_menuitemClick() {
    showPreferences(WorkspaceState, prompter_);
    keepChangedSettings();
    markRunnableClasses();
}

void TMainForm::compile_menuitemClick() { compileProject(); }
void TMainForm::compile_buttonClick() { compileProject(); }

void TMainForm::compileFile_menuitemClick() {
    if (!refusesInexactSelection(sources()->list()))
        compileSelectedFile();
}

void TMainForm::compileDirectory() {
    tamso::compileDirectory(compilation(), WorkspaceState.activeDirectory, classPathSources(),
                            WorkspaceState.jdkPath, prompter_);
}

void TMainForm::commandArgs_menuitemClick() {
    setCommandLineArguments(WorkspaceState.commandLineArgs, compiled()->list().selectedFileName(),
                            prompter_);
}

void TMainForm::runSelected_menuitemClick() { runSelectedClass(); }

void TMainForm::stopRunningProgram() {
    QString error;
    stopRunningPrograms(
        platform::runScriptDirectory(&error), prompter_, this,
        [this](const QString &text) { ui->statusBarMain->showMessage(text, 10000); });
}

void TMainForm::progamHelp_menuitemClick() {
    const QString address =
        helpAddress({QCoreApplication::applicationDirPath(), buildDirectory(), sourceDirectory()},
                    onlineHelpUrl());
    // No browser is no program fault: the student can still open the address by hand.
    openDocument(address, this, [this, address](const QString &reason) {
        prompter_.message(BoxKind::Error, tr("Help not available"),
                          tr("Tamso could not open the help at %1: %2").arg(address, reason),
                          BoxButtons::Ok);
    });
}
void TMainForm::homepage_menuitemClick() { openUrl(homePageUrl()); }

void TMainForm::compilerInfo_menuitemClick() {
    showEnvironmentInformation(WorkspaceState.jdkPath, WorkspaceState.activeDirectory,
                               classPathSources(), compileServer().wayText(), prompter_);
}

void TMainForm::about_menuitemClick() { AboutForm->showAbout(this); }

// F8 and Shift+F8 here as in the output window: the editor opens at the next (previous) place.
void TMainForm::nextDiagnostic_actionClick() {
    ensureSecondaryWindows();
    CompilerResultsForm->nextDiagnostic();
}

void TMainForm::previousDiagnostic_actionClick() {
    ensureSecondaryWindows();
    CompilerResultsForm->previousDiagnostic();
}

// The file may have gone since the compile: the edit command's box says so.
void TMainForm::openDiagnostic(const Diagnostic &diagnostic) {
    if (!QFileInfo(diagnostic.file).isFile()) {
        showNoSuchFile(prompter_, diagnostic.file);
        return;
    }
    openAtLine(WorkspaceState.editorPath, diagnostic.file, diagnostic.line, diagnostic.column);
}
