#include "class_runner.h"

#include "build_settings.h"
#include "jdk/class_path.h"
#include "jdk/jdk_tools.h"
#include "platform/conventions.h"
#include "platform/elf_machine.h"
#include "platform/program_start.h"
#include "platform/runtime_directory.h"
#include "platform/terminal.h"
#include "platform/utf8_locale.h"
#include "process/command_line.h"
#include "process/failure.h"
#include "run_script.h"
#include "workspace/file_error.h"
#include "workspace/missing_boxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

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

QString runAgentLibrary(const QString &programDirectory) {
    QString agent =
        QDir::cleanPath(programDirectory + QStringLiteral("/../") + installedLibraryFolder() +
                        QStringLiteral("/tamso/") + runAgentName());
    if (!QFileInfo(agent).isFile())
        agent = buildDirectory() + u'/' + runAgentName();
    return QFileInfo(agent).isFile() && !agent.contains(u'=') ? agent : QString();
}

QString runInTerminal(const RunScript &script, Prompter &prompter, const QString &agent) {
    QString error;
    const QString path = platform::createRunScript(buildRunScript(script, agent).toUtf8(), &error);
    if (path.isEmpty()) {
        showFileError(prompter, error);
        return {};
    }
    return startTerminal(script.title, path, prompter) ? path : QString();
}

QString askEveryRun() { return QStringLiteral("//?"); }

StartedRun runSelectedClass(const RunRequest &request, Prompter &prompter, const QString &agent) {
    if (request.selectedCount != 1) {
        showNoFileSelected(prompter, SelectionList::CompiledClasses);
        return {};
    }
    const QString classFile = QFileInfo(request.classFile).absoluteFilePath();
    const ClassLaunch launch = classLaunchFor(classFile);
    if (!launch.problemCaption.isEmpty()) {
        prompter.message(BoxKind::Error, launch.problemCaption, launch.problemText, BoxButtons::Ok);
        return {};
    }
    const QStringList classPath = classPathEntries(launch.classPathRoot, request.classPathSources);
    if (refused(colonRefusal(classPath), prompter))
        return {};
    QString args = request.commandLineArgs;
    if (args == askEveryRun()) {
        const auto entered = prompter.input(
            QCoreApplication::translate("ClassRunner", "%1 arguments")
                .arg(platform::lastPathElement(request.classFile)),
            QCoreApplication::translate("ClassRunner", "Command line arguments:"), QString());
        if (!entered)
            return {};
        args = *entered;
    }
    const QString runtime = runtimeFor(request.jdkPath);
    const QString usedAgent = platform::sameMachine(agent, runtime) ? agent : QString();
    const QString scriptPath =
        runInTerminal({launch.className, launch.classPathRoot, launch.className,
                       QStringList{runtime, QStringLiteral("-classpath"),
                                   joinedClassPath(classPath), launch.className} +
                           splitArguments(args),
                       !platform::localeIsUtf8(QProcessEnvironment::systemEnvironment())},
                      prompter, usedAgent);
    if (scriptPath.isEmpty())
        return {};
    return {scriptPath, launch.className, launch.classPathRoot, !usedAgent.isEmpty()};
}

void setCommandLineArguments(QString &commandLineArgs, const QString &classFile,
                             Prompter &prompter) {
    const auto entered = prompter.input(
        QCoreApplication::translate("ClassRunner", "Set command line arguments: %1")
            .arg(platform::lastPathElement(classFile)),
        QCoreApplication::translate("ClassRunner", "Command line arguments:"), commandLineArgs);
    if (entered)
        commandLineArgs = *entered;
}

} // namespace tamso
