// A run script in a terminal window of its own, and the arguments a run is given.
#include "terminal_run.h"

#include "failure.h"
#include "platform/conventions.h"
#include "platform/program_start.h"
#include "platform/runtime_directory.h"
#include "platform/terminal.h"
#include "workspace/file_error.h"

#include <QCoreApplication>
#include <QFile>

namespace tamso {

namespace {

void noTerminal(Prompter &prompter) {
    prompter.message(
        BoxKind::Error, QCoreApplication::translate("ClassRunner", "No terminal emulator found"),
        QCoreApplication::translate(
            "ClassRunner", "Tamso runs a class in a terminal window of its own, but none of the "
                           "terminals it knows is installed:\r\n%1.\r\n\r\nInstall one of them "
                           "(xterm will do) and run the class again.")
            .arg(platform::knownTerminals().join(QStringLiteral(", "))),
        BoxButtons::Ok);
}

// Detached: some terminals hand the command to a server and return at once, so how long the
// terminal process lives says nothing about the program. The script removes itself.
bool startTerminal(const QString &title, const QString &scriptPath, Prompter &prompter) {
    const platform::TerminalCall terminal =
        platform::terminalFor(title, QStringLiteral("/bin/sh"), {scriptPath});
    if (terminal.program.isEmpty()) {
        QFile::remove(scriptPath);
        noTerminal(prompter);
        return false;
    }
    if (const int error = platform::startDetached(terminal.program, terminal.arguments)) {
        QFile::remove(scriptPath);
        throw failedToExecute(terminal.program, error);
    }
    return true;
}

} // namespace

QString askEveryRun() { return QStringLiteral("//?"); }

std::optional<QString> runArguments(const QString &commandLineArgs, const QString &classFile,
                                    Prompter &prompter) {
    if (commandLineArgs != askEveryRun())
        return commandLineArgs;
    return prompter.input(QCoreApplication::translate("ClassRunner", "%1 arguments")
                              .arg(platform::lastPathElement(classFile)),
                          QCoreApplication::translate("ClassRunner", "Command line arguments:"),
                          QString());
}

QString runInTerminal(const RunScript &script, Prompter &prompter, const QString &agentJar) {
    QString error;
    const QString path =
        platform::createRunScript(buildRunScript(script, agentJar).toUtf8(), &error);
    if (path.isEmpty()) {
        showFileError(prompter, error);
        return {};
    }
    return startTerminal(script.title, path, prompter) ? path : QString();
}

} // namespace tamso
