// Running a compiled class in a terminal window of its own, through a private temporary script.
#pragma once

#include "jdk/class_launch.h"
#include "jdk/class_path.h"
#include "process/terminal_run.h"
#include "workspace/prompter.h"

#include <QString>

namespace tamso {

struct RunRequest {
    int selectedCount = 0;
    QString classFile;
    QString commandLineArgs;
    QString jdkPath;
    ClassPathSources classPathSources;
};

/// A run that has begun: its script and what its trace's frames are linked against.
struct StartedRun {
    QString scriptPath; // empty: nothing started
    QString className;
    QString packageRoot;
};

/// Writes the run script into the private runtime directory and starts a terminal on it,
/// detached: Tamso does not wait. Error boxes for no selection, a class that cannot be launched,
/// a colon in its class path, a script that cannot be written and no terminal; throws Failure when
/// the terminal cannot be started (the script is then removed).
/// With `agentJar`, the jar of Tamso's run agent, the run keeps a copy of its standard error.
StartedRun runSelectedClass(const RunRequest &request, Prompter &prompter,
                            const QString &agentJar = {});

/// Asks for new arguments for the class selected in the Compiled classes list; OK stores them.
void setCommandLineArguments(QString &commandLineArgs, const QString &classFile,
                             Prompter &prompter);

} // namespace tamso
