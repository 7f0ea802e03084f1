// The main window: the project tree, the two file lists and every command of Tamso. It shows what
// its workspace says and hands the user's commands to the modules that carry them out.
#pragma once

#include "jdk/class_path.h"
#include "jdk/tool_locations.h"
#include "run/run_trace.h"
#include "workspace/prompter.h"
#include "workspace/workspace.h"

#include <QMainWindow>
#include <QTimer>
#include <memory>
#include <optional>

class AboutDialog;
class CompilerOutputWindow;
class DebugCommand;
class NewClassDialog;
class PreferencesDialog;
class QLabel;

namespace Ui {
class MainWindow;
}

namespace tamso {
class CheckRun;
class Compilation;
class CompileServer;
class JarJob;
class TestRun;
class TestServer;
class RunWatch;
class FileList;
class FileListBox;
struct Diagnostic;
struct TestRequest;
} // namespace tamso

class MainWindow final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)
public:
    MainWindow(tamso::Prompter &prompter, tamso::ToolPlaces places, QWidget *parent = nullptr);
    ~MainWindow() override;

    /// The pictures the window shows, each named once: for reading them ahead of the window.
    static QList<QStringView> pictureNames();

    const tamso::Workspace &workspace() const { return *workspace_; }
    /// Makes `dir` this run's project root in place of the stored one (see Workspace).
    void openAtStart(const QString &dir) { workspace_->openAtStart(dir); }
    /// Writes the settings file as a quit does (for the end of the session); nothing before the
    /// settings have been read.
    void writeSettings() { workspace_->save(); }
    Ui::MainWindow *controls() const { return ui_.get(); }
    QLabel *statusPanel() const { return statusPanel_; }
    const QTimer &doubleClickGuard() const { return doubleClickGuard_; }
    /// The compile in the background, made at the first use.
    tamso::Compilation &compilation();
    /// The test run in the background, made at the first use; it shares the output window.
    tamso::TestRun &testRun();
    /// The documentation and style checks in the background, made at the first use; they share
    /// the output window too.
    tamso::CheckRun &checkRun();
    /// The windows this one owns, each made at its first use or else after the first paint, in
    /// this order. The About and preferences dialogs are children of this window; the output
    /// window has no parent, so that it can go behind this one.
    AboutDialog &aboutDialog();
    PreferencesDialog &preferencesDialog();
    CompilerOutputWindow &outputWindow();
    DebugCommand &debugCommand() const { return *debugCommand_; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void chooseProjectRoot();
    void newSourceFile();
    void newClass();
    void editSelectedSource();
    void deleteSelectedSource();
    void browseProjectRoot();
    void browseActiveDirectory();
    void handInFolder();
    void refresh();
    void showPreferences();
    void compileProject();
    void compileSelectedFile();
    void compileDirectory();
    void setCommandLineArguments();
    void runSelectedClass();
    void debugSelectedClass();
    void stopRunningProgram();
    void runTests();
    void makeJar();
    void openJavaShell();
    void deleteSelectedClass();
    void makeDocumentation();
    void checkStyle();
    void openOnlineHelp();
    void openHomePage();
    void openJavaApi();
    void showEnvironmentInformation();
    void showAbout();
    /// F8 and Shift+F8 here as in the output window: the editor opens at the next (previous) place.
    void nextDiagnostic();
    void previousDiagnostic();

private:
    /// The commands' pictures, and each button showing the action of its command.
    void showCommands();
    /// Each command's action enabled as the workspace says; the controls off while it compiles.
    void showCommandStates();
    void showProjectRoot(const QString &root);
    void showActiveDirectory(const QString &dir);
    void openKeptActiveDirectory(const QStringList &nodes);
    /// The tree's nodes below these folders follow the disc, and so does the watch.
    void followFolders(const QStringList &folders);
    void selectSource(const QString &name);
    void showProjectName(const QString &caption);
    void loadSettings();
    void markRunnableClasses();
    tamso::ClassPathSources classPathSources() const;

    void projectTreeSelectionChanged();
    void sourceDoubleClicked();
    void sourceKeyPressed(QChar key);
    void classDoubleClicked();
    void classKeyPressed(QChar key);
    /// The Compiled classes list's context menu at `place` (in its viewport).
    void showClassMenu(const QPoint &place);
    /// Ctrl+T as if this class file (count 1) or none (0) were selected.
    void runTestsOf(int selectedCount, const QString &selectedClassFile);
    /// Runs the tests `request` names, with the workspace's JDK, class path and time limit.
    void startTests(tamso::TestRequest request);
    /// The tests chosen in the output window (as method selectors) of the last run's classes.
    void runChosenTests(const QStringList &tests);
    void openDiagnostic(const tamso::Diagnostic &diagnostic);
    /// A run's trace: the status line for 30 s, and F8 over its steps when it has some.
    void showRunEnd(const QString &className, const QString &packageRoot,
                    const tamso::RunTrace &trace);
    bool runLinkShown() const;
    void openRunLink();

    void connectHandlers();
    /// Runs a handler; a failure it does not handle goes to the general error report.
    template <typename Handler> void guarded(Handler handler);
    void reportFailure(const QString &message);
    /// Opens `address` in the browser; the Help failure box when nothing opens it.
    void openHelpPage(const QString &address);

    tamso::FileList &sources() const;
    tamso::FileList &classes() const;

    std::unique_ptr<Ui::MainWindow> ui_;
    tamso::Prompter &prompter_;
    tamso::ToolPlaces places_;
    std::unique_ptr<tamso::Workspace> workspace_; // shows in the form's two lists
    QTimer doubleClickGuard_;
    QLabel *statusPanel_;
    std::optional<int> markedFeature_; // the runtime version the run marks were made for
    std::unique_ptr<AboutDialog> aboutDialog_;
    std::unique_ptr<PreferencesDialog> preferencesDialog_;
    std::unique_ptr<CompilerOutputWindow> outputWindow_;
    /// The warm compiler, made after the first paint or at the first compile.
    tamso::CompileServer &compileServer();
    /// Starts the server for this JDK and root when the JDK works and the tree holds a source;
    /// else ends it. Once the first paint has made one, a new root or JDK brings its own.
    void warmCompileServer();
    std::unique_ptr<tamso::CompileServer> compileServer_;
    bool treeHoldsJavaSource_ = false;                // found by the last scan of the project tree
    std::unique_ptr<tamso::Compilation> compilation_; // reports to the output window
    std::unique_ptr<tamso::TestRun> testRun_;         // so does this
    std::unique_ptr<tamso::CheckRun> checkRun_;       // and this
    std::unique_ptr<tamso::TestServer> testServer_;   // the warm JVM of the test runs
    void openDocumentationPage(const QString &page);
    std::unique_ptr<tamso::JarJob> jarJob_; // and this, made at the first jar
    std::unique_ptr<NewClassDialog> newClassDialog_;
    tamso::RunWatch *runWatch_;                // the runs started here, until they end
    DebugCommand *debugCommand_;               // the debug runs and their window
    tamso::TraceWalk runSteps_;                // the last run's trace that had steps
    bool runStepsActive_ = false;              // F8 walks them until the next compile or test run
    QString runMessage_;                       // the status line of the last run that threw
    std::optional<tamso::Diagnostic> runLink_; // where a click on that line leads
};
