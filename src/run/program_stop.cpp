/*
 * Looks up the runs of a directory, interrupts each one and leaves a delayed check behind that
 * kills what outlived the grace time. Nothing here waits for a program: the first overload hands
 * its checks to the GraceTimer it is given, and the second supplies one built on Qt timers, so its
 * checks need a running event loop.
 */
#include "program_stop.h"

#include "platform/running_programs.h"
#include "workspace/prompter.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>

namespace tamso {

namespace {

// Time enough for a program to end on Ctrl+C, short enough that a user still waits for it.
constexpr std::chrono::seconds gracePeriod{3};

QString caption() { return QCoreApplication::translate("ProgramStop", "Stop running program"); }

// Any answer but Yes counts as a refusal.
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

void stopRunningPrograms(const QString &directory, Prompter &prompter, const GraceTimer &afterGrace,
                         const std::function<void(const QString &)> &showStatus) {
    const QList<platform::RunningProgram> programs = platform::runningPrograms(directory);
    if (programs.isEmpty()) {
        prompter.message(
            BoxKind::Information, caption(),
            QCoreApplication::translate("ProgramStop", "No program that Tamso started is running."),
            BoxButtons::Ok);
        return;
    }
    // A single program is interrupted without a question; with two or more, a refusal leaves all
    // of them running.
    if (programs.size() > 1 && !confirmed(programs, prompter))
        return;
    // A run may have ended, or its pid file changed, while the box waited.
    for (const platform::RunningProgram &program : programs) {
        // A run that could not be interrupted gets neither a status nor a check, so it is not
        // killed later either.
        if (!platform::interruptProgram(program))
            continue;
        showStatus(
            QCoreApplication::translate("ProgramStop", "Stopping %1...").arg(program.className));
        // The check may run after this function has returned, so it holds its own copies of the
        // program and the callback; references would dangle. The kill is reported only when
        // killProgramChildren returns true.
        afterGrace([program, showStatus] {
            if (platform::killProgramChildren(program))
                showStatus(QCoreApplication::translate(
                               "ProgramStop", "%1 did not stop after Ctrl+C and was killed.")
                               .arg(program.className));
        });
    }
}

void stopRunningPrograms(const QString &directory, Prompter &prompter, QObject *context,
                         const std::function<void(const QString &)> &showStatus) {
    stopRunningPrograms(
        directory, prompter,
        [context](std::function<void()> check) {
            // Destroying the context first cancels the check, so what showStatus uses must live at
            // least as long as the context.
            QTimer::singleShot(gracePeriod, context, std::move(check));
        },
        showStatus);
}

} // namespace tamso
