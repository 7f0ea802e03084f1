// The project the main window shows, without a window: the texts it works on, the settings file
// that keeps them, the rules for the project root and which commands may run.
#pragma once

#include "disc_watch.h"
#include "prompter.h"
#include "settings.h"
#include "workspace_state.h"

#include <QCoreApplication>
#include <QObject>
#include <functional>

namespace tamso {

class FileList;

class Workspace final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Workspace)
public:
    /// The main window's commands, each enabled or not as a whole: menu item, shortcut, button.
    enum class Command {
        ChooseProjectRoot,
        NewSourceFile,
        EditSelectedSource,
        DeleteSelectedSource,
        BrowseProjectRoot,
        BrowseActiveDirectory,
        HandInFolder,
        Refresh,
        Quit,
        Preferences,
        CompileProject,
        CompileSelectedFile,
        CompileDirectory,
        SetCommandLineArguments,
        RunSelectedClass,
        StopRunningProgram,
        RunTests,
        JavaShell,
        DeleteSelectedClass,
        MakeDocumentation,
        CheckStyle,
        OnlineHelp,
        HomePage,
        JavaApi,
        EnvironmentInformation,
        About,
        NextDiagnostic,
        PreviousDiagnostic,
    };

    /// The directory dialog's memory: the adopted root and the first start's place.
    struct DirectoryDialog {
        QString title = QCoreApplication::translate("Workspace", "Select Directory");
        QString fileName;
        QString initialDir;
    };

    /// Makes the folder for Java work with its first program in it; what failed, or the empty
    /// text.
    using WorkFolderMaker = std::function<QString(const QString &folder)>;

    /// Prepares the configuration directory (with a box when it cannot be made) and binds the
    /// settings file in it; `sources` and `classes` get their masks and show the active directory
    /// from now on. A first start offers a folder that `makeWorkFolder` sets up.
    Workspace(Prompter &prompter, FileList &sources, FileList &classes,
              WorkFolderMaker makeWorkFolder, QObject *parent = nullptr);

    const WorkspaceState &state() const { return state_; }
    /// For the commands that change a text in place: the tools, the preferences, the arguments.
    WorkspaceState &state() { return state_; }
    const Settings &settings() const { return settings_; }
    const DirectoryDialog &directoryDialog() const { return directoryDialog_; }

    /// Makes `dir` this run's project root in place of the stored one, under the same refusal
    /// rules; the stored root stays in the settings unless the user chooses one in the run. When
    /// `dir` is refused and the dialog cancelled, the run starts as one without `dir` would.
    void openAtStart(const QString &dir) { startRoot_ = dir; }
    /// Reads the settings file: adopts the stored editor and JDK as they are, then restores the
    /// stored root (or opens the start root), asking for another where it cannot; a first start
    /// offers the folder for Java work.
    void load();
    /// True from the start of load() on.
    bool loaded() const { return loaded_; }
    /// Writes the settings file at once when a kept text differs from the stored one, or when the
    /// last write failed.
    void keepChanges();
    /// Writes the settings file as a quit does; nothing before load(), so that the file stays.
    void save();

    /// The directory dialog, again after each refused folder; a root chosen in it is adopted and
    /// written at once.
    void chooseProjectRoot();
    /// Adopts `dir` as project root and active directory; false, after its box, when refused.
    /// The empty text adopts nothing.
    bool setProjectRoot(const QString &dir);
    /// The lists show `dir`; no list has a selection.
    void setActiveDirectory(const QString &dir);
    /// Both lists read again; no list has a selection.
    void refreshFileLists();
    /// The root adopted again (its tree read anew), then the lists.
    void refresh();
    /// Both lists follow a change on the disc: each keeps its selection while its file is there;
    /// a list whose selected file went has none, and its commands are off.
    void followFileLists();
    /// What follows the disc: the lists' directory by itself, the tree's folders as the window
    /// hands them over.
    DiscWatch &discWatch() { return discWatch_; }
    const DiscWatch &discWatch() const { return discWatch_; }

    bool isEnabled(Command command) const;
    /// While the compiler or a test run runs, the commands that change the project or start a
    /// program are off (not queued), and nothing in the window takes input; a selection turns its
    /// group on again afterwards. The commands that act in the root are off while there is none.
    void setCompiling(bool compiling);
    bool compiling() const { return compiling_; }

    /// Shows why no command acts on a selected name that is not valid UTF-8; true then.
    bool refusesInexactSelection(const FileList &list);

signals:
    /// The root was adopted (the tree is to be shown anew), before its active directory.
    void projectRootChanged(const QString &root);
    void activeDirectoryChanged(const QString &directory);
    /// The restored root's kept active directory, as the texts of the tree nodes below the root
    /// that lead to it: the window selects that node when the tree still has it.
    void keptActiveDirectoryOffered(const QStringList &nodes);
    /// The folder for Java work was adopted at a first start: its first program is to be selected.
    void javaWorkFolderAdopted();
    /// An answer of isEnabled or compiling may have changed.
    void commandsChanged();
    /// A text for the status bar: a root given for the run was not opened, or the settings could
    /// not be written (said once per run).
    void statusMessage(const QString &text);

private:
    void restoreProjectRoot(const QByteArray &stored);
    void offerJavaWorkFolder();
    void warnAndChooseAtHome(const QString &text);
    void chooseAtHome();
    void openStartRoot();
    void askForProjectRoot();
    /// Hands the kept texts to the stores; true when a stored value changed.
    bool keepInStores();
    /// Writes the stores' values; a failure leaves them in memory for the next write.
    void writeSettings();
    /// The user changed or clicked `list`: its group comes on when it shows a selection.
    void selectionMade(const FileList &list);
    void setSelectionGroups(bool sources, bool classes);

    Prompter &prompter_;
    FileList &sources_;
    FileList &classes_;
    WorkFolderMaker makeWorkFolder_;
    WorkspaceState state_;
    Settings settings_;
    DirectoryDialog directoryDialog_;
    QString startRoot_;
    bool rootChosen_ = false; // in this run's directory dialog
    bool loaded_ = false;
    bool unsaved_ = false;          // the last write failed
    bool saveFailureShown_ = false; // in this run
    bool sourceSelected_ = false;   // the Sources list's group is on
    bool classSelected_ = false;    // the Compiled classes list's group is on
    bool compiling_ = false;
    DiscWatch discWatch_;
};

} // namespace tamso
