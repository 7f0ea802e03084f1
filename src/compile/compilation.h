// Compiling with the JDK's compiler in the background, shown in the output window.
#pragma once

#include "arriving_diagnostics.h"
#include "compiler_run.h"
#include "jdk/compile_job.h"
#include "jdk/compiler_output.h"
#include "jdk/diagnostics.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

namespace tamso {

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
    /// that wants one), telling a JDK from 23 on to run them; off until set.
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
    void showProgress();
    void report();
    /// What follows the compiler's own text in the window; the message alone when it printed
    /// nothing.
    QString afterPrinted(const QString &printed) const;

    CompilerOutput &output_;
    std::function<void()> refreshFileLists_;
    CompilerRun run_;
    QString libraryHints(const QString &printed) const;
    ArrivingDiagnostics diagnostics_;

    QString workDir_;
    QString startText_;
    QString doneName_;
    QString compiler_;
    bool annotationProcessing_ = false;
    QString featureJdk_; // whose release file gave jdkFeature_: read once per JDK path
    int jdkFeature_ = 0;
};

} // namespace tamso
