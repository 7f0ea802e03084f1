// Starts every outside program, named by its path and given its arguments: captured, waited for,
// or launched.
#pragma once

#include "captured_text.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>

class QSocketNotifier;

namespace tamso {

namespace platform {
class PreparedExec;
}

/// How a captured run ended. TooMuchOutput: stopped once its output passed outputBound.
enum class RunEnd { Running, Exited, Crashed, Stopped, TooMuchOutput, FailedToStart };

/// The most output a run may give, in bytes: far past what any compile prints.
inline constexpr qint64 outputBound = qint64(64) << 20;

/// How a wait for a run ended: it finished, or it was stopped when the time limit passed or a
/// window was asked to close.
enum class WaitEnd { Finished, LimitPassed, WindowClosed };

/// One program run in the background with standard output and standard error in one pipe and
/// nothing on standard input; its output grows as the program writes it.
class CaptureRun final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CaptureRun)
public:
    explicit CaptureRun(QObject *parent = nullptr);
    /// A run still going is ended first, with everything it started.
    ~CaptureRun() override;

    /// Starts `program` (a path, or a bare name searched on PATH) with `arguments` as they are in
    /// `workingDirectory` (empty: the current one) with a UTF-8 locale, and returns at once;
    /// `finished` follows in every case, a start that fails included (also one in a directory
    /// that cannot be entered). Not to be called while a run goes on. `variables` ("NAME=VALUE")
    /// are set for the program besides Tamso's own environment.
    void start(const QString &program, const QStringList &arguments,
               const QString &workingDirectory = {}, const QStringList &variables = {});
    /// Ends the program and whatever it started; `finished` follows with RunEnd::Stopped.
    void stop();

    /// From start() until `finished` is emitted.
    bool isRunning() const { return end_ == RunEnd::Running; }
    /// How the last run ended; Running while it goes on.
    RunEnd end() const { return end_; }
    /// The exit status after Exited, the signal's number after Crashed.
    int exitCode() const { return exitCode_; }
    /// The system's reason after FailedToStart ("No such file or directory").
    QString startError() const { return startError_; }
    /// What the program wrote so far, every finished line ending in CR LF; after TooMuchOutput,
    /// its first outputBound bytes.
    const QString &output() const { return text_.text(); }
    /// Hands the output over; for use once the run has finished.
    QString takeOutput() { return text_.take(); }

    /// Blocks until `finished`, keeping the windows painted but taking no user input; the run is
    /// stopped once `limit` has passed, or when a window is asked to close (that close is
    /// delivered once the run has ended).
    WaitEnd waitForFinished(std::chrono::milliseconds limit = std::chrono::milliseconds::max());

signals:
    /// More output arrived.
    void outputGrew();
    void finished();

private:
    void readOutput();
    void passBound();
    void processEnded(int exitCode, QProcess::ExitStatus status);
    void failToStart(const QString &reason);
    void finish(RunEnd end);
    void closePipe();
    /// The errno that the child's exec sent back; 0 when it ran.
    int execError() const;

    QProcess process_;
    int pipeRead_ = -1;
    int pipeWrite_ = -1;
    int statusRead_ = -1;
    int statusWrite_ = -1;
    std::unique_ptr<platform::PreparedExec> exec_;
    std::unique_ptr<QSocketNotifier> notifier_;
    CapturedText text_;
    QByteArray buffer_;
    RunEnd end_ = RunEnd::Exited;
    qint64 received_ = 0; // bytes of output, up to one read past outputBound
    bool stopping_ = false;
    int exitCode_ = 0;
    QString startError_;
};

/// What runAndCapture gives.
struct Captured {
    QString output; ///< every line ending in CR LF; empty when the program could not start
    WaitEnd wait = WaitEnd::Finished;
};

/// Runs the program as CaptureRun does and waits for it as CaptureRun::waitForFinished does.
Captured runAndCapture(const QString &program, const QStringList &arguments,
                       std::chrono::milliseconds limit = std::chrono::milliseconds::max());

/// Starts the program detached and returns at once; nothing is left to reap. Throws Failure
/// "Failed to execute %s : %d", with the call as shownCommandLine writes it and the failed exec's
/// errno, when it cannot start.
void launch(const QString &program, const QStringList &arguments);

} // namespace tamso
