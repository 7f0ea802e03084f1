// The boxes that several commands show when what they need is not there.
#pragma once

#include "workspace/prompter.h"

#include <QString>

namespace tamso {

/// The list whose selection a command needs.
enum class SelectionList { Sources, CompiledClasses };

/// The "No such file" box naming `path`.
void showNoSuchFile(Prompter &prompter, const QString &path);

/// The "No such directory" box naming `directory`.
void showNoSuchDirectory(Prompter &prompter, const QString &directory);

/// The "No file selected" box, its text naming the Sources list where that is the one.
void showNoFileSelected(Prompter &prompter, SelectionList list);

} // namespace tamso
