#include "preferences.h"

#include "platform/conventions.h"
#include "tool_locations.h"

namespace tamso {

void showPreferences(WorkspaceState &state, Prompter &prompter) {
    PreferenceFields fields{state.jdkPath, state.editorPath};
    bool ok = prompter.runPreferences(fields);
    while (ok && !jdkPathValid(fields.jdkDirectory)) {
        prompter.message(
            BoxKind::Error, QStringLiteral("Invalid JDK path"),
            QStringLiteral("The selected JDK path is not valid.\r\n\r\nPlease select a "
                           "valid path."),
            BoxButtons::Ok);
        ok = prompter.runPreferences(fields);
    }
    while (ok && !editorValid(fields.editor)) {
        prompter.message(BoxKind::Error, QStringLiteral("Editor does not exist"),
                         QStringLiteral("The specifed text editor does not exist.\r\n\r\nPlease "
                                        "select a valid executable or enter \"%1\" to use the "
                                        "desktop's default editor.")
                             .arg(platform::fallbackEditor()),
                         BoxButtons::Ok);
        ok = prompter.runPreferences(fields);
    }
    if (!ok)
        return;
    state.jdkPath = fields.jdkDirectory;
    state.editorPath = fields.editor;
}

} // namespace tamso
