// The compiler run behind a compile: the warm server when one is ready for it, else javac.
#pragma once

#include "process/process_runner.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace tamso {

class CompileServer;

/// Runs a compiler as CaptureRun does, with the same text and status, through the
/// compile server when it is ready or starting for that compiler and directory. Whenever the server
/// cannot answer before it printed anything, or answers with a system error, the compile runs with
/// javac (and a new server starts in the background); a server that breaks after printing leaves
/// its output and "The Java compiler ended unexpectedly.".
class CompilerRun final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CompilerRun)
public:
    /// How a compile ran.
    enum class Way { Javac, Server };

    explicit CompilerRun(QObject *parent = nullptr);

    /// Compiles may go through `server` from now on; none (the default): always javac.
    void setServer(CompileServer *server);
    /// As CaptureRun::start; `finished` follows in every case.
    void start(const QString &compiler, const QStringList &arguments,
               const QString &workingDirectory);
    /// Ends the compile, ending the server too; `finished` follows with RunEnd::Stopped.
    void stop();

    bool isRunning() const { return end() == RunEnd::Running; }
    /// How the last compile ended, as CaptureRun::end.
    RunEnd end() const { return way_ == Way::Javac ? javac_.end() : end_; }
    int exitCode() const { return way_ == Way::Javac ? javac_.exitCode() : exitCode_; }
    QString startError() const { return way_ == Way::Javac ? javac_.startError() : QString(); }
    const QString &output() const { return way_ == Way::Javac ? javac_.output() : text_.text(); }
    QString takeOutput() { return way_ == Way::Javac ? javac_.takeOutput() : text_.take(); }
    /// How the last compile ran, or the running one runs.
    Way way() const { return way_; }
    /// Blocks until `finished`, taking no user input, as CaptureRun::waitForFinished.
    void waitForFinished();

signals:
    void outputGrew();
    /// What was printed so far is gone: the compile runs again with javac, whose output
    /// follows from its first byte.
    void outputRestarted();
    void finished();

private:
    void runJavac();
    void takeServerOutput(const QByteArray &bytes);
    void takeAnswer(int status);
    void takeBreak();
    void finish(RunEnd end);

    CaptureRun javac_;
    QPointer<CompileServer> server_;
    Way way_ = Way::Javac;
    QString program_;
    QStringList arguments_;
    QString workingDirectory_;
    QString compiler_;
    CapturedText text_;
    qint64 received_ = 0; // bytes of compiler output, launcher lines left out
    RunEnd end_ = RunEnd::Exited;
    int exitCode_ = 0;
};

} // namespace tamso
