// The versions of the runtime on PATH and of the configured compiler, in one box.
#pragma once

#include "platform/prompter.h"

#include <QString>

namespace tamso {

/// Asks both tools for their version; an empty answer reads "Error: not found" and makes it an
/// error box.
void showEnvironmentInformation(const QString &jdkPath, Prompter &prompter);

} // namespace tamso
