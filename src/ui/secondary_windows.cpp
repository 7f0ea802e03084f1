#include "secondary_windows.h"

#include "UAboutForm.h"
#include "UCompilerResultsForm.h"
#include "UPreferencesForm_Win.h"
#include "main.h"

namespace tamso {

void ensureSecondaryWindows() {
    if (!AboutForm)
        AboutForm = new TAboutForm(MainForm);
    if (!PreferencesForm)
        PreferencesForm = new TPreferencesForm(MainForm);
    // No owner: the output window must be able to go behind the main window again.
    if (!CompilerResultsForm)
        CompilerResultsForm = new TCompilerResultsForm;
}

} // namespace tamso
