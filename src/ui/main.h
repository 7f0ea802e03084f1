// The main window: the project tree, the two file lists and every command of Tamso.
#pragma once

#include "toolchain/class_path.h"
#include "toolchain/tool_locations.h"
#include "workspace/directory_tree.h"
#include "workspace/prompter.h"
#include "workspace/settings.h"
#include "workspace/workspace_state.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QTimer>
#include <memory>
#include <optional>

class QLabel;

namespace Ui {
class TMainForm;
}

namespace tamso {
class Compilation;
class CompileServer;
class FileList;
class FileListBox;
struct Diagnostic;
} // namespace tamso

class TMainForm final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TMainForm)
public:
    TMainForm(tamso::Prompter &prompter, tamso::ToolPlaces places, QWidget *parent = nullptr);
    ~TMainForm() override;

    /// The pictures the window shows, each named once: for reading them ahead of the window.
    static QList<QStringView> pictureNames();

    const tamso::WorkspaceState &workspace() const { return WorkspaceState; }
    /// Makes `dir` this run's project root in place of the stored one, under the same refusal
    /// rules; the stored root stays in the settings unless the user chooses one in the run.
    void openAtStart(const QString &dir) { startRoot_ = dir; }
    /// Writes the settings file as a quit does (for the end of the session); nothing before the
    /// settings have been read.
    void writeSettings();
    Ui::TMainForm *controls() const { return ui; }
    QLabel *statusPanel() const { return statusPanel_; }
    const QTimer &doubleClickGuard() const { return dblClickKludge_timer; }
    /// The compile in the background, made at the first use (the output window exists by then).
    tamso::Compilation &compilation();

    /// The directory dialog's memory: the adopted root and the first start's place.
    struct DirectoryDialog {
        QString title = QCoreApplication::translate("TMainForm", "Select Directory");
        QString fileName;
        QString initialDir;
    };
    const DirectoryDialog &directoryDialog() const { return selectDirectory_dialog; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showPictures();
    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormClose();

    void setRoot_menuitemClick();
    void newFile_menuitemClick();
    void openSource_menuitemClick();
    void deleteSource_menuitemClick();
    void browseRoot_menuitemClick();
    void browerActive_menuitemClick();
    void refresh_menuitemClick();
    void quit_menuitemClick();
    void preferences_menuitemClick();
    void compile_menuitemClick();
    void compileFile_menuitemClick();
    void compileDirectory();
    void commandArgs_menuitemClick();
    void runSelected_menuitemClick();
    void stopRunningProgram();
    void deleteCompiled_menuitemClick();
    void progamHelp_menuitemClick();
    void homepage_menuitemClick();
    void compilerInfo_menuitemClick();
    void about_menuitemClick();
    void nextDiagnostic_actionClick();
    void previousDiagnostic_actionClick();
    void projectRoot_buttonClick();
    void compile_buttonClick();
    void browserRoot_buttonClick();
    void editSelected_buttonClick();
    void deleteSelectedSource_buttonClick();
    void deleteSelectedClass_buttonClick();
    void projectName_labelClick();
    void statusBarMainClick();
    void project_TreeViewClick();
    void project_TreeViewDblClick();
    void project_TreeViewSelectionChanged();
    void sources_filelistboxChange();
    void sources_filelistboxDblClick();
    void sources_filelistboxKeyPress(QChar key);
    void compiled_filelistboxChange();
    void compiled_filelistboxDblClick();
    void compiled_filelistboxKeyPress(QChar key);
    void dblClickKludge_timerTimer();

    /// Adopts `dir` as project root; false, after its box, when it is refused.
    bool setProjectRoot(const QString &dir);
    void setActiveDirectory(const QString &dir);
    void refreshFileLists();
    void disableSelectionActions();
    void loadSettings();
    /// Hands the kept texts to the stores; true when a stored value changed.
    bool saveSettings();
    void keepChangedSettings();
    void markRunnableClasses();
    void restoreProjectRoot(const QByteArray &stored);
    void offerJavaWorkFolder();
    void warnAndChooseAtHome(const QString &text);
    void chooseAtHome();
    void openKeptActiveDirectory();
    void openStartRoot();
    void chooseProjectRoot();
    void changeProjectRoot();
    void buildProjectTree(const QString &root);
    void showProjectName(const QString &caption);
    void compileProject();
    void compileSelectedFile();
    tamso::ClassPathSources classPathSources() const;
    void setCommandsEnabled(bool enabled);
    void setRootCommandsEnabled(bool enabled);
    void selectSource(const QString &name);
    void openDiagnostic(const tamso::Diagnostic &diagnostic);
    void runSelectedClass();
    void editSelectedSource();
    void browseActiveDirectory();
    void setSourceActionsEnabled(bool enabled);
    void setClassActionsEnabled(bool enabled);
    /// Shows why no command acts on a selected name that is not valid UTF-8; true then.
    bool refusesInexactSelection(const tamso::FileList &list);

    void connectHandlers();
    /// Runs a handler; a failure it does not handle goes to the general error report.
    template <typename Handler> void guarded(Handler handler);
    void reportFailure(const QString &message);

    tamso::FileListBox *sources() const;
    tamso::FileListBox *compiled() const;

    Ui::TMainForm *ui;
    tamso::Prompter &prompter_;
    tamso::ToolPlaces places_;
    tamso::WorkspaceState WorkspaceState;
    tamso::Settings settings_;
    DirectoryDialog selectDirectory_dialog;
    QTimer dblClickKludge_timer;
    QLabel *statusPanel_;
    bool settingsLoaded_ = false;
    QString startRoot_;
    bool rootChosen_ = false;          // in this run's directory dialog
    std::optional<int> markedFeature_; // the runtime version the run marks were made for
    /// The warm compiler, made after the first paint or at the first compile.
    tamso::CompileServer &compileServer();
    /// Starts the server for this JDK and root when the JDK works and the tree holds a source;
    /// else ends it.
    void warmCompileServer();
    std::unique_ptr<tamso::CompileServer> compileServer_;
    std::unique_ptr<tamso::Compilation> compilation_;
};

extern TMainForm *MainForm;
