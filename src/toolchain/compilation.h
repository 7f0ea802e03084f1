// Compiling with the JDK's compiler in the background, shown in the output window.
#pragma once

#include "compile_job.h"
#include "compiler_run.h"
#include "diagnostics.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

namespace tamso {

/// What a compilation needs of the compiler output window.
class CompilerOutput {
public:
    virtual ~CompilerOutput() = default;
    /// Replaces the whole text; the diagnostics of the text before are gone with it.
    virtual void setOutputText(const QString &text) = 0;
    virtual QString outputText() const = 0;
    /// Visible and in front, not modal.
    virtual void showOutput() = 0;
    /// In front of every window once, without staying there.
    virtual void raiseOutput() = 0;
    /// The compiler's diagnostics in the text just set, in output order, and whether the compiler
    /// failed (it could not start, ended by a signal or with a status other than 0). A window that
    /// does not lead to the code may ignore them, and those below.
    virtual void setDiagnostics(const QList<Diagnostic> &diagnostics, bool failed) {
        Q_UNUSED(diagnostics)
        Q_UNUSED(failed)
    }
    /// A test run's links: the project's stack frames in the text just set; `failedTests` of
    /// its tests failed, and the run as a whole `failed` (it did not end with all tests passed).
    virtual void setTestLinks(const QList<Diagnostic> &frames, qint64 failedTests, bool failed) {
        Q_UNUSED(frames)
        Q_UNUSED(failedTests)
        Q_UNUSED(failed)
    }
    /// While the compiler runs: everything it has printed so far.
    virtual void showProgress(const QString &printedSoFar) { Q_UNUSED(printedSoFar) }
    /// A compiler runs and `stop` ends it; an empty function when none runs any more.
    virtual void setStopper(const std::function<void()> &stop) { Q_UNUSED(stop) }
};

/// The counts of each kind present ("3 errors, 1 warning"); empty when there are none.
QString diagnosticCounts(const QList<Diagnostic> &diagnostics);

/// One compile in the background at a time: the output window shows its progress, can stop it,
/// and shows the result.
class Compilation final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Compilation)
public:
    /// `refreshFileLists` runs once each compile has ended, stopped ones included.
    Compilation(CompilerOutput &output, std::function<void()> refreshFileLists,
                QObject *parent = nullptr);

    /// Shows "Compiling NAME...", makes `workDir` the current directory (it stays so) and starts
    /// the compiler on the job there; returns at once. Does nothing while a compile runs. A
    /// `workDir` that cannot be entered is a compiler that could not start.
    void start(const QString &workDir, const CompileJob &job, const QString &jdkPath);
    /// Shows `text` as the result of a compile that failed before the compiler started. Does
    /// nothing while a compile runs.
    void showFailure(const QString &text);
    /// Lets the compiler run the annotation processors it finds on the class path (a course
    /// that wants one); off until set.
    void setAnnotationProcessing(bool allowed) { annotationProcessing_ = allowed; }
    /// Compiles go through `server` when it is ready for them; none: always javac.
    void setCompileServer(CompileServer *server) { run_.setServer(server); }
    /// Ends the running compiler; the window then says "Compilation stopped.".
    void stop();
    bool isRunning() const { return run_.isRunning(); }
    /// Blocks until the running compile has been reported, taking no user input meanwhile.
    void waitForEnd();

signals:
    void started();
    /// After the result is shown and the lists are read again.
    void finished();

private:
    void report();
    QString resultText();

    CompilerOutput &output_;
    std::function<void()> refreshFileLists_;
    CompilerRun run_;
    QString withLibraryHints(QString printed) const;

    QString workDir_;
    QString doneName_;
    QString compiler_;
    bool annotationProcessing_ = false;
};

} // namespace tamso
