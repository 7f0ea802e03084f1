// The run script of a compiled class: its launch, class path, arguments and runtime.
#pragma once

#include "class_path.h"
#include "process/run_script.h"
#include "workspace/prompter.h"

#include <QString>
#include <optional>

namespace tamso {

/// The script that runs the class file `classFile` on the JDK at `jdkPath` with `commandLineArgs`
/// (asked for when they are askEveryRun()): the runtime, "-classpath" and the class path, the
/// class and its arguments. Nothing after the box for a class that cannot be launched or a colon
/// in its class path, nor when the question is cancelled.
std::optional<RunScript> classRunScript(const QString &classFile, const QString &commandLineArgs,
                                        const QString &jdkPath, const ClassPathSources &sources,
                                        Prompter &prompter);

} // namespace tamso
