#include "process_runner.h"

#include "command_line.h"
#include "failure.h"
#include "input_pause.h"
#include "platform/program_start.h"
#include "platform/utf8_locale.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace tamso {

namespace {

// Read in big pieces: compiler output can be a hundred megabytes.
constexpr qsizetype readSize = 1 << 20;

// Qt's start error without the name of the call that failed ("execvp: Permission denied").
QString reasonOf(const QString &errorString) {
    const qsizetype colon = errorString.indexOf(QStringLiteral(": "));
    return colon > 0 && !errorString.left(colon).contains(u' ') ? errorString.mid(colon + 2)
                                                                : errorString;
}

// In the child, which after Qt's vfork still runs on Tamso's stack: an address sanitizer's
// poison of this frame would stay there for Tamso's own later frames.
[[noreturn]] __attribute__((no_sanitize("address"))) void
becomeProgram(const platform::PreparedExec &exec, int statusFd) {
    const int error = exec.exec();
    (void)!::write(statusFd, &error, sizeof error);
    ::_exit(127);
}

} // namespace

CaptureRun::CaptureRun(QObject *parent) : QObject(parent), buffer_(readSize, Qt::Uninitialized) {
    // The output goes to a pipe of Tamso's own, read in big pieces straight into the text.
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.setStandardInputFile(QProcess::nullDevice());
    // In the child: both streams into the pipe (bigger, so that the program writes on while
    // Tamso is busy), and a process group of its own, so that stopping reaches whatever the
    // program starts. The exec is Tamso's own: Qt names a failed one only in words, so its
    // errno goes back through the status pipe, which closes by itself when the exec succeeds.
    process_.setChildProcessModifier([this] {
        ::dup2(pipeWrite_, STDOUT_FILENO);
        ::dup2(pipeWrite_, STDERR_FILENO);
        ::fcntl(STDOUT_FILENO, F_SETPIPE_SZ, int(readSize));
        ::setpgid(0, 0);
        becomeProgram(*exec_, statusWrite_);
    });
    connect(&process_, &QProcess::finished, this, &CaptureRun::processEnded);
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            failToStart(reasonOf(process_.errorString()));
    });
}

CaptureRun::~CaptureRun() {
    process_.disconnect(this);
    if (process_.state() != QProcess::NotRunning)
        ::kill(-pid_t(process_.processId()), SIGKILL);
    closePipe();
    // QProcess's own destructor kills the program and reaps it.
}

void CaptureRun::start(const QString &program, const QStringList &arguments,
                       const QString &workingDirectory, const QStringList &variables) {
    text_.take();
    end_ = RunEnd::Running;
    exitCode_ = 0;
    startError_.clear();
    received_ = 0;
    stopping_ = false;
    if (program.isEmpty()) // Qt would not fork for it; exec's own answer to an empty path
        return failToStart(qt_error_string(ENOENT));
    int ends[2];
    int status[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return failToStart(qt_error_string(errno));
    pipeRead_ = ends[0];
    pipeWrite_ = ends[1];
    if (::pipe2(status, O_CLOEXEC) != 0)
        return failToStart(qt_error_string(errno));
    statusRead_ = status[0];
    statusWrite_ = status[1];
    ::fcntl(pipeRead_, F_SETFL, O_NONBLOCK);
    notifier_ = std::make_unique<QSocketNotifier>(pipeRead_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &CaptureRun::readOutput);
    // The output is read as UTF-8: under a locale that is not, the JDK's tools would turn every
    // other letter of a name or a message into "?".
    QProcessEnvironment environment =
        platform::withUtf8Locale(QProcessEnvironment::systemEnvironment());
    for (const QString &variable : variables)
        if (const qsizetype equals = variable.indexOf(u'='); equals > 0)
            environment.insert(variable.first(equals), variable.sliced(equals + 1));
    exec_ =
        std::make_unique<platform::PreparedExec>(program, arguments, environment.toStringList());
    process_.setWorkingDirectory(workingDirectory);
    process_.start(program, arguments, QIODevice::ReadOnly);
    // The program holds the write ends now: its end ends the streams.
    for (int *end : {&pipeWrite_, &statusWrite_})
        if (*end >= 0) {
            ::close(*end);
            *end = -1;
        }
}

void CaptureRun::stop() {
    if (!isRunning() || stopping_)
        return;
    stopping_ = true;
    if (process_.state() == QProcess::NotRunning)
        return;
    ::kill(-pid_t(process_.processId()), SIGKILL);
    process_.kill();
}

void CaptureRun::readOutput() {
    bool grew = false;
    ssize_t n = 0;
    while (pipeRead_ >= 0 && received_ <= outputBound &&
           ((n = ::read(pipeRead_, buffer_.data(), size_t(buffer_.size()))) > 0 ||
            (n < 0 && errno == EINTR))) {
        if (n <= 0)
            continue;
        text_.append(
            QByteArrayView(buffer_.constData(), std::min<qint64>(n, outputBound - received_)));
        received_ += n;
        grew = true;
        if (received_ > outputBound)
            passBound();
    }
    if (n == 0 && notifier_) // the end of the stream: nothing more will come
        notifier_->setEnabled(false);
    if (grew)
        emit outputGrew();
}

// Nothing more is read: the program is stopped, whatever it still writes goes nowhere.
void CaptureRun::passBound() {
    notifier_->setEnabled(false);
    stop();
}

void CaptureRun::closePipe() {
    notifier_.reset();
    for (int *end : {&pipeRead_, &pipeWrite_, &statusRead_, &statusWrite_})
        if (*end >= 0) {
            ::close(*end);
            *end = -1;
        }
}

// What the program wrote is in the pipe by now; anything a helper of its own writes later is not
// waited for.
void CaptureRun::processEnded(int exitCode, QProcess::ExitStatus status) {
    if (const int error = execError())
        return failToStart(qt_error_string(error));
    readOutput();
    closePipe();
    text_.finish();
    exitCode_ = exitCode;
    finish(received_ > outputBound         ? RunEnd::TooMuchOutput
           : stopping_                     ? RunEnd::Stopped
           : status == QProcess::CrashExit ? RunEnd::Crashed
                                           : RunEnd::Exited);
}

// Reported after start() has returned, as every other end is.
void CaptureRun::failToStart(const QString &reason) {
    closePipe();
    startError_ = reason;
    QMetaObject::invokeMethod(
        this, [this] { finish(RunEnd::FailedToStart); }, Qt::QueuedConnection);
}

int CaptureRun::execError() const {
    int error = 0;
    ssize_t n = 0;
    while (statusRead_ >= 0 && (n = ::read(statusRead_, &error, sizeof error)) < 0 &&
           errno == EINTR) {
    }
    return n == sizeof error ? error : 0;
}

void CaptureRun::finish(RunEnd end) {
    end_ = end;
    emit finished();
}

WaitEnd CaptureRun::waitForFinished(std::chrono::milliseconds limit) {
    if (!isRunning())
        return WaitEnd::Finished;
    QEventLoop loop;
    connect(this, &CaptureRun::finished, &loop, &QEventLoop::quit);
    bool limitPassed = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer); // a coarse one may end the wait 5 % early
    connect(&deadline, &QTimer::timeout, this, [this, &limitPassed] {
        limitPassed = isRunning();
        stop();
    });
    if (limit != std::chrono::milliseconds::max())
        deadline.start(limit);
    InputPause pause;
    connect(&pause, &InputPause::closeRequested, this, &CaptureRun::stop);
    loop.exec();
    const bool closed = pause.closeHeld();
    pause.release();
    return closed ? WaitEnd::WindowClosed : limitPassed ? WaitEnd::LimitPassed : WaitEnd::Finished;
}

Captured runAndCapture(const QString &program, const QStringList &arguments,
                       std::chrono::milliseconds limit) {
    CaptureRun run;
    run.start(program, arguments);
    const WaitEnd wait = run.waitForFinished(limit);
    return {run.end() == RunEnd::FailedToStart ? QString() : run.takeOutput(), wait};
}

void launch(const QString &program, const QStringList &arguments) {
    if (const int error = platform::startDetached(program, arguments))
        throw failedToExecute(shownCommandLine(program, arguments), error);
}

} // namespace tamso
