// Running a compiled class in a terminal window of its own, through a temporary shell script.
#pragma once

#include "platform/prompter.h"

#include <QString>

namespace tamso {

/// The class name for a class file: the project root and its separator taken off the front, the
/// extension cut, separators as "/" (pkg/Main).
QString deriveClassName(const QString &classFilePath, const QString &projectRoot);

/// The ten lines of the run script: title, change to the project root, `runtime` with the project
/// root as class path, the class and the user's own argument words, two empty lines, a wait.
QString buildRunScript(const QString &className, const QString &projectRoot, const QString &args,
                       const QString &runtime);

/// `text` in single quotes for /bin/sh.
QString shellQuoted(const QString &text);

/// The runtime a run script starts: the JDK's own, shell-quoted, else "java" from PATH.
QString runtimeFor(const QString &jdkPath);

/// The word in commandLineArgs that asks for the arguments at every run.
QString askEveryRun();

struct RunRequest {
    int selectedCount = 0;
    QString classFile;
    QString projectRoot;
    QString activeDirectory;
    QString commandLineArgs;
    QString jdkPath;
};

/// Writes the script into the active directory, runs it in a terminal, waits, and deletes it.
/// Throws Failure when the terminal cannot be started (the script then stays).
void runSelectedClass(const RunRequest &request, Prompter &prompter);

/// Asks for new arguments for the class selected in the Compiled classes list; OK stores them.
void setCommandLineArguments(QString &commandLineArgs, const QString &classFile,
                             Prompter &prompter);

} // namespace tamso
