#include "program_stop.h"

#include "platform/running_programs.h"
#include "workspace/prompter.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

#include <chrono>

namespace tamso {

namespace {

// Time enough for a program to end on Ctrl+C, short enough that a user still waits for it.
constexpr std::chrono::seconds gracePeriod{3};

QString text(const char *source) { return QCoreApplication::translate("ProgramStop", source); }

bool stillRunning(const QString &directory, const platform::RunningProgram &program) {
    const QList<platform::RunningProgram> now = platform::runningPrograms(directory);
    return std::any_of(now.begin(), now.end(), [&](const platform::RunningProgram &run) {
        return run.pidFile == program.pidFile && run.pid == program.pid;
    });
}

bool confirmed(const QList<platform::RunningProgram> &programs, Prompter &prompter) {
    QStringList names;
    for (const platform::RunningProgram &program : programs)
        names << program.className;
    return prompter.message(
               BoxKind::Confirmation, text("Stop running program"),
               text("Stop these programs?\r\n%1").arg(names.join(QStringLiteral("\r\n"))),
               BoxButtons::YesNo) == BoxAnswer::Yes;
}

} // namespace

void stopRunningPrograms(const QString &directory, Prompter &prompter, QObject *context,
                         const std::function<void(const QString &)> &showStatus) {
    const QList<platform::RunningProgram> programs = platform::runningPrograms(directory);
    if (programs.isEmpty()) {
        prompter.message(BoxKind::Information, text("Stop running program"),
                         text("No program that Tamso started is running."), BoxButtons::Ok);
        return;
    }
    if (programs.size() > 1 && !confirmed(programs, prompter))
        return;
    for (const platform::RunningProgram &program : programs) {
        platform::interruptProgram(program);
        showStatus(text("Stopping %1...").arg(program.className));
        QTimer::singleShot(gracePeriod, context, [directory, program, showStatus] {
            if (!stillRunning(directory, program))
                return;
            platform::killProgramChildren(program);
            showStatus(text("%1 did not stop after Ctrl+C and was killed.").arg(program.className));
        });
    }
}

} // namespace tamso
