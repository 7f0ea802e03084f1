// The main window: the project tree, the two file lists and every command of Tamso.
#pragma once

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

class AboutDialog;
class CompilerOutputWindow;
class PreferencesDialog;
class QLabel;

namespace Ui {
class MainWindow;
}

namespace tamso {
class Compilation;
class FileList;
class FileListBox;
struct Diagnostic;
} // namespace tamso

class MainWindow final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)
public:
    MainWindow(tamso::Prompter &prompter, tamso::ToolPlaces places, QWidget *parent = nullptr);
    ~MainWindow() override;

    /// The pictures the window shows, each named once: for reading them ahead of the window.
    static QList<QStringView> pictureNames();

    const tamso::WorkspaceState &workspace() const { return state_; }
    /// Makes `dir` this run's project root in place of the stored one, under the same refusal
    /// rules; the stored root stays in the settings unless the user chooses one in the run.
    void openAtStart(const QString &dir) { startRoot_ = dir; }
    /// Writes the settings file as a quit does (for the end of the session); nothing before the
    /// settings have been read.
    void writeSettings();
    Ui::MainWindow *controls() const { return ui_.get(); }
    QLabel *statusPanel() const { return statusPanel_; }
    const QTimer &doubleClickGuard() const { return doubleClickGuard_; }
    /// The compile in the background, made at the first use.
    tamso::Compilation &compilation();
    /// The windows this one owns, each made at its first use or else after the first paint, in
    /// this order. The About and preferences dialogs are children of this window; the output
    /// window has no parent, so that it can go behind this one.
    AboutDialog &aboutDialog();
    PreferencesDialog &preferencesDialog();
    CompilerOutputWindow &outputWindow();

    /// The directory dialog's memory: the adopted root and the first start's place.
    struct DirectoryDialog {
        QString title = QCoreApplication::translate("MainWindow", "Select Directory");
        QString fileName;
        QString initialDir;
    };
    const DirectoryDialog &directoryDialog() const { return directoryDialog_; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void chooseProjectRoot();
    void newSourceFile();
    void editSelectedSource();
    void deleteSelectedSource();
    void browseProjectRoot();
    void browseActiveDirectory();
    void refresh();
    void showPreferences();
    void compileProject();
    void compileSelectedFile();
    void setCommandLineArguments();
    void runSelectedClass();
    void deleteSelectedClass();
    void openOnlineHelp();
    void openHomePage();
    void showEnvironmentInformation();
    void showAbout();
    /// F8 and Shift+F8 here as in the output window: the editor opens at the next (previous) place.
    void nextDiagnostic();
    void previousDiagnostic();

private:
    /// The commands' pictures, and each button showing the action of its command.
    void showCommands();
    void projectTreeSelectionChanged();
    void sourceSelectionChanged();
    void sourceDoubleClicked();
    void sourceKeyPressed(QChar key);
    void classSelectionChanged();
    void classDoubleClicked();
    void classKeyPressed(QChar key);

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
    void warnAndChooseAtHome(const QString &text);
    void openStartRoot();
    /// The directory dialog; a root chosen in it is adopted.
    void askForProjectRoot();
    void buildProjectTree(const QString &root);
    void showProjectName(const QString &caption);
    void setCommandsEnabled(bool enabled);
    void openDiagnostic(const tamso::Diagnostic &diagnostic);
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

    std::unique_ptr<Ui::MainWindow> ui_;
    tamso::Prompter &prompter_;
    tamso::ToolPlaces places_;
    tamso::WorkspaceState state_;
    tamso::Settings settings_;
    DirectoryDialog directoryDialog_;
    QTimer doubleClickGuard_;
    QLabel *statusPanel_;
    bool settingsLoaded_ = false;
    QString startRoot_;
    bool rootChosen_ = false;          // in this run's directory dialog
    std::optional<int> markedFeature_; // the runtime version the run marks were made for
    std::unique_ptr<AboutDialog> aboutDialog_;
    std::unique_ptr<PreferencesDialog> preferencesDialog_;
    std::unique_ptr<CompilerOutputWindow> outputWindow_;
    std::unique_ptr<tamso::Compilation> compilation_; // reports to the output window
};
