#include "secondary_windows.h"

#include "UAboutForm.h"
#include "UCompilerResultsForm.h"
#include "UPreferencesForm_Win.h"
#include "accessible_names.h"
#include "main.h"

namespace tamso {

void ensureSecondaryWindows() {
    if (!AboutForm)
        nameControls(AboutForm = new TAboutForm(MainForm));
    if (!PreferencesForm)
        nameControls(PreferencesForm = new TPreferencesForm(MainForm));
    // No owner: the output window must be able to go behind the main window again.
    if (!CompilerResultsForm)
        nameControls(CompilerResultsForm = new TCompilerResultsForm);
}

} // namespace tamso
