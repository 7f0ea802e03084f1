// The preferences dialog's run: the two checks and what is adopted.
#pragma once

#include "platform/prompter.h"
#include "workspace/workspace_state.h"

namespace tamso {

/// Offers jdkPath and editorPath; re-runs the dialog while OK meets an invalid JDK directory, then
/// while it meets a missing editor; adopts both fields as typed on a final OK, nothing otherwise.
void showPreferences(WorkspaceState &state, Prompter &prompter);

} // namespace tamso
