// Running a compiled class in a terminal window of its own, through a private temporary script.
#pragma once

#include "jdk/class_launch.h"
#include "jdk/class_path.h"
#include "run_script.h"
#include "workspace/prompter.h"

#include <QString>

namespace tamso {

/// The word in commandLineArgs that asks for the arguments at every run.
QString askEveryRun();

struct RunRequest {
    int selectedCount = 0;
    QString classFile;
    QString commandLineArgs;
    QString jdkPath;
    ClassPathSources classPathSources;
};

/// Writes `script` into the private runtime directory and starts a terminal on it, detached,
/// titled as the script says; the File Error box when it cannot be written, the box for no
/// terminal. Throws Failure when the terminal cannot be started (the script is then removed).
void runInTerminal(const RunScript &script, Prompter &prompter);

/// Writes the run script into the private runtime directory and starts a terminal on it,
/// detached: Tamso does not wait. Error boxes for no selection, a class that cannot be launched,
/// a colon in its class path, a script that cannot be written and no terminal; throws Failure when
/// the terminal cannot be started (the script is then removed).
void runSelectedClass(const RunRequest &request, Prompter &prompter);

/// Asks for new arguments for the class selected in the Compiled classes list; OK stores them.
void setCommandLineArguments(QString &commandLineArgs, const QString &classFile,
                             Prompter &prompter);

} // namespace tamso
