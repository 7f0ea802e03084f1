// One debug run: the debugger helper, the program in a terminal, and what they say.
#pragma once

#include "breakpoints.h"
#include "debug_frames.h"
#include "debug_state.h"
#include "jdk/class_path.h"
#include "spare_debug_helper.h"
#include "workspace/prompter.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class QProcess;

namespace tamso {

/// What a debug run starts: as a run's request.
struct DebugRequest {
    QString classFile;                 ///< the selected class file
    QString commandLineArgs;           ///< the run's arguments (`//?` asks)
    QString jdkPath;                   ///< the selected JDK
    ClassPathSources classPathSources; ///< as a run's
    QString helperJar{}; ///< tamso-debugger.jar; empty: debuggerJar() of the program's folder
    SpareDebugHelper *spare = nullptr; ///< a helper started ahead, taken when it fits
};

/// One debug run, from the helper's start to the program's end.
class DebugSession : public QObject {
    Q_OBJECT
public:
    /// A session that sets and clears `breakpoints`, which outlive it.
    explicit DebugSession(Breakpoints &breakpoints, QObject *parent = nullptr);
    /// Ends the helper and the program when they still run.
    ~DebugSession() override;

    /// Starts the helper and then the class in a terminal; false after the box (no class, a JDK
    /// older than 9, no helper jar, no terminal...), through `prompter` as runSelectedClass does.
    bool start(const DebugRequest &request, Prompter &prompter);
    /// The launched class, dotted, for titles.
    QString className() const;
    /// Started and not ended.
    bool isActive() const;
    /// Sets or clears a breakpoint: updates Breakpoints and tells the helper.
    void toggleBreakpoint(const QString &sourceFile, int line);
    /// Lets the program run on.
    void resume();
    /// Steps over the current line of the stopped thread.
    void stepOver();
    /// Steps into a call of the student's code on the current line of the stopped thread.
    void stepInto();
    /// Runs the stopped thread until its current method returns.
    void stepOut();
    /// Ends the program and the helper.
    void stop();
    /// Asks for another thread's stack: framesArrived.
    void requestFrames(qint64 threadId);
    /// Asks for a frame's variables: variablesArrived.
    void requestVariables(qint64 threadId, int frameIndex);
    /// Asks for an array's elements or an object's fields: childrenArrived.
    void requestChildren(qint64 objectId, int from, int count);
    /// Asks for the program's threads: threadsArrived.
    void requestThreads();

signals:
    /// The program runs again.
    void running();
    /// The program stopped.
    void stopped(const tamso::DebugStop &stop);
    /// A thread's stack, newest first.
    void framesArrived(qint64 threadId, const QList<tamso::DebugFrame> &frames);
    /// A frame's locals and arguments, then `this`.
    void variablesArrived(qint64 threadId, int frameIndex, const QList<tamso::DebugVariable> &rows);
    /// An array's elements or an object's fields, from `from` on.
    void childrenArrived(qint64 objectId, int from, const QList<tamso::DebugVariable> &rows);
    /// The program's threads, in the VM's order.
    void threadsArrived(const QList<tamso::DebugThread> &threads);
    /// A breakpoint was placed on another line; `to` 0: no code from `from` on.
    void breakpointMoved(const QString &sourceFile, int from, int to);
    /// The program ended; `exitCode` -1 when it is not known.
    void ended(int exitCode);
    /// The helper died or spoke garbage; the session is over.
    void failed(const QString &message);
    /// The helper's own text of something that went wrong (English); the session goes on.
    void problemReported(const QString &text);

private:
    enum class Phase { Idle, Greeting, Debugging, Ending, Over };

    bool startHelper(const QString &runtime, const QString &jar, SpareDebugHelper *spare);
    void readHelper();
    bool take(const QStringList &fields);
    bool takeBreakpoint(const QStringList &fields);
    void helperFinished();
    void fail(const QString &message);
    void programEnded();
    void readExitStatus();
    void finish(int exitCode);
    void endHelper();
    void send(const QStringList &fields);
    void sendStep(const QString &step);
    QString sourcePathOf(const QString &file);
    QString fileOf(const QString &sourcePath);
    void linkSources(QList<DebugFrame> &frames);

    Breakpoints &breakpoints_;
    std::unique_ptr<QProcess> helper_;
    DebugFrameReader reader_;
    Phase phase_ = Phase::Idle;
    QString problem_; // what went wrong before the program started
    int port_ = 0;
    QString className_;
    QString packageRoot_;
    QString exitFile_;
    QHash<QString, QString> files_; // source paths and the files they stand for
    qint64 stoppedThread_ = 0;
    bool stopping_ = false;
    QTimer exitWait_;
    int exitChecks_ = 0;
    QTimer helperEndWait_;
};

} // namespace tamso
