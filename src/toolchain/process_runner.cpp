#include "process_runner.h"

#include "command_line.h"
#include "failure.h"
#include "platform/terminal.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <cerrno>

namespace tamso {

namespace {

// The system's reason for a start that failed, as an error number.
int startErrorNumber(const ProgramCall &call) {
    if (call.program.isEmpty() || resolveExecutable(call.program).isEmpty())
        return call.program.contains(u'/') && QFileInfo::exists(call.program) ? EACCES : ENOENT;
    return EIO;
}

[[noreturn]] void failToExecute(const QString &commandLine, int errorNumber) {
    throw Failure{QStringLiteral("Failed to execute %1 : %2").arg(commandLine).arg(errorNumber)};
}

QStringList expandedArguments(const ProgramCall &call) {
    QStringList out;
    for (qsizetype i = 0; i < call.arguments.size(); ++i) {
        const QString &arg = call.arguments[i];
        const bool pattern = !call.quoted[i] && (arg.contains(u'*') || arg.contains(u'?'));
        const QStringList matches =
            pattern
                ? QDir::current().entryList({arg}, QDir::Files | QDir::CaseSensitive, QDir::Name)
                : QStringList();
        if (matches.isEmpty())
            out.append(arg);
        else
            out.append(matches);
    }
    return out;
}

// Waits for the end of a started process without taking the user's input meanwhile.
void waitForEnd(QProcess &process) {
    if (process.state() == QProcess::NotRunning)
        return;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&] {
        if (process.state() == QProcess::NotRunning)
            loop.quit();
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

// One pass straight into a buffer sized for the worst case: output can be a hundred megabytes.
QByteArray withCrLfLines(const QByteArray &output) {
    const char *p = output.constData();
    const char *end = p + output.size();
    const auto breaks = std::count(p, end, '\n') + std::count(p, end, '\r');
    QByteArray out(output.size() + breaks + 2, Qt::Uninitialized);
    char *w = out.data();
    for (; p < end; ++p) {
        if (*p != '\r' && *p != '\n') {
            *w++ = *p;
            continue;
        }
        if (*p == '\r' && p + 1 < end && p[1] == '\n')
            ++p;
        *w++ = '\r';
        *w++ = '\n';
    }
    if (!output.isEmpty() && output.back() != '\r' && output.back() != '\n') {
        *w++ = '\r';
        *w++ = '\n';
    }
    out.truncate(w - out.constData());
    return out;
}

QString runAndCapture(const QString &commandLine) {
    const ProgramCall call = splitCommandLine(commandLine);
    if (!call.found)
        return {};
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(call.program, expandedArguments(call), QIODevice::ReadOnly);
    if (!process.waitForStarted())
        return {};
    waitForEnd(process);
    return QString::fromUtf8(withCrLfLines(process.readAll()));
}

void runAndWait(const QString &commandLine, const QString &title) {
    const ProgramCall call = splitCommandLine(commandLine);
    if (!call.found)
        failToExecute(commandLine, startErrorNumber(call));
    const platform::TerminalCall terminal =
        platform::terminalFor(title, call.program, call.arguments);
    if (terminal.program.isEmpty())
        failToExecute(commandLine, ENOENT);
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(terminal.program, terminal.arguments, QIODevice::NotOpen);
    if (!process.waitForStarted())
        failToExecute(commandLine, EIO);
    waitForEnd(process);
}

void launch(const QString &commandLine) {
    const ProgramCall call = splitCommandLine(commandLine);
    if (!call.found || !QProcess::startDetached(call.program, call.arguments))
        failToExecute(commandLine, startErrorNumber(call));
}

} // namespace tamso
