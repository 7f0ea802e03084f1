// The versions of the runtime that runs classes and of the configured compiler, in one box.
#pragma once

#include "workspace/prompter.h"

#include <QString>

namespace tamso {

/// Asks the runtime that runs classes (runtimeFor) and the compiler for their versions; an empty
/// answer reads "Error: not found" and makes it an error box.
void showEnvironmentInformation(const QString &jdkPath, Prompter &prompter);

} // namespace tamso
