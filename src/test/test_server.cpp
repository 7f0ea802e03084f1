#include "test_server.h"

#include "jdk/class_path.h"
#include "platform/runtime_directory.h"
#include "platform/utf8_locale.h"
#include "process/field_list_frame.h"

#include <QFile>
#include <csignal>
#include <unistd.h>

namespace tamso {

namespace {

constexpr int startsBeforeGivingUp = 2;

// The runtime prints a note of these at its start, into the output of a console run.
bool environmentSetsOptions() {
    for (const char *name : {"JDK_JAVA_OPTIONS", "JAVA_TOOL_OPTIONS", "_JAVA_OPTIONS"})
        if (qEnvironmentVariableIsSet(name))
            return true;
    return false;
}

} // namespace

TestServer::TestServer(const QString &jar, std::chrono::milliseconds startLimit, QObject *parent)
    : QObject(parent), jar_(jar), startLimit_(startLimit),
      state_(jar.isEmpty() ? State::NoJar : State::NotRunning) {
    startTimer_.setSingleShot(true);
    connect(&startTimer_, &QTimer::timeout, this, [this] {
        if (state_ == State::Starting)
            fail();
    });
}

TestServer::~TestServer() { discardProcess(); }

void TestServer::prepare(const TestServerKey &key) {
    if (state_ == State::NoJar || environmentSetsOptions())
        return;
    const bool running =
        state_ == State::Starting || state_ == State::Ready || state_ == State::Running;
    if (key == key_ && (running || state_ == State::GaveUp))
        return;
    discardProcess();
    if (!(key == key_))
        failedStarts_ = 0;
    key_ = key;
    start();
}

void TestServer::prepareAhead(const TestServerKey &key) {
    if (state_ == State::NotRunning || state_ == State::GaveUp)
        prepare(key);
}

bool TestServer::takesRunsFor(const TestServerKey &key) const {
    return state_ == State::Ready && key == key_;
}

void TestServer::start() {
    reader_ = {};
    state_ = State::Starting;
    startTimer_.start(startLimit_);
    process_ = std::make_unique<QProcess>();
    process_->setProcessEnvironment(
        platform::withUtf8Locale(QProcessEnvironment::systemEnvironment()));
    process_->setWorkingDirectory(key_.packageRoot);
    process_->setStandardErrorFile(QProcess::nullDevice());
    // A group of its own: ending it ends the runtime below the subreaper, not Tamso.
    process_->setChildProcessModifier([] { ::setpgid(0, 0); });
    connect(process_.get(), &QProcess::readyReadStandardOutput, this, &TestServer::readAnswer);
    connect(process_.get(), &QProcess::finished, this, &TestServer::takeEnd);
    connect(process_.get(), &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            fail();
    });
    QStringList arguments{QStringLiteral("-cp"),
                          joinedClassPath({key_.junitJar, key_.watchJar, jar_}),
                          QStringLiteral("tamso.TestServer")};
    QString error;
    if (!key_.subreaper.isEmpty())
        endedFile_ = platform::createPrivateFile("test-server-", ".ended", {}, &error);
    if (endedFile_.isEmpty()) {
        process_->start(key_.runtime, arguments);
        return;
    }
    arguments.append(QStringLiteral("reaped"));
    process_->start(key_.subreaper, QStringList{endedFile_, key_.runtime} + arguments);
}

void TestServer::run(const QStringList &arguments) {
    if (state_ != State::Ready)
        return;
    state_ = State::Running;
    process_->write(fieldListFrame(arguments));
}

void TestServer::end() {
    discardProcess();
    if (state_ != State::GaveUp && state_ != State::NoJar)
        state_ = State::NotRunning;
}

qint64 TestServer::processId() const { return process_ ? process_->processId() : 0; }

void TestServer::readAnswer() {
    reader_.append(process_->readAllStandardOutput());
    while (process_ && !reader_.broken())
        if (const std::optional<AnswerFrame> frame = reader_.next())
            take(*frame);
        else
            break;
    if (process_ && reader_.broken())
        fail();
}

void TestServer::take(const AnswerFrame &frame) {
    using Kind = AnswerFrame::Kind;
    if (state_ == State::Starting && frame.kind == Kind::Hello &&
        frame.bytes == testServerGreeting) {
        state_ = State::Ready;
        failedStarts_ = 0;
        startTimer_.stop();
        emit ready();
    } else if (state_ == State::Running && frame.kind == Kind::Output) {
        emit output(frame.bytes);
    } else if (state_ == State::Running && frame.kind == Kind::End) {
        state_ = State::Ready;
        emit answered(frame.status);
    } else {
        fail();
    }
}

// A runner that retired right after an answer is replaced at once: nothing else runs now. One
// that ended while idle is started again by the next prepare.
void TestServer::takeEnd(int exitCode, QProcess::ExitStatus exitStatus) {
    readAnswer(); // everything it wrote before it ended is in the pipe by now
    if (!process_)
        return;
    if (state_ == State::Running) {
        QByteArray ended;
        QFile file(endedFile_);
        if (file.open(QIODevice::ReadOnly))
            ended = file.readAll();
        discardProcess();
        state_ = State::NotRunning;
        emit died(exitStatus == QProcess::CrashExit, exitCode, ended);
    } else if (state_ == State::Ready && exitStatus == QProcess::NormalExit &&
               exitCode == testServerRetireExit) {
        discardProcess();
        start();
    } else {
        fail();
    }
}

// The runner ended or cannot be trusted: it goes. A start that never got ready counts against
// its key; a run it was carrying out ends as one it died in.
void TestServer::fail() {
    const State was = state_;
    discardProcess();
    state_ = State::NotRunning;
    if (was == State::Starting && ++failedStarts_ >= startsBeforeGivingUp)
        state_ = State::GaveUp;
    if (was == State::Running)
        emit died(false, -1, {});
}

// Called from the process's own signals too: it is deleted once they have returned.
void TestServer::discardProcess() {
    startTimer_.stop();
    if (!endedFile_.isEmpty())
        QFile::remove(endedFile_);
    endedFile_.clear();
    if (!process_)
        return;
    process_->disconnect(this);
    if (process_->state() != QProcess::NotRunning)
        ::kill(-pid_t(process_->processId()), SIGKILL);
    process_->kill();
    process_->waitForFinished(1000);
    process_.release()->deleteLater();
}

} // namespace tamso
