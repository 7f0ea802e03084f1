// One debug run: the debugger helper, the program in a terminal, and what they say.
#include "debug_session.h"

#include "debug_messages.h"
#include "debugger_jar.h"
#include "jdk/class_run_script.h"
#include "jdk/jdk_tools.h"
#include "jdk/source_link.h"
#include "process/terminal_run.h"
#include "workspace/missing_boxes.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace tamso {

namespace {

// A JVM's start on a busy machine: the helper says hello once it listens.
constexpr int helloWaitMs = 30000;
// The run script writes the status right after the program ends, which the helper saw first.
constexpr int exitCheckMs = 20;
// The first check comes at once and the others 20 ms apart, so the status is waited for about two
// seconds.
constexpr int exitChecks = 100;
// A helper whose input is closed ends the program and itself; past this it gets SIGKILL.
constexpr int helperEndMs = 2000;

constexpr int firstDebuggerFeature = 9; // com.sun.jdi as the module jdk.jdi

// With server=n the program's VM connects out to the port where the helper already listens, and
// suspend=y holds the program back until the debugger lets it run.
QString agentOption(int port) {
    return QStringLiteral(
               "-agentlib:jdwp=transport=dt_socket,server=n,suspend=y,address=127.0.0.1:%1")
        .arg(port);
}

void showProblem(Prompter &prompter, const QString &text) {
    prompter.message(BoxKind::Error, QCoreApplication::translate("DebugSession", "Debugger"), text,
                     BoxButtons::Ok);
}

QString diedText() {
    return QCoreApplication::translate("DebugSession", "The debugger's helper ended unexpectedly.");
}

QString garbageText() {
    return QCoreApplication::translate("DebugSession",
                                       "The debugger's helper sent something Tamso cannot read.");
}

// A number the helper writes within int: a line, an index, a count.
std::optional<int> intField(const QString &text, int least) {
    // The value is compared as 64 bits before the cast, so a number past int is refused, not
    // wrapped.
    const std::optional<qint64> n = debugNumber(text);
    if (!n || *n < least || *n > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*n);
}

} // namespace

DebugSession::DebugSession(Breakpoints &breakpoints, QObject *parent)
    : QObject(parent), breakpoints_(breakpoints) {
    // This timer repeats until finish() stops it, while the helper's timer fires once per closing
    // of the input.
    exitWait_.setInterval(exitCheckMs);
    connect(&exitWait_, &QTimer::timeout, this, &DebugSession::readExitStatus);
    helperEndWait_.setSingleShot(true);
    connect(&helperEndWait_, &QTimer::timeout, this, [this] {
        if (helper_)
            helper_->kill();
    });
}

// Its input closed, the helper ends the program under debug before it ends.
DebugSession::~DebugSession() {
    if (!helper_)
        return;
    // The signals are cut first, so that the helper ending during the waits below cannot call back
    // into an object being destroyed.
    helper_->disconnect(this);
    if (helper_->state() == QProcess::NotRunning)
        return;
    helper_->closeWriteChannel();
    // Each wait lasts up to two seconds, so destroying a session whose helper hangs can block for
    // about four.
    if (!helper_->waitForFinished(helperEndMs)) {
        helper_->kill();
        helper_->waitForFinished(helperEndMs);
    }
}

bool DebugSession::start(const DebugRequest &request, Prompter &prompter) {
    // A session serves one run: once startHelper() has left Idle, nothing sets it back. The
    // refusals before that point leave the phase Idle, so start() may be called again after them.
    if (phase_ != Phase::Idle)
        return false;
    if (request.classFile.isEmpty()) {
        showNoFileSelected(prompter, SelectionList::CompiledClasses);
        return false;
    }
    const QString runtime = runtimeFor(request.jdkPath);
    const int feature = runtimeFeature(runtime);
    // Version 8 is refused and 9 passes; a feature number of 0 or less does not stop the start.
    if (feature > 0 && feature < firstDebuggerFeature) {
        showProblem(prompter,
                    QCoreApplication::translate("DebugSession",
                                                "The debugger needs a JDK of version 9 or later."));
        return false;
    }
    const QString jar = request.helperJar.isEmpty()
                            ? debuggerJar(QCoreApplication::applicationDirPath())
                            : request.helperJar;
    if (!QFileInfo(jar).isFile()) {
        showProblem(prompter, QCoreApplication::translate(
                                  "DebugSession", "The debugger's helper, tamso-debugger.jar, is "
                                                  "missing. Install Tamso again."));
        return false;
    }
    // The script is made before the helper starts, so a refusal here leaves no process behind.
    std::optional<RunScript> script =
        classRunScript(request.classFile, request.commandLineArgs, request.jdkPath,
                       request.classPathSources, prompter);
    if (!script)
        return false;
    if (!startHelper(runtime, jar, request.spare)) {
        showProblem(prompter, problem_);
        return false;
    }
    className_ = script->className;
    // The root is made canonical because sourcePathOf() compares it with canonical file paths; a
    // symbolic link in just one of them would make a file look as if it lay outside.
    packageRoot_ = QFileInfo(script->classPathRoot).canonicalFilePath();
    // The option goes in behind the first word of the command, as java takes its options before
    // the class name. It needs port_, which is known once startHelper() has succeeded.
    script->command.insert(1, agentOption(port_));
    send({QStringLiteral("launch"), className_});
    // The launch and the breakpoints are sent before the terminal starts the program. Files
    // outside the package root have no path for the helper and are skipped.
    for (const QString &file : breakpoints_.files())
        if (const QString path = sourcePathOf(file); !path.isEmpty())
            for (const int line : breakpoints_.lines(file))
                send({QStringLiteral("breakpoint"), path, QString::number(line),
                      QStringLiteral("1")});
    QString scriptPath;
    try {
        scriptPath = runInTerminal(*script, prompter);
    } catch (...) {
        // Without a program the helper would wait for nothing, so it is ended before the exception
        // goes on to the caller.
        phase_ = Phase::Over;
        endHelper();
        throw;
    }
    if (scriptPath.isEmpty()) {
        phase_ = Phase::Over;
        endHelper();
        return false;
    }
    exitFile_ = scriptPath.chopped(3) + QStringLiteral(".exit"); // beside run-XXXXXX.sh
    phase_ = Phase::Debugging;
    // What came after the hello, or the helper's end meanwhile, once the caller has its session.
    QTimer::singleShot(0, this, [this] {
        // While the phase was Greeting, fail() and helperFinished() merely stored problem_. Now
        // that the phase is Debugging, fail() can end the helper and report it, and readHelper()
        // takes the frames held back behind the hello.
        if (!problem_.isEmpty())
            fail(problem_);
        else if (helper_)
            readHelper();
    });
    return true;
}

// Waits for the hello, which gives the port the program's agent connects to; a spare may have
// said it already.
bool DebugSession::startHelper(const QString &runtime, const QString &jar,
                               SpareDebugHelper *spare) {
    // A null result from the spare leads to a fresh process below.
    if (spare)
        helper_ = spare->take(runtime, jar);
    const bool fresh = !helper_;
    if (fresh) {
        helper_ = std::make_unique<QProcess>();
        helper_->setProcessChannelMode(QProcess::ForwardedErrorChannel); // its log
    }
    // The signals are connected before the process starts, so that a failure to start is caught as
    // well.
    connect(helper_.get(), &QProcess::readyReadStandardOutput, this, &DebugSession::readHelper);
    connect(helper_.get(), &QProcess::finished, this, &DebugSession::helperFinished);
    connect(helper_.get(), &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart && problem_.isEmpty())
            problem_ = QCoreApplication::translate("DebugSession",
                                                   "The debugger's helper could not be started: %1")
                           .arg(helper_->errorString());
    });
    // The phase must be set before any output is read, since readHelper() takes a hello in this
    // phase alone.
    phase_ = Phase::Greeting;
    // A spare is already running and may have written its hello before the connection above, in
    // which case no signal would announce it; hence the direct read.
    if (fresh)
        helper_->start(runtime, debuggerHelperArguments(jar, false));
    else
        readHelper();
    // One deadline covers both the start and the hello: if starting takes 4 seconds, 26 are left
    // for the hello.
    const QDeadlineTimer deadline(helloWaitMs);
    helper_->waitForStarted(int(deadline.remainingTime()));
    // The wait emits the process's signals itself, so readHelper() sets port_, or problem_ is
    // filled in, without the event loop. Either one ends the loop, as does the helper's end.
    while (port_ == 0 && problem_.isEmpty() && helper_->state() == QProcess::Running &&
           !deadline.hasExpired())
        helper_->waitForReadyRead(int(deadline.remainingTime()));
    // A port counts as success even when the helper ended right after its hello; start() then
    // reports the stored problem from its timer.
    if (port_ != 0)
        return true;
    if (problem_.isEmpty())
        problem_ = helper_->state() == QProcess::Running
                       ? QCoreApplication::translate("DebugSession",
                                                     "The debugger's helper did not answer.")
                       : diedText();
    // The signals are cut before the kill, so that this end is not taken for another failure.
    phase_ = Phase::Over;
    helper_->disconnect(this);
    helper_->kill();
    helper_->waitForFinished(helperEndMs);
    return false;
}

QString DebugSession::className() const { return className_; }

// Ending counts as active, since the exit status is still awaited and ended() has not been
// emitted.
bool DebugSession::isActive() const {
    return phase_ == Phase::Debugging || phase_ == Phase::Ending;
}

void DebugSession::toggleBreakpoint(const QString &sourceFile, int line) {
    // The model changes in every phase. Lines toggled before the run reach the helper through
    // start(), so they are not sent here.
    breakpoints_.toggle(sourceFile, line);
    if (phase_ != Phase::Debugging)
        return;
    if (const QString path = sourcePathOf(sourceFile); !path.isEmpty())
        send({QStringLiteral("breakpoint"), path, QString::number(line),
              breakpoints_.has(sourceFile, line) ? QStringLiteral("1") : QStringLiteral("0")});
}

void DebugSession::resume() { sendStep(QStringLiteral("continue")); }
void DebugSession::stepOver() { sendStep(QStringLiteral("step-over")); }
void DebugSession::stepInto() { sendStep(QStringLiteral("step-into")); }
void DebugSession::stepOut() { sendStep(QStringLiteral("step-out")); }

// One step or continue per stop: the next waits for the program to stop again.
void DebugSession::sendStep(const QString &step) {
    if (phase_ != Phase::Debugging || stoppedThread_ == 0)
        return;
    // A continue names no thread, while a step applies to the thread that stopped.
    if (step == QLatin1StringView("continue"))
        send({step});
    else
        send({step, QString::number(stoppedThread_)});
    // Zero stands for a running program, so further steps are dropped until the next `stopped`
    // message sets a thread.
    stoppedThread_ = 0;
}

// The helper ends the program; with its input closed as well it ends in any case.
void DebugSession::stop() {
    if (phase_ != Phase::Debugging)
        return;
    // Set before the helper can end, so that helperFinished() treats its end as the end of the
    // run, not as a failure.
    stopping_ = true;
    send({QStringLiteral("stop")});
    // Closing the input does not lose the message above: QProcess closes the channel after the
    // pending data is written.
    endHelper();
}

// This and the requests below return at once; the answers come later as signals from take().
// Outside the Debugging phase they are dropped without a signal.
void DebugSession::requestFrames(qint64 threadId) {
    if (phase_ == Phase::Debugging)
        send({QStringLiteral("frames"), QString::number(threadId)});
}

void DebugSession::requestVariables(qint64 threadId, int frameIndex) {
    if (phase_ == Phase::Debugging)
        send({QStringLiteral("variables"), QString::number(threadId), QString::number(frameIndex)});
}

void DebugSession::requestChildren(qint64 objectId, int from, int count) {
    if (phase_ == Phase::Debugging)
        send({QStringLiteral("children"), QString::number(objectId), QString::number(from),
              QString::number(count)});
}

void DebugSession::requestThreads() {
    if (phase_ == Phase::Debugging)
        send({QStringLiteral("threads")});
}

void DebugSession::send(const QStringList &fields) {
    // Messages to a helper that has ended are dropped; its end is reported by helperFinished().
    if (helper_ && helper_->state() == QProcess::Running)
        helper_->write(debugFrame(fields));
}

// Frames are taken while the program is debugged, and the hello before it starts; any left when
// the hello came wait for start() to end.
void DebugSession::readHelper() {
    // The bytes are always handed to the reader, even in a phase that takes no frames, so that
    // nothing is lost between the hello and Debugging.
    reader_.append(helper_->readAllStandardOutput());
    // The condition is tested again for each frame because take() can change it: a hello sets
    // port_, and `ended` leaves Debugging, so the frames behind them stay in the reader.
    while (phase_ == Phase::Debugging || (phase_ == Phase::Greeting && port_ == 0)) {
        const std::optional<QStringList> fields = reader_.next();
        if (!fields)
            break;
        if (!take(*fields)) {
            fail(garbageText());
            return;
        }
    }
    // The reader finds a broken stream after handing out the whole frames before it, so those have
    // been handled by now.
    if (reader_.broken())
        fail(garbageText());
}

// False for a message that is none of the protocol's.
bool DebugSession::take(const QStringList &fields) {
    // A frame from the reader has at least one field, so the name can be read without a size
    // check.
    const QString &name = fields[0];
    const qsizetype size = fields.size();
    if (phase_ == Phase::Greeting) {
        if (name != QLatin1StringView("hello") || size != 3 || fields[1] != debuggerGreeting)
            return false;
        // Port 0 is refused because a port_ of 0 means that no hello has come yet.
        const std::optional<int> port = intField(fields[2], 1);
        if (!port || *port > 65535)
            return false;
        port_ = *port;
        return true;
    }
    if (name == QLatin1StringView("attached"))
        return size == 1;
    // These are passed on as they come, and the session goes on.
    if ((name == QLatin1StringView("refused") || name == QLatin1StringView("error")) && size == 2) {
        emit problemReported(fields[1]);
        return true;
    }
    if (name == QLatin1StringView("running") && size == 1) {
        stoppedThread_ = 0;
        emit running();
        return true;
    }
    if (name == QLatin1StringView("stopped")) {
        std::optional<DebugStop> stop = debugStopFrom(fields);
        if (!stop)
            return false;
        // The source files are filled in and the thread is stored before the signal, so a receiver
        // can open the file or ask for a step right away.
        linkSources(stop->frames);
        stoppedThread_ = stop->threadId;
        emit stopped(*stop);
        return true;
    }
    if (name == QLatin1StringView("frames") && size >= 2) {
        const std::optional<qint64> thread = debugNumber(fields[1]);
        std::optional<QList<DebugFrame>> frames = debugFramesFrom(fields, 2);
        if (!thread || !frames)
            return false;
        linkSources(*frames);
        emit framesArrived(*thread, *frames);
        return true;
    }
    if ((name == QLatin1StringView("variables") || name == QLatin1StringView("children")) &&
        size >= 3) {
        // Both answers share one layout: two numbers, then rows of 5 fields from index 3, so 13
        // fields hold two rows.
        const std::optional<qint64> owner = debugNumber(fields[1]);
        const std::optional<int> at = intField(fields[2], 0);
        const std::optional<QList<DebugVariable>> rows = debugVariablesFrom(fields, 3);
        if (!owner || !at || !rows)
            return false;
        if (name == QLatin1StringView("variables"))
            emit variablesArrived(*owner, *at, *rows);
        else
            emit childrenArrived(*owner, *at, *rows);
        return true;
    }
    if (name == QLatin1StringView("threads")) {
        const std::optional<QList<DebugThread>> threads = debugThreadsFrom(fields, 1);
        if (threads)
            emit threadsArrived(*threads);
        return threads.has_value();
    }
    if (name == QLatin1StringView("breakpoint"))
        return takeBreakpoint(fields);
    if (name == QLatin1StringView("ended") && size == 1) {
        programEnded();
        return true;
    }
    return false;
}

// Where the helper placed a breakpoint; the helper is told the line the model keeps, so that
// both hold the same lines.
bool DebugSession::takeBreakpoint(const QStringList &fields) {
    // The size is tested before the fields are read. The asked line starts at 1, while the actual
    // one may be 0, which clears the breakpoint.
    const std::optional<int> line = fields.size() == 4 ? intField(fields[2], 1) : std::nullopt;
    const std::optional<int> actual = fields.size() == 4 ? intField(fields[3], 0) : std::nullopt;
    if (!line || !actual)
        return false;
    const QString file = fileOf(fields[1]);
    // The message is valid but changes nothing when the line was kept, the file is not known, or
    // the breakpoint has been cleared in the meantime.
    if (*actual == *line || file.isEmpty() || !breakpoints_.has(file, *line))
        return true;
    breakpoints_.move(file, *line, *actual);
    send({QStringLiteral("breakpoint"), fields[1], fields[2], QStringLiteral("0")});
    if (*actual > 0)
        send({QStringLiteral("breakpoint"), fields[1], fields[3], QStringLiteral("1")});
    emit breakpointMoved(file, *line, *actual);
    return true;
}

// What the helper's end means depends on the phase: a stored problem for startHelper(), the end of
// the run after stop(), or a failure in the middle of debugging. In Ending and Over it is expected
// and ignored.
void DebugSession::helperFinished() {
    if (phase_ == Phase::Greeting && problem_.isEmpty())
        problem_ = diedText();
    else if (phase_ == Phase::Debugging && stopping_)
        programEnded(); // stopped before the program connected, or killed at last
    else if (phase_ == Phase::Debugging)
        fail(diedText());
}

void DebugSession::fail(const QString &message) {
    // Before the run, the first problem is kept and no signal is sent, since start() shows it or
    // reports it later.
    if (phase_ == Phase::Greeting) {
        if (problem_.isEmpty())
            problem_ = message;
        return;
    }
    if (phase_ != Phase::Debugging)
        return;
    // The phase changes before the helper is ended, so that its end does not bring a second
    // report.
    phase_ = Phase::Over;
    endHelper();
    emit failed(message);
}

// The helper ends by itself now; its input stays open until the program's process is gone, as
// an input closed while the program's VM still shuts down would have the helper end it again.
void DebugSession::programEnded() {
    // Leaving Debugging here also keeps stop() and the requests from sending anything more.
    phase_ = Phase::Ending;
    exitChecks_ = 0;
    readExitStatus();
}

void DebugSession::readExitStatus() {
    QFile file(exitFile_);
    bool ok = false;
    // A file that is missing, or holds no number yet, leaves ok false and is checked again. A
    // content of "3" and a newline gives 3; after the last failed check the code is -1.
    const int code = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toInt(&ok) : 0;
    if (ok || ++exitChecks_ >= exitChecks)
        finish(ok ? code : -1);
    else if (!exitWait_.isActive())
        exitWait_.start();
}

void DebugSession::finish(int exitCode) {
    // The timer stops first, and the signal comes last, when the status file is removed and the
    // phase is Over.
    exitWait_.stop();
    QFile::remove(exitFile_);
    phase_ = Phase::Over;
    endHelper();
    emit ended(exitCode);
}

void DebugSession::endHelper() {
    if (!helper_ || helper_->state() == QProcess::NotRunning)
        return;
    helper_->closeWriteChannel();
    // A running countdown is left alone, so a second call, as from finish() after stop(), does not
    // give the helper more time.
    if (!helperEndWait_.isActive())
        helperEndWait_.start(helperEndMs);
}

// The breakpoint's file as the helper names it: its path below the package root.
QString DebugSession::sourcePathOf(const QString &file) {
    const QString canonical = QFileInfo(file).canonicalFilePath();
    // The canonical path is empty for a file that does not exist, which is then not sent to the
    // helper.
    if (canonical.isEmpty() || packageRoot_.isEmpty())
        return {};
    const QString path = QDir(packageRoot_).relativeFilePath(canonical);
    // With the root /p/src, /p/src/a/B.java becomes a/B.java, while /p/other/B.java becomes
    // ../other/B.java and is refused as outside the root.
    if (path.startsWith(QLatin1StringView("../")) || QDir::isAbsolutePath(path))
        return {};
    // The caller's own spelling is kept, as breakpoints_ is keyed by it; fileOf() later turns the
    // helper's path back into that same key.
    files_.insert(path, file);
    return path;
}

QString DebugSession::fileOf(const QString &sourcePath) {
    auto known = files_.constFind(sourcePath);
    // A path that no breakpoint has registered is looked up once below the package root, and the
    // result is kept, even an empty one.
    if (known == files_.constEnd())
        known = files_.insert(sourcePath, sourceLinkTarget(packageRoot_, sourcePath));
    return *known;
}

void DebugSession::linkSources(QList<DebugFrame> &frames) {
    for (DebugFrame &frame : frames)
        if (!frame.sourcePath.isEmpty())
            frame.sourceFile = fileOf(frame.sourcePath);
}

} // namespace tamso
