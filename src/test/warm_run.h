// One test run in the warm test runner, ending as the console launcher's run would end, or handed
// back to the console launcher when the runner cannot carry it out.
#pragma once

#include "process/captured_text.h"
#include "process/process_runner.h"
#include "test_server.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace tamso {

class WarmRun final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WarmRun)
public:
    explicit WarmRun(QObject *parent = nullptr) : QObject(parent) {}

    /// The runner the runs go to; none: every run is declined.
    void setServer(TestServer *server);
    /// Starts a run with the java launcher's `arguments` of a console run, when the runner is
    /// ready for `key`; false when it is not, and a runner still starting is ended. `reportFile`
    /// is the watch's.
    bool start(const TestServerKey &key, const QStringList &arguments, const QString &reportFile);
    /// Ends the runner; `finished` follows with RunEnd::Stopped once the caller has returned.
    void stop();
    /// Gets the runner ready for the next run with `key`.
    void prepare(const TestServerKey &key);

    bool isRunning() const { return running_; }
    /// How the run ended, as a console run's RunEnd and exit status (a signal's number after
    /// Crashed).
    RunEnd end() const { return end_; }
    int exitCode() const { return exitCode_; }
    /// What the run printed so far, every finished line ending in CR LF.
    const QString &output() const { return text_.text(); }
    QString takeOutput() { return text_.take(); }

signals:
    void outputGrew();
    void finished();
    /// The runner could not carry out the run, or died in it for reasons of its own: the watch's
    /// report is emptied, and the run is the console launcher's to make.
    void declined();

private:
    void takePrinted(const QByteArray &bytes);
    void takeAnswer(int status);
    void takeDeath(bool crashed, int code, const QByteArray &ended);
    void finish(RunEnd end, int exitCode);
    void decline();

    QPointer<TestServer> server_;
    QString reportFile_;
    CapturedText text_;
    qint64 received_ = 0;
    bool running_ = false;
    RunEnd end_ = RunEnd::Exited;
    int exitCode_ = 0;
};

} // namespace tamso
