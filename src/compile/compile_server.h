// The warm compile server: one JVM that keeps the JDK's compiler loaded, for one JDK and one root.
#pragma once

#include "compile_frames.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>
#include <memory>

namespace tamso {

/// The server's jar beside an installed program (programDirectory/../share/tamso/), else in the
/// build folder when the program is the one built there; empty when neither holds it.
QString compileServerJar(const QString &programDirectory);

/// One server process at a time, started with the JDK's own java in the project root and fed
/// compiles over its standard input; it ends when that input closes, so it never outlives Tamso.
class CompileServer final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CompileServer)
public:
    /// NotRunning: none runs (a new one may start); GaveUp: two starts in a row failed, none will
    /// start again; Off: switched off; NoJar: Tamso has no server to start.
    enum class State { NotRunning, Starting, Ready, Compiling, GaveUp, Off, NoJar };

    /// `jar`: the server's jar; empty: there is none.
    explicit CompileServer(const QString &jar, QObject *parent = nullptr);
    ~CompileServer() override;

    /// Switches the server on or off; off ends a running one.
    void setEnabled(bool enabled);
    /// Starts a server for `compiler` (a JDK's javac; the server runs the java beside it) in
    /// `root`, in the background, unless one runs or starts for these two; one for another JDK
    /// or root ends first. Nothing once given up, or while off.
    void prepare(const QString &compiler, const QString &root);
    /// A server for `compiler` in `root` is ready and idle, or starting.
    bool takesCompilesFor(const QString &compiler, const QString &root) const;
    /// Sends a compile with `arguments`, once the server is ready; `output`, then `answered` or
    /// `broke` follow. A server that is not ready within 10 s of its start has failed.
    void compile(const QStringList &arguments);
    /// Ends the server at once; nothing is emitted for a compile it was running.
    void end();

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
    void readAnswer();
    void take(const CompileFrame &frame);
    void fail();
    void discardProcess();

    QString jar_;
    QString compiler_;
    QString root_;
    std::unique_ptr<QProcess> process_;
    CompileFrameReader reader_;
    QByteArray waiting_; // the request of a compile sent while the server starts
    QTimer startLimit_;
    State state_;
    int failedStarts_ = 0;
};

} // namespace tamso
