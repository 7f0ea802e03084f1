// The versions of the runtime that runs classes and of the configured compiler, and the class
// path of the active directory, in one box.
#pragma once

#include "checkstyle_tool.h"
#include "class_path.h"
#include "workspace/prompter.h"

#include <QString>

namespace tamso {

/// Asks the runtime that runs classes (runtimeFor) and the compiler for their versions, each for
/// at most 10 s; an empty answer reads "Error: not found", one cut short ends in "(no answer after
/// 10 s)", and either makes it an error box. No box when a window close ended a wait. Names the
/// JUnit jar, the Checkstyle jar of `checkstyle` and the Java API pages (javaApi, with
/// `documentationPlace`), lists the class path of `activeDirectory`'s sources when there is an
/// active directory, and ends with `compileWay`, the line that says how compiles run.
void showEnvironmentInformation(const QString &jdkPath, const QString &activeDirectory,
                                const ClassPathSources &classPathSources, const QString &compileWay,
                                const std::optional<CheckstyleTool> &checkstyle,
                                const QString &documentationPlace, Prompter &prompter);

} // namespace tamso
