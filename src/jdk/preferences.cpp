/*
 * Runs the preferences dialog until both fields are valid or the user cancels, then stores them in
 * the workspace state. Each failed check shows its own message before the dialog returns.
 */
#include "preferences.h"

#include "platform/conventions.h"
#include "tool_locations.h"

#include <QCoreApplication>

namespace tamso {

namespace {

void showInvalidJdk(Prompter &prompter) {
    prompter.message(BoxKind::Error, QCoreApplication::translate("Preferences", "Invalid JDK path"),
                     QCoreApplication::translate("Preferences",
                                                 "The selected JDK path is not valid.\r\n\r\n"
                                                 "Please select a valid path."),
                     BoxButtons::Ok);
}

void showMissingEditor(Prompter &prompter) {
    prompter.message(BoxKind::Error,
                     QCoreApplication::translate("Preferences", "Editor does not exist"),
                     QCoreApplication::translate(
                         "Preferences", "The specifed text editor does not exist.\r\n\r\nPlease "
                                        "select a valid executable or enter \"%1\" to use the "
                                        "desktop's default editor.")
                         .arg(platform::fallbackEditor()),
                     BoxButtons::Ok);
}

} // namespace

void showPreferences(WorkspaceState &state, Prompter &prompter) {
    // The dialog works on copies, so cancelling, even after several rejected tries, leaves the
    // state as it was.
    PreferenceFields fields{state.jdkPath, state.editorPath};
    // Every OK checks both fields again, the JDK first: a JDK changed while the dialog was shown
    // again for the editor is never adopted unchecked.
    bool ok = prompter.runPreferences(fields);
    // The break is the only way out with ok still true, so the test after the loop tells accepted
    // fields from a cancelled dialog.
    while (ok) {
        if (!jdkPathValid(fields.jdkDirectory))
            showInvalidJdk(prompter);
        else if (!editorValid(fields.editor))
            showMissingEditor(prompter);
        else
            break;
        // The same fields go back in, so a rejected entry does not reset the other one.
        ok = prompter.runPreferences(fields);
    }
    if (!ok)
        return;
    state.jdkPath = fields.jdkDirectory;
    state.editorPath = fields.editor;
}

} // namespace tamso
