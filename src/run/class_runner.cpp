/*
 * Turns a request into a run script, opens a terminal on it and returns what identifies the run;
 * each step that fails ends the call with a default StartedRun, whose script path is empty.
 */
#include "class_runner.h"

#include "jdk/class_run_script.h"
#include "platform/conventions.h"
#include "workspace/missing_boxes.h"

#include <QCoreApplication>

namespace tamso {

StartedRun runSelectedClass(const RunRequest &request, Prompter &prompter,
                            const QString &agentJar) {
    if (request.selectedCount != 1) {
        showNoFileSelected(prompter, SelectionList::CompiledClasses);
        return {};
    }
    const std::optional<RunScript> script =
        classRunScript(request.classFile, request.commandLineArgs, request.jdkPath,
                       request.classPathSources, prompter);
    if (!script)
        return {};
    const QString scriptPath = runInTerminal(*script, prompter, agentJar);
    // runInTerminal has already shown its box for an unwritable script or a missing terminal, so
    // none is added here.
    if (scriptPath.isEmpty())
        return {};
    return {scriptPath, script->className, script->classPathRoot};
}

void setCommandLineArguments(QString &commandLineArgs, const QString &classFile,
                             Prompter &prompter) {
    const auto entered = prompter.input(
        QCoreApplication::translate("ClassRunner", "Set command line arguments: %1")
            .arg(platform::lastPathElement(classFile)),
        QCoreApplication::translate("ClassRunner", "Command line arguments:"), commandLineArgs);
    // A cancelled question keeps the stored arguments; an empty text accepted with OK clears them.
    if (entered)
        commandLineArgs = *entered;
}

} // namespace tamso
