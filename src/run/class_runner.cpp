#include "class_runner.h"

#include "build_settings.h"
#include "jdk/class_run_script.h"
#include "platform/conventions.h"
#include "platform/elf_machine.h"
#include "workspace/missing_boxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tamso {

QString runAgentLibrary(const QString &programDirectory) {
    QString agent =
        QDir::cleanPath(programDirectory + QStringLiteral("/../") + installedLibraryFolder() +
                        QStringLiteral("/tamso/") + runAgentName());
    if (!QFileInfo(agent).isFile())
        agent = buildDirectory() + u'/' + runAgentName();
    return QFileInfo(agent).isFile() && !agent.contains(u'=') ? agent : QString();
}

StartedRun runSelectedClass(const RunRequest &request, Prompter &prompter, const QString &agent) {
    if (request.selectedCount != 1) {
        showNoFileSelected(prompter, SelectionList::CompiledClasses);
        return {};
    }
    const std::optional<RunScript> script =
        classRunScript(request.classFile, request.commandLineArgs, request.jdkPath,
                       request.classPathSources, prompter);
    if (!script)
        return {};
    const QString runtime = script->command.value(0);
    const QString usedAgent = platform::sameMachine(agent, runtime) ? agent : QString();
    const QString scriptPath = runInTerminal(*script, prompter, usedAgent);
    if (scriptPath.isEmpty())
        return {};
    return {scriptPath, script->className, script->classPathRoot, !usedAgent.isEmpty()};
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
