#include "compile_server.h"

#include "build_settings.h"
#include "platform/utf8_locale.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <utility>

namespace tamso {

namespace {

QString runtimeBeside(const QString &compiler) {
    return QFileInfo(compiler).absolutePath() + QStringLiteral("/java");
}

// Cheap to hold while idle: one collector thread, the quick JIT tier only, and a small heap given
// back after each compile. Without -Xms the heap never shrinks below a 64th of the machine's
// memory: measured with bench_compile, the idle server then holds 120 MB instead of 85-90 MB.
// The heap's bound is the runtime's own, as javac's is: whatever javac compiles fits, and the heap
// a large compile took goes back at once after it, not in steps over several collections.
const QStringList runtimeOptions{
    QStringLiteral("-XX:+UseSerialGC"),
    QStringLiteral("-XX:TieredStopAtLevel=1"),
    QStringLiteral("-Xms8m"),
    QStringLiteral("-XX:MaxHeapFreeRatio=20"),
    QStringLiteral("-XX:MinHeapFreeRatio=10"),
    QStringLiteral("-XX:-ShrinkHeapInSteps"),
};

constexpr int startsBeforeGivingUp = 2;

// The warm-up's scratch folder goes where the user's temporary files go. Qt resolves a relative
// TMPDIR against the current directory, the root at a compile: the runtime's own folder then.
QString scratchParent() {
    const QString variable = qEnvironmentVariable("TMPDIR");
    return variable.isEmpty() || QDir::isAbsolutePath(variable) ? QDir::tempPath() : QString();
}

// A link retargeted between two compiles gives another key: the server's compiler and working
// directory are those the links led to when it started.
QString serverKey(const QString &compiler, const QString &root) {
    const QStringList paths{QFileInfo(root).canonicalFilePath(),
                            QFileInfo(compiler).canonicalFilePath(),
                            QFileInfo(runtimeBeside(compiler)).canonicalFilePath()};
    return paths.contains(QString()) ? QString() : paths.join(QChar(0));
}

} // namespace

QString compileServerJar(const QString &programDirectory) {
    const QString installed = QDir::cleanPath(
        programDirectory + QStringLiteral("/../share/tamso/") + compileServerJarName());
    if (QFileInfo(installed).isFile())
        return installed;
    const QString built = buildDirectory() + u'/' + compileServerJarName();
    const bool inBuildTree = QFileInfo(programDirectory).canonicalFilePath() ==
                             QFileInfo(buildDirectory()).canonicalFilePath();
    return inBuildTree && QFileInfo(built).isFile() ? built : QString();
}

CompileServer::CompileServer(const QString &jar, CompileServerLimits limits, QObject *parent)
    : QObject(parent), jar_(jar), limits_(limits),
      state_(jar.isEmpty() ? State::NoJar : State::NotRunning) {
    startLimit_.setSingleShot(true);
    connect(&startLimit_, &QTimer::timeout, this, [this] {
        if (state_ == State::Starting)
            fail();
    });
}

CompileServer::~CompileServer() {
    if (!process_)
        return;
    process_->disconnect(this);
    process_->kill();
    process_->waitForFinished(1000);
}

void CompileServer::setEnabled(bool enabled) {
    if (state_ == State::NoJar)
        return;
    if (!enabled) {
        end();
        state_ = State::Off;
    } else if (state_ == State::Off) {
        state_ = State::NotRunning;
    }
}

void CompileServer::prepare(const QString &compiler, const QString &root,
                            const QString &classPath) {
    if (state_ == State::Off || state_ == State::NoJar)
        return;
    const QString key = serverKey(compiler, root);
    if (isRunning() && key == key_)
        return;
    end();
    compiler_ = compiler;
    root_ = root;
    classPath_ = classPath;
    key_ = key;
    state_ = failedStarts_.value(key) >= startsBeforeGivingUp ? State::GaveUp : State::NotRunning;
    if (state_ == State::NotRunning && !key.isEmpty())
        start();
}

bool CompileServer::isRunning() const {
    return state_ == State::Starting || state_ == State::Ready || state_ == State::Compiling;
}

void CompileServer::start() {
    reader_ = {};
    endedIdle_ = false;
    state_ = State::Starting;
    startLimit_.start(limits_.start);
    process_ = std::make_unique<QProcess>();
    // The compiles' environment is javac's, the locale rule included. JDK_JAVA_OPTIONS is read by
    // the java launcher alone, never by javac's.
    QProcessEnvironment environment =
        platform::withUtf8Locale(QProcessEnvironment::systemEnvironment());
    environment.remove(QStringLiteral("JDK_JAVA_OPTIONS"));
    // The warm-up's paths are the student's: the environment is the owner's alone to read, a
    // command line anyone's.
    environment.insert(QStringLiteral("TAMSO_WARM_UP_CLASS_PATH"), classPath_);
    environment.insert(QStringLiteral("TAMSO_WARM_UP_SCRATCH"), scratchParent());
    process_->setProcessEnvironment(environment);
    process_->setWorkingDirectory(key_.section(QChar(0), 0, 0));
    // The runtime's own messages ("Picked up ...") stay out of the answers; Qt's pipes are
    // close-on-exec, so no program Tamso starts later holds the server's input open.
    process_->setStandardErrorFile(QProcess::nullDevice());
    connect(process_.get(), &QProcess::readyReadStandardOutput, this, &CompileServer::readAnswer);
    connect(process_.get(), &QProcess::finished, this, &CompileServer::takeEnd);
    connect(process_.get(), &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            fail();
    });
    process_->start(runtimeBeside(key_.section(QChar(0), 1, 1)),
                    runtimeOptions + QStringList{QStringLiteral("-classpath"), jar_,
                                                 QStringLiteral("CompileServer"),
                                                 QString::number(limits_.idle.count())});
}

bool CompileServer::takesCompilesFor(const QString &compiler, const QString &root) const {
    return (state_ == State::Ready || (state_ == State::Starting && waiting_.isEmpty())) &&
           serverKey(compiler, root) == key_;
}

void CompileServer::compile(const QStringList &arguments) {
    if (state_ == State::Starting) {
        waiting_ = compileRequest(arguments);
    } else if (state_ == State::Ready) {
        state_ = State::Compiling;
        process_->write(compileRequest(arguments));
    }
}

void CompileServer::end() {
    const bool compiling = state_ == State::Compiling || !waiting_.isEmpty();
    discardProcess();
    endedIdle_ = false;
    if (isRunning())
        state_ = State::NotRunning;
    if (compiling)
        emit broke();
}

void CompileServer::wakeAfterIdle() {
    if (endedIdle_ && state_ == State::NotRunning)
        prepare(compiler_, root_, classPath_);
}

QByteArray CompileServer::launcherLines() const {
    QByteArray lines;
    for (const char *name : {"JAVA_TOOL_OPTIONS", "_JAVA_OPTIONS"})
        if (qEnvironmentVariableIsSet(name))
            lines += QByteArray("Picked up ") + name + ": " + qgetenv(name) + '\n';
    return lines;
}

QString CompileServer::wayText() const {
    switch (state_) {
    case State::Ready:
    case State::Compiling:
        return QCoreApplication::translate("CompileServer",
                                           "Compiles: in Tamso's compile server, run by %1")
            .arg(process_->program());
    case State::Starting:
        return QCoreApplication::translate("CompileServer",
                                           "Compiles: in Tamso's compile server, starting with %1")
            .arg(process_->program());
    case State::NotRunning:
        return QCoreApplication::translate(
            "CompileServer", "Compiles: with javac until Tamso's compile server has started");
    case State::GaveUp:
        return QCoreApplication::translate(
            "CompileServer", "Compiles: with javac; Tamso's compile server could not be started");
    case State::Off:
        return QCoreApplication::translate(
            "CompileServer",
            "Compiles: with javac; the compile server is off ([linux_only] compile_server=false)");
    case State::NoJar:
        break;
    }
    return QCoreApplication::translate(
        "CompileServer", "Compiles: with javac; Tamso's compile server is not installed");
}

qint64 CompileServer::processId() const { return process_ ? process_->processId() : 0; }

void CompileServer::readAnswer() {
    reader_.append(process_->readAllStandardOutput());
    while (process_ && !reader_.broken())
        if (const std::optional<CompileFrame> frame = reader_.next())
            take(*frame);
        else
            break;
    if (process_ && reader_.broken())
        fail();
}

void CompileServer::take(const CompileFrame &frame) {
    using Kind = CompileFrame::Kind;
    if (state_ == State::Starting && frame.kind == Kind::Hello &&
        frame.bytes == compileServerGreeting) {
        state_ = State::Ready;
        failedStarts_.remove(key_);
        startLimit_.stop();
        emit ready();
        if (!waiting_.isEmpty()) {
            state_ = State::Compiling;
            process_->write(std::exchange(waiting_, {}));
        }
    } else if (state_ == State::Compiling && frame.kind == Kind::Output) {
        emit output(frame.bytes);
    } else if (state_ == State::Compiling && frame.kind == Kind::End) {
        state_ = State::Ready;
        if (frame.status >= firstTroubleStatus) {
            discardProcess();
            start();
        }
        emit answered(frame.status);
    } else {
        fail();
    }
}

// An idle server that ended for want of compiles waits for wakeAfterIdle; one that ended as it
// said it would after an answer is replaced at once.
void CompileServer::takeEnd(int exitCode, QProcess::ExitStatus exitStatus) {
    const bool said = state_ == State::Ready && exitStatus == QProcess::NormalExit;
    if (said && exitCode == compileServerIdleExit) {
        discardProcess();
        state_ = State::NotRunning;
        endedIdle_ = true;
    } else if (said && exitCode == compileServerRetireExit) {
        discardProcess();
        start();
    } else {
        fail();
    }
}

// The server ended or cannot be trusted: it goes. A start that never got ready counts against
// its JDK and root; one that broke during a compile is replaced for the next compile.
void CompileServer::fail() {
    const State was = state_;
    const bool compiling = was == State::Compiling || !waiting_.isEmpty();
    discardProcess();
    state_ = State::NotRunning;
    if (was == State::Starting && ++failedStarts_[key_] >= startsBeforeGivingUp)
        state_ = State::GaveUp;
    else if (was == State::Compiling)
        start();
    if (compiling)
        emit broke();
}

// Called from the process's own signals too: it is deleted once they have returned.
void CompileServer::discardProcess() {
    waiting_.clear();
    startLimit_.stop();
    if (!process_)
        return;
    process_->disconnect(this);
    process_->kill();
    process_->waitForFinished(1000);
    process_.release()->deleteLater();
}

} // namespace tamso
