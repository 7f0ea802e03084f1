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

QString caption() { return QCoreApplication::translate("ProgramStop", "Stop running program"); }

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
    return prompter.message(BoxKind::Confirmation, caption(),
                            QCoreApplication::translate("ProgramStop", "Stop these programs?\r\n%1")
                                .arg(names.join(QStringLiteral("\r\n"))),
                            BoxButtons::YesNo) == BoxAnswer::Yes;
}

} // namespace

void stopRunningPrograms(const QString &directory, Prompter &prompter, QObject *context,
                         const std::function<void(const QString &)> &showStatus) {
    const QList<platform::RunningProgram> programs = platform::runningPrograms(directory);
    if (programs.isEmpty()) {
        prompter.message(
            BoxKind::Information, caption(),
            QCoreApplication::translate("ProgramStop", "No program that Tamso started is running."),
            BoxButtons::Ok);
        return;
    }
    if (programs.size() > 1 && !confirmed(programs, prompter))
        return;
    for (const platform::RunningProgram &program : programs) {
        platform::interruptProgram(program);
        showStatus(
            QCoreApplication::translate("ProgramStop", "Stopping %1...").arg(program.className));
        QTimer::singleShot(gracePeriod, context, [directory, program, showStatus] {
            if (!stillRunning(directory, program))
                return;
            platform::killProgramChildren(program);
            showStatus(QCoreApplication::translate("ProgramStop",
                                                   "%1 did not stop after Ctrl+C and was killed.")
                           .arg(program.className));
        });
    }
}

} // namespace tamso
