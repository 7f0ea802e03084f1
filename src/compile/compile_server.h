// The warm compile server: one JVM that keeps the JDK's compiler loaded, for one JDK and one root.
#pragma once

#include "compile_frames.h"

#include <QHash>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>
#include <chrono>
#include <memory>

namespace tamso {

/// The server's jar beside an installed program (programDirectory/../share/tamso/), else in the
/// build folder when the program is the one built there; empty when neither holds it.
QString compileServerJar(const QString &programDirectory);

/// The time bounds of a server.
struct CompileServerLimits {
    /// Far longer than a start takes on a busy machine; a runtime that hangs must not hold a
    /// compile.
    std::chrono::milliseconds start = std::chrono::seconds(10);
    /// A server without a compile for this long ends and gives its memory back.
    std::chrono::milliseconds idle = std::chrono::minutes(15);
};

/// One server process at a time, started with the JDK's own java in the project root and fed
/// compiles over its standard input; it ends when that input closes, so it never outlives Tamso.
class CompileServer final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CompileServer)
public:
    /// NotRunning: none runs (a new one may start); GaveUp: two starts in a row failed for this
    /// JDK and root, none will start again for them; Off: switched off; NoJar: Tamso has no
    /// server to start.
    enum class State { NotRunning, Starting, Ready, Compiling, GaveUp, Off, NoJar };

    /// `jar`: the server's jar; empty: there is none.
    explicit CompileServer(const QString &jar, CompileServerLimits limits = {},
                           QObject *parent = nullptr);
    ~CompileServer() override;

    /// Switches the server on or off; off ends a running one.
    void setEnabled(bool enabled);
    /// Starts a server for `compiler` (a JDK's javac; the server runs the java beside it) in
    /// `root`, in the background, unless one runs or starts for these two; one for another JDK
    /// or root ends first. The two are taken as their links lead now. Nothing after two failed
    /// starts for them, or while off. Before it is ready, the server compiles sources of its own
    /// against `classPath`, the one the compiles will use (":"-separated, "dir/*" allowed), in a
    /// scratch folder below the temporary folder that it removes again.
    void prepare(const QString &compiler, const QString &root, const QString &classPath = {});
    /// A server for `compiler` in `root`, as their links lead now, is ready and idle, or
    /// starting.
    bool takesCompilesFor(const QString &compiler, const QString &root) const;
    /// Sends a compile with `arguments`, once the server is ready; `output`, then `answered` or
    /// `broke` follow. A server that is not ready within the start limit has failed. A server
    /// that broke, or answered with a status from firstTroubleStatus on, is replaced by a new one.
    void compile(const QStringList &arguments);
    /// Ends the server at once; a compile it was running or was to run gets `broke`.
    void end();
    /// Starts the server again in the background when the last one ended for want of compiles.
    void wakeAfterIdle();

    State state() const { return state_; }
    /// Which way compiles run, for Environment information: "Compiles: ...".
    QString wayText() const;
    /// The lines "Picked up NAME: VALUE" that javac's runtime prints first when JAVA_TOOL_OPTIONS
    /// or _JAVA_OPTIONS is set; the server's own went to its standard error.
    QByteArray launcherLines() const;
    /// The running server's process id; 0 when none runs.
    qint64 processId() const;

signals:
    /// The server said it is ready.
    void ready();
    /// Output of the running compile.
    void output(const QByteArray &bytes);
    /// The running compile ended with the compiler's exit status.
    void answered(int status);
    /// The server ended, or said what is no answer, during a compile.
    void broke();

private:
    bool isRunning() const;
    void start();
    void readAnswer();
    void take(const CompileFrame &frame);
    void takeEnd(int exitCode, QProcess::ExitStatus exitStatus);
    void fail();
    void discardProcess();

    QString jar_;
    CompileServerLimits limits_;
    QString compiler_;
    QString root_;
    QString classPath_;
    QString key_; // the resolved paths of root_ and of the JDK's tools; empty: they do not resolve
    std::unique_ptr<QProcess> process_;
    CompileFrameReader reader_;
    QByteArray waiting_; // the request of a compile sent while the server starts
    QTimer startLimit_;
    State state_;
    QHash<QString, int> failedStarts_; // by key
    bool endedIdle_ = false;
};

} // namespace tamso
