/*
 * Sets up a modal dialog with two path edits once, then lets each run load them from the caller's
 * fields and store them back.
 */
#include "preferencesdialog.h"

#include "screen_place.h"
#include "ui_preferencesdialog.h"

#include <QPushButton>

PreferencesDialog::PreferencesDialog(QWidget *parent)
    : QDialog(parent), ui_(new Ui::PreferencesDialog) {
    ui_->setupUi(this);
    tamso::placeOnScreen(this, {399, 335}); // its own place, not centred on the main window
    ui_->buttonBox->button(QDialogButtonBox::Ok)->setDefault(true);
    ui_->editorPathEdit->setChoosesFiles(true);
    ui_->editorPathEdit->setChooserTitle(tr("Select preferred text editor"));
    ui_->jdkPathEdit->setChooserTitle(
        tr("Select path to the Java JDK directory. Example: /usr/lib/jvm/java-17-openjdk-amd64"));
}

// Frees only the struct of pointers; the widgets it points to are children of the dialog and go
// with it.
PreferencesDialog::~PreferencesDialog() { delete ui_; }

bool PreferencesDialog::run(tamso::PreferenceFields &fields) {
    ui_->jdkPathEdit->setText(fields.jdkDirectory);
    ui_->editorPathEdit->setText(fields.editor);
    ui_->fieldsPanel->setFocus();
    // The fields are overwritten on Cancel too, so only the result tells the caller whether to use
    // them.
    const bool ok = exec() == QDialog::Accepted;
    fields.jdkDirectory = ui_->jdkPathEdit->text();
    fields.editor = ui_->editorPathEdit->text();
    return ok;
}
