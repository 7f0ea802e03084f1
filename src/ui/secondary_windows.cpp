#include "secondary_windows.h"

#include "aboutdialog.h"
#include "accessible_names.h"
#include "compileroutputwindow.h"
#include "mainwindow.h"
#include "preferencesdialog.h"

namespace tamso {

void ensureSecondaryWindows() {
    if (!AboutForm)
        nameControls(AboutForm = new AboutDialog(MainForm));
    if (!PreferencesForm)
        nameControls(PreferencesForm = new PreferencesDialog(MainForm));
    // No owner: the output window must be able to go behind the main window again.
    if (!CompilerResultsForm)
        nameControls(CompilerResultsForm = new CompilerOutputWindow);
}

} // namespace tamso
