// The Java shell: the JDK's jshell in a terminal window of its own, with the active directory's
// classes, the project's jars and the sources of the unnamed package at hand.
#pragma once

#include "jdk/class_path.h"
#include "jdk/refusal.h"
#include "process/run_script.h"
#include "workspace/prompter.h"

#include <QString>
#include <variant>

namespace tamso {

struct JavaShellRequest {
    QString activeDirectory;
    QString jdkPath;
    ClassPathSources classPathSources;
};

/// jshell of the JDK whose runtime runs classes (runtimeFor, through its links); empty when that
/// JDK has none (before Java 9) or there is no runtime.
QString jshellFor(const QString &jdkPath);

/// The run script of the shell in `request.activeDirectory`: cd to its sources' package root (the
/// directory itself without sources), jshell with the run's class path expanded (expandedEntries)
/// after --class-path and the directory's sources of the unnamed package as load files, a note
/// for each source of a package that is newer than its class, the UTF-8 locale forced where the
/// user's is not. A refusal instead for a source in the wrong folder, a colon in the class path,
/// or no jshell.
std::variant<RunScript, Refusal> javaShellScript(const JavaShellRequest &request);

/// Opens the shell in a terminal as a run does (runInTerminal), or shows why it cannot.
void openJavaShell(const JavaShellRequest &request, Prompter &prompter);

} // namespace tamso
