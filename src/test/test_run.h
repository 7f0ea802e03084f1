// Running JUnit tests in the background with the console launcher, shown in the output window.
#pragma once

#include "jdk/compiler_output.h"
#include "process/process_runner.h"
#include "test_report.h"
#include "warm_run.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace tamso {

/// What one test run hands the launcher.
struct TestJob {
    QString title;          // in "Testing TITLE..."
    QStringList notes;      // lines shown before JUnit's text
    QString packageRoot;    // the working directory, and where the frames' files are looked for
    QStringList classNames; // dotted, one --select-class each
    QStringList methods;    // "pkg.CalculatorTest#adds()", one --select-method each
    QStringList classPath;  // its entries, the package root first
    QString junitJar;
    int timeoutSeconds = 10; // 0: no limit
    QString watchJar;        // Tamso's watch on the run; empty: JUnit alone
    QString subreaper;       // the program the runtime runs below; empty: none
};

/// The launcher's options after the class path: plain tree output, a run with no test fails,
/// the timeout unless it is 0, then the argument file "@ARGFILE".
QStringList testLauncherArguments(int timeoutSeconds, const QString &argumentFile);

/// One test run in the background at a time: the output window shows its progress, can stop it,
/// and shows JUnit's text, a line that sums it up and links to the project's stack frames.
class TestRun final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TestRun)
public:
    explicit TestRun(CompilerOutput &output, QObject *parent = nullptr);
    ~TestRun() override;

    /// Writes the argument file into the private runtime folder and starts `runtime` on the job;
    /// returns at once. Does nothing while a run goes on; a file that cannot be written is shown
    /// in the window as the run's end.
    void start(const TestJob &job, const QString &runtime);
    /// Ends the running tests; the window then says "Testing stopped.".
    void stop();
    bool isRunning() const { return run_.isRunning() || warm_.isRunning(); }
    /// Blocks until the running tests have been reported, taking no user input meanwhile.
    void waitForEnd();
    /// The package root of the last run, below which its tests' classes are.
    QString packageRoot() const { return job_.packageRoot; }
    /// Runs go through `server` when it is ready for them, else through the console launcher,
    /// after which the server is prepared for the next run.
    void setServer(TestServer *server) { warm_.setServer(server); }

signals:
    void started();
    /// After the result is shown.
    void finished();

private:
    void startConsole();
    void report(RunEnd end, int exitCode, QString printed);
    QString header() const;
    void removeRunFiles();
    TestServerKey serverKey() const;

    CompilerOutput &output_;
    CaptureRun run_;
    TestJob job_;
    QString runtime_;
    QString argumentFile_;
    QString reportFile_;
    QStringList arguments_; // the java launcher's, the subreaper left out
    WarmRun warm_;
};

} // namespace tamso
