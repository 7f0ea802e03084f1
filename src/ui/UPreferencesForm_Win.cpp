#include "UPreferencesForm_Win.h"

#include "screen_place.h"
#include "ui_UPreferencesForm_Win.h"

#include <QPushButton>

TPreferencesForm *PreferencesForm = nullptr;

TPreferencesForm::TPreferencesForm(QWidget *parent)
    : QDialog(parent), ui(new Ui::TPreferencesForm) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("PreferencesForm"));
    tamso::placeOnScreen(this, {399, 335}); // its own place, not centred on the main window
    ui->ButtonPanel1->button(QDialogButtonBox::Ok)->setDefault(true);
    ui->editorpath_filenameedit->setChoosesFiles(true);
    ui->editorpath_filenameedit->setChooserTitle(tr("Select preferred text editor"));
    FormCreate();
}

TPreferencesForm::~TPreferencesForm() { delete ui; }

void TPreferencesForm::FormCreate() {
    ui->jdkpath_directoryedit->setChooserTitle(
        tr("Select path to the Java JDK directory. Example: /usr/lib/jvm/java-17-openjdk-amd64"));
}

bool TPreferencesForm::run(tamso::PreferenceFields &fields) {
    ui->jdkpath_directoryedit->setText(fields.jdkDirectory);
    ui->editorpath_filenameedit->setText(fields.editor);
    ui->main_panel->setFocus();
    const bool ok = exec() == QDialog::Accepted;
    fields.jdkDirectory = ui->jdkpath_directoryedit->text();
    fields.editor = ui->editorpath_filenameedit->text();
    return ok;
}
