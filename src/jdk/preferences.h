// The preferences dialog's run: the two checks and what is adopted.
#pragma once

#include "workspace/prompter.h"
#include "workspace/workspace_state.h"

namespace tamso {

/// Offers jdkPath and editorPath; at every OK checks the JDK directory, then the editor, and runs
/// the dialog again after the box of the first that fails; adopts both fields as typed on an OK
/// that passes both, nothing on any other end.
void showPreferences(WorkspaceState &state, Prompter &prompter);

} // namespace tamso
