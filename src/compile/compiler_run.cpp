#include "compiler_run.h"

#include "compile_server.h"
#include "process/command_line.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>

namespace tamso {

namespace {

// -J options are the launcher's: only javac can follow them.
bool needsLauncher(const QStringList &arguments) {
    for (const QString &argument : arguments)
        if (argument.startsWith(QStringLiteral("-J")))
            return true;
    return false;
}

// javac's runtime reads these from its working directory, or warns of them on its standard error;
// the server's runtime started elsewhere, or earlier, and its standard error goes nowhere.
bool holdsRuntimeFiles(const QString &directory) {
    for (const char *name : {"/.hotspotrc", "/.hotspot_compiler"}) {
        const QFileInfo file(directory + QLatin1String(name));
        if (file.exists() || file.isSymLink())
            return true;
    }
    return false;
}

bool isClassPathOption(const QString &argument) {
    return argument == u"-classpath" || argument == u"-cp" || argument == u"--class-path";
}

// Without a class path javac takes $CLASSPATH, else "."; the compiler's API would take the
// server's own.
QStringList withClassPath(QStringList arguments) {
    for (const QString &argument : arguments)
        if (isClassPathOption(argument) || argument.startsWith(QStringLiteral("--class-path=")))
            return arguments;
    const QString classPath = qEnvironmentVariableIsSet("CLASSPATH")
                                  ? qEnvironmentVariable("CLASSPATH")
                                  : QStringLiteral(".");
    return QStringList{QStringLiteral("-classpath"), classPath} + arguments;
}

// The class path a compile names (the last one counts), for a server's warm-up.
QString classPathOf(const QStringList &arguments) {
    QString classPath;
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i)
        if (isClassPathOption(arguments[i]))
            classPath = arguments[++i];
    return classPath;
}

} // namespace

CompilerRun::CompilerRun(QObject *parent) : QObject(parent) {
    connect(&javac_, &CaptureRun::outputGrew, this, &CompilerRun::outputGrew);
    connect(&javac_, &CaptureRun::finished, this, &CompilerRun::finished);
}

void CompilerRun::setServer(CompileServer *server) {
    if (server_)
        server_->disconnect(this);
    server_ = server;
    if (!server)
        return;
    connect(server, &CompileServer::output, this, &CompilerRun::takeServerOutput);
    connect(server, &CompileServer::answered, this, &CompilerRun::takeAnswer);
    connect(server, &CompileServer::broke, this, &CompilerRun::takeBreak);
}

void CompilerRun::start(const QString &compiler, const QStringList &arguments,
                        const QString &workingDirectory) {
    compiler_ = resolveExecutable(compiler).isEmpty() ? QString() : compiler;
    program_ = compiler;
    arguments_ = arguments;
    workingDirectory_ = workingDirectory;
    if (!server_ || needsLauncher(arguments) || holdsRuntimeFiles(workingDirectory))
        return runJavac();
    if (!server_->takesCompilesFor(compiler_, workingDirectory)) {
        runJavac();
        // The server for this compiler and root starts meanwhile.
        if (!compiler_.isEmpty())
            server_->prepare(compiler_, workingDirectory, classPathOf(withClassPath(arguments)));
        return;
    }
    way_ = Way::Server;
    end_ = RunEnd::Running;
    exitCode_ = 0;
    received_ = 0;
    text_.take();
    text_.append(server_->launcherLines());
    server_->compile(withClassPath(arguments));
}

void CompilerRun::runJavac() {
    way_ = Way::Javac;
    javac_.start(program_, arguments_, workingDirectory_);
}

// Finished first: the server's end must not count as a break of this compile.
void CompilerRun::stop() {
    if (way_ == Way::Javac)
        return javac_.stop();
    if (end_ != RunEnd::Running)
        return;
    finish(RunEnd::Stopped);
    server_->end();
}

void CompilerRun::waitForFinished() {
    if (way_ == Way::Javac) {
        javac_.waitForFinished();
        return;
    }
    if (!isRunning())
        return;
    QEventLoop loop;
    connect(this, &CompilerRun::finished, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (isRunning()) // a fall-back to javac in the meantime
        javac_.waitForFinished();
}

void CompilerRun::takeServerOutput(const QByteArray &bytes) {
    if (way_ != Way::Server || end_ != RunEnd::Running)
        return;
    const qint64 room = outputBound - received_;
    text_.append(QByteArrayView(bytes).first(std::min<qint64>(room, bytes.size())));
    received_ += bytes.size();
    if (received_ > outputBound) {
        finish(RunEnd::TooMuchOutput);
        return server_->end();
    }
    emit outputGrew();
}

void CompilerRun::takeAnswer(int status) {
    if (way_ != Way::Server || end_ != RunEnd::Running)
        return;
    // The server is being replaced; what it printed is not the compile's text.
    if (status >= firstTroubleStatus) {
        if (received_ > 0)
            emit outputRestarted();
        return runJavac();
    }
    exitCode_ = status;
    finish(RunEnd::Exited);
}

void CompilerRun::takeBreak() {
    if (way_ != Way::Server || end_ != RunEnd::Running)
        return;
    if (received_ == 0)
        return runJavac();
    text_.finish();
    text_.append(QCoreApplication::translate("Compilation", "The Java compiler ended unexpectedly.")
                     .toUtf8());
    finish(RunEnd::Crashed);
}

// Reported after the call that ended the compile has returned, as CaptureRun reports.
void CompilerRun::finish(RunEnd end) {
    if (end != RunEnd::Crashed)
        text_.finish();
    end_ = end;
    QMetaObject::invokeMethod(this, &CompilerRun::finished, Qt::QueuedConnection);
}

} // namespace tamso
