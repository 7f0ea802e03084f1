#include "warm_run.h"

#include "test_report.h"

#include <QFile>

namespace tamso {

void WarmRun::setServer(TestServer *server) {
    if (server_ == server)
        return;
    if (server_)
        server_->disconnect(this);
    server_ = server;
    if (!server)
        return;
    connect(server, &TestServer::output, this, &WarmRun::takePrinted);
    connect(server, &TestServer::answered, this, &WarmRun::takeAnswer);
    connect(server, &TestServer::died, this, &WarmRun::takeDeath);
}

bool WarmRun::start(const TestServerKey &key, const QStringList &arguments,
                    const QString &reportFile) {
    if (running_ || !server_)
        return false;
    if (!server_->takesRunsFor(key)) {
        // A runner's warm-up would take the CPU from the console run: it starts anew after it.
        if (server_->state() == TestServer::State::Starting)
            server_->end();
        return false;
    }
    reportFile_ = reportFile;
    text_.take();
    received_ = 0;
    running_ = true;
    end_ = RunEnd::Running;
    server_->run(arguments);
    return true;
}

void WarmRun::stop() {
    if (!running_)
        return;
    server_->end();
    // Reported once the caller (the window's stop) has returned, as a console run's end is.
    QMetaObject::invokeMethod(
        this, [this] { finish(RunEnd::Stopped, 0); }, Qt::QueuedConnection);
}

void WarmRun::prepare(const TestServerKey &key) {
    if (server_)
        server_->prepare(key);
}

void WarmRun::takePrinted(const QByteArray &bytes) {
    if (!running_)
        return;
    text_.append(QByteArrayView(bytes).first(
        std::min<qint64>(bytes.size(), std::max<qint64>(0, outputBound - received_))));
    received_ += bytes.size();
    if (received_ > outputBound) {
        server_->end();
        return finish(RunEnd::TooMuchOutput, 0);
    }
    emit outputGrew();
}

void WarmRun::takeAnswer(int status) {
    if (!running_)
        return;
    if (status == testServerCannot)
        return decline();
    finish(RunEnd::Exited, status);
}

// A test that called System.exit, or that the watch stopped by ending the JVM, ended the run as
// it ends a console run; any other death is the runner's own.
void WarmRun::takeDeath(bool crashed, int code, const QByteArray &ended) {
    if (!running_)
        return;
    QFile file(reportFile_);
    const bool read = code >= 0 && file.open(QIODevice::ReadWrite | QIODevice::Append);
    const TestReport watched = read ? readTestReport(file.readAll()) : TestReport{};
    if (!watched.exitedDuringRun && !watched.stuck)
        return decline();
    file.write(ended);
    file.close();
    finish(crashed ? RunEnd::Crashed : RunEnd::Exited, code);
}

void WarmRun::finish(RunEnd end, int exitCode) {
    if (!running_)
        return;
    running_ = false;
    end_ = end;
    exitCode_ = exitCode;
    text_.finish();
    emit finished();
}

// The watch's lines of the runner's try are not the console run's.
void WarmRun::decline() {
    running_ = false;
    QFile::resize(reportFile_, 0);
    text_.take();
    emit declined();
}

} // namespace tamso
