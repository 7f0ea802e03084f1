// The compile commands: the sources of the project root (F9), one source (F6) and the sources of
// the active directory (Shift+F9), each with its package root as source path and class path.
#pragma once

#include "compilation.h"
#include "jdk/class_path.h"
#include "workspace/prompter.h"

#include <QString>

namespace tamso {

/// The target that compiles every source directly in the project root.
QString wholeProjectTarget();

/// True when `projectRoot` is a directory and now the current directory; else an error box says
/// why there is no root to compile in.
bool projectRootReady(const QString &projectRoot, Prompter &prompter);

/// Starts compiling every source directly in the project root (the names `*.java` matches, in
/// name order), unless there is no root or a box refuses. When the root holds none, the output
/// window says so, pointing to `activeDirectory` when that holds sources.
void compileProject(Compilation &compilation, const ClassPathSources &project,
                    const QString &activeDirectory, const QString &jdkPath, Prompter &prompter);

/// Starts compiling `selectedFile` when `selectedCount` is 1, there is a root and no box
/// refuses; else says what is missing.
void compileSelectedFile(Compilation &compilation, int selectedCount, const QString &selectedFile,
                         const ClassPathSources &project, const QString &jdkPath,
                         Prompter &prompter);

/// Starts compiling every source directly in `directory` from the project root, each named by
/// its path below the root, unless there is no root or a box refuses; when it holds none, the
/// output window says so.
void compileDirectory(Compilation &compilation, const QString &directory,
                      const ClassPathSources &project, const QString &jdkPath, Prompter &prompter);

} // namespace tamso
