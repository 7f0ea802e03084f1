#include "workspace.h"

#include "config_directory.h"
#include "file_error.h"
#include "file_list.h"
#include "file_mask.h"
#include "first_start.h"
#include "platform/conventions.h"
#include "platform/user_folders.h"
#include "project_root.h"

#include <QFileInfo>

namespace tamso {

Workspace::Workspace(Prompter &prompter, FileList &sources, FileList &classes,
                     WorkFolderMaker makeWorkFolder, QObject *parent)
    : QObject(parent), prompter_(prompter), sources_(sources), classes_(classes),
      makeWorkFolder_(std::move(makeWorkFolder)) {
    const ConfigDirectory directory = prepareConfigDirectory();
    if (!directory.notCreated.isEmpty())
        prompter_.message(BoxKind::Error, configDirectoryErrorCaption(),
                          configDirectoryErrorText(directory.notCreated), BoxButtons::Ok);
    settings_.bind(settingsFilePath(directory.path));
    sources_.setMask(sourcesMask());
    classes_.setMask(classesMask());
    // A list's group comes on when the user's change or click leaves an entry selected.
    for (FileList *list : {&sources_, &classes_}) {
        connect(list, &FileList::change, this, [this, list] { selectionMade(*list); });
        connect(list, &FileList::click, this, [this, list] { selectionMade(*list); });
    }
    connect(&discWatch_, &DiscWatch::filesChanged, this, &Workspace::followFileLists);
    connect(&discWatch_, &DiscWatch::limitReached, this,
            [this] { emit statusMessage(DiscWatch::limitText()); });
}

void Workspace::load() {
    loaded_ = true;
    settings_.load();
    // A quit while start-up still asks writes back the stored texts, not empty ones.
    state_.editorPath = settings_.storedEditor();
    state_.jdkPath = settings_.storedJdk();
    if (startRoot_.isEmpty())
        restoreProjectRoot(settings_.storedProjectRootBytes());
    else
        openStartRoot();
}

// Written at once, so that a crash, a killed process or a logout loses nothing; a write that
// failed is tried again.
void Workspace::keepChanges() {
    if (keepInStores() || unsaved_)
        writeSettings();
}

void Workspace::save() {
    if (!loaded_)
        return;
    keepInStores();
    writeSettings();
}

// A full disc or a read-only file fails every write after the first: said once, not at each.
void Workspace::writeSettings() {
    const QString failure = settings_.save();
    unsaved_ = !failure.isEmpty();
    if (unsaved_ && !saveFailureShown_) {
        saveFailureShown_ = true;
        emit statusMessage(settingsNotSavedText(failure));
    }
}

// A root given on the command line is for this run, and a stored one stays while none is adopted
// (its bytes not UTF-8, its drive not connected); a root the user chose is kept, whatever it is.
// The active directory goes with the root it lies in.
bool Workspace::keepInStores() {
    WorkspaceState kept = state_;
    if (!rootChosen_ && (!startRoot_.isEmpty() || state_.projectRoot.isEmpty()))
        kept.projectRoot = settings_.storedProjectRoot();
    else
        settings_.keepActiveDirectory(
            keptActiveDirectory(state_.projectRoot, state_.activeDirectory));
    return settings_.keep(kept);
}

void Workspace::restoreProjectRoot(const QByteArray &stored) {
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
        askForProjectRoot();
        break;
    case RestoreAction::Adopt:
        if (setProjectRoot(text))
            emit keptActiveDirectoryOffered(
                keptActiveDirectoryNodes(settings_.storedActiveDirectory()));
        break;
    }
}

// Yes makes the folder (with a first program when it is new) and adopts it; No asks as before.
void Workspace::offerJavaWorkFolder() {
    const QString folder = javaWorkFolder();
    const FirstStartOffer offer = firstStartOfferFor(folder, ForbiddenRoots::current());
    if (offer == FirstStartOffer::None)
        return warnAndChooseAtHome(invalidProjectDirectoryText());
    if (prompter_.message(BoxKind::Confirmation, invalidProjectDirectoryCaption(),
                          firstStartQuestion(offer, folder), BoxButtons::YesNo) != BoxAnswer::Yes)
        return chooseAtHome();
    if (offer == FirstStartOffer::Create)
        if (const QString failure = makeWorkFolder_(folder); !failure.isEmpty()) {
            showFileError(prompter_, failure);
            if (!QFileInfo(folder).isDir())
                return chooseAtHome();
        }
    if (setProjectRoot(folder))
        emit javaWorkFolderAdopted();
}

void Workspace::warnAndChooseAtHome(const QString &text) {
    prompter_.message(BoxKind::Warning, invalidProjectDirectoryCaption(), text, BoxButtons::Ok);
    chooseAtHome();
}

void Workspace::chooseAtHome() {
    directoryDialog_.initialDir = platform::homeFolder() + platform::pathSeparator;
    askForProjectRoot();
}

// A refused root from the command line is answered like a refused stored one: by asking. Without
// an answer the run goes on as one started without a folder.
void Workspace::openStartRoot() {
    setProjectRoot(startRoot_);
    if (state_.projectRoot.isEmpty())
        askForProjectRoot();
    if (!state_.projectRoot.isEmpty())
        return;
    const QString given = startRoot_;
    startRoot_.clear();
    restoreProjectRoot(settings_.storedProjectRootBytes());
    if (!rootChosen_ && !state_.projectRoot.isEmpty() &&
        state_.projectRoot == settings_.storedProjectRoot())
        emit statusMessage(startRootNotOpenedText(given, state_.projectRoot));
}

// A refused folder brings the dialog back, until one is adopted or the user cancels.
void Workspace::askForProjectRoot() {
    for (;;) {
        const QString start = !directoryDialog_.fileName.isEmpty() ? directoryDialog_.fileName
                                                                   : directoryDialog_.initialDir;
        const auto chosen = prompter_.chooseDirectory(directoryDialog_.title, start);
        if (!chosen)
            return;
        if (setProjectRoot(*chosen)) {
            rootChosen_ = true;
            return;
        }
    }
}

void Workspace::chooseProjectRoot() {
    askForProjectRoot();
    keepChanges();
}

bool Workspace::setProjectRoot(const QString &dir) {
    if (dir.isEmpty()) // no root adopted yet: never scan from the top of the file system
        return false;
    if (const RootRefusal refusal = refusalOf(dir, ForbiddenRoots::current());
        refusal != RootRefusal::None) {
        prompter_.message(BoxKind::Error, refusalCaption(), refusalText(refusal), BoxButtons::Ok);
        return false;
    }
    state_.projectRoot = dir;
    emit projectRootChanged(dir);
    setActiveDirectory(dir);
    directoryDialog_.fileName = dir;
    return true;
}

void Workspace::setActiveDirectory(const QString &dir) {
    state_.activeDirectory = dir;
    discWatch_.setActiveDirectory(dir); // before the lists are read: what came before is in them
    setDirectoryOfLists(dir, {&sources_, &classes_});
    setSelectionGroups(false, false);
    emit activeDirectoryChanged(dir);
}

void Workspace::refreshFileLists() {
    discWatch_.dropFileChanges();
    rereadLists({&sources_, &classes_});
    setSelectionGroups(false, false);
}

void Workspace::refresh() {
    setProjectRoot(state_.projectRoot);
    refreshFileLists();
}

void Workspace::followFileLists() {
    followLists({&sources_, &classes_});
    setSelectionGroups(sourceSelected_ && sources_.selectedCount() > 0,
                       classSelected_ && classes_.selectedCount() > 0);
}

bool Workspace::isEnabled(Command command) const {
    switch (command) {
    case Command::EditSelectedSource:
    case Command::CompileSelectedFile:
    case Command::DeleteSelectedSource:
        return sourceSelected_;
    case Command::RunSelectedClass:
    case Command::DeleteSelectedClass:
        return classSelected_;
    case Command::NewSourceFile:
    case Command::BrowseProjectRoot:
    case Command::BrowseActiveDirectory:
    case Command::HandInFolder:
    case Command::Refresh:
    case Command::CompileProject:
    case Command::CompileDirectory:
    case Command::RunTests:
    case Command::MakeDocumentation:
    case Command::CheckStyle:
    case Command::JavaShell:
        return !compiling_ && !state_.projectRoot.isEmpty();
    case Command::Quit:
    case Command::StopRunningProgram:
    case Command::OnlineHelp:
    case Command::HomePage:
    case Command::JavaApi:
    case Command::About:
        return true;
    default:
        return !compiling_;
    }
}

void Workspace::setCompiling(bool compiling) {
    compiling_ = compiling;
    discWatch_.setHeld(compiling); // a compile's own re-read comes at its end
    if (compiling)
        sourceSelected_ = classSelected_ = false;
    emit commandsChanged();
}

void Workspace::selectionMade(const FileList &list) {
    if (list.selectedCount() > 0)
        setSelectionGroups(sourceSelected_ || &list == &sources_,
                           classSelected_ || &list == &classes_);
}

void Workspace::setSelectionGroups(bool sources, bool classes) {
    sourceSelected_ = sources;
    classSelected_ = classes;
    emit commandsChanged();
}

// A name that is not valid UTF-8 has no text that names its file: no command may guess one.
bool Workspace::refusesInexactSelection(const FileList &list) {
    if (list.selectionExact())
        return false;
    prompter_.message(BoxKind::Error, inexactNameCaption(), inexactNameText(), BoxButtons::Ok);
    return true;
}

} // namespace tamso
