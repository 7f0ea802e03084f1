// The warm test runner: one JVM that keeps JUnit loaded, for one runtime, package root and JUnit.
#pragma once

#include "process/answer_frames.h"

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>
#include <chrono>
#include <memory>

namespace tamso {

/// What a ready runner says first.
inline constexpr QByteArrayView testServerGreeting = "tamso-test-server 1";

/// The status of an answer to a request the runner cannot carry out: the console launcher gets it.
inline constexpr int testServerCannot = -1;

/// The runner's exit status right after an answer when it cannot be trusted with another run.
inline constexpr int testServerRetireExit = 11;

/// What a runner is started for: the runs it takes have the same.
struct TestServerKey {
    QString runtime;     // the JDK's java
    QString packageRoot; // the working directory of the runs
    QString junitJar;
    QString watchJar;
    QString subreaper; // empty: the runner runs without one, and ends no process of the tests
    bool operator==(const TestServerKey &) const = default;
};

/// One runner process at a time, fed runs over its standard input; it ends when that input
/// closes, so it never outlives Tamso. After a run that left it untrusted, or after it died, none
/// runs until the next prepare.
class TestServer final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TestServer)
public:
    /// NotRunning: none runs (a new one may start); GaveUp: two starts in a row failed for this
    /// key; NoJar: Tamso has no runner to start.
    enum class State { NotRunning, Starting, Ready, Running, GaveUp, NoJar };

    /// `jar`: the runner's jar; empty: there is none. A runner not ready within `startLimit`
    /// has failed to start.
    explicit TestServer(const QString &jar,
                        std::chrono::milliseconds startLimit = std::chrono::seconds(30),
                        QObject *parent = nullptr);
    ~TestServer() override;

    /// Starts a runner for `key` in the background unless one runs or starts for it; one for
    /// another key ends first. Nothing after two failed starts for it, nor while the environment
    /// gives the runtime options of its own (the runtime's note of them would be missing).
    void prepare(const TestServerKey &key);
    /// Starts a runner for `key` as prepare does, unless one runs or starts for whatever key: a
    /// runner for another package root stays until a run asks for another.
    void prepareAhead(const TestServerKey &key);
    /// A runner for `key` is ready and idle.
    bool takesRunsFor(const TestServerKey &key) const;
    /// Sends a run with the java launcher's `arguments` of a console run to the ready runner;
    /// `output`, then `answered` or `died` follow.
    void run(const QStringList &arguments);
    /// Ends the runner at once, without a signal.
    void end();

    State state() const { return state_; }
    /// The running runner's process id; 0 when none runs.
    qint64 processId() const;

signals:
    void ready();
    /// Output of the running run.
    void output(const QByteArray &bytes);
    /// The run ended with the launcher's exit status; testServerCannot: the runner could not
    /// carry it out.
    void answered(int status);
    /// The runner ended during the run, by a signal (`crashed`, its number in `code`) or with
    /// exit status `code`; `ended` holds what its subreaper wrote when it ended the processes
    /// left behind. Also when it said what is no answer: then `code` is -1.
    void died(bool crashed, int code, const QByteArray &ended);

private:
    void start();
    void readAnswer();
    void take(const AnswerFrame &frame);
    void takeEnd(int exitCode, QProcess::ExitStatus exitStatus);
    void fail();
    void discardProcess();

    QString jar_;
    std::chrono::milliseconds startLimit_;
    TestServerKey key_;
    std::unique_ptr<QProcess> process_;
    QString endedFile_; // the subreaper's report, for the processes a dying runner left
    AnswerFrameReader reader_;
    QTimer startTimer_;
    State state_;
    int failedStarts_ = 0; // in a row, for key_
};

} // namespace tamso
