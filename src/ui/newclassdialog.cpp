/*
 * Shows a modal dialog filled with a proposed class and hands back what the user settled on. The
 * name is checked against the folder on each text change and again on OK, and the problem label
 * carries the verdict: while it holds text, OK does not close the dialog.
 */
#include "newclassdialog.h"

#include "ui_newclassdialog.h"

#include <QPushButton>

using tamso::ClassKind;

NewClassDialog::NewClassDialog(QWidget *parent)
    : QDialog(parent), ui_(std::make_unique<Ui::NewClassDialog>()) {
    ui_->setupUi(this);
    ui_->buttonBox->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(ui_->nameEdit, &QLineEdit::textChanged, this, &NewClassDialog::showNameProblem);
}

NewClassDialog::~NewClassDialog() = default;

std::optional<tamso::NewClass> NewClassDialog::run(const QString &folder, bool records,
                                                   const tamso::NewClass &proposed) {
    // Set before the name is filled in, since setText can run showNameProblem, which reads
    // folder_.
    folder_ = folder;
    QComboBox *kinds = ui_->kindBox;
    kinds->clear();
    const std::pair<ClassKind, QString> offered[] = {
        {ClassKind::ClassWithMain, tr("Class with main")},
        {ClassKind::Class, tr("Class")},
        {ClassKind::AbstractClass, tr("Abstract class")},
        {ClassKind::Interface, tr("Interface")},
        {ClassKind::Enum, tr("Enum")},
        {ClassKind::Record, tr("Record")},
        {ClassKind::Test, tr("JUnit 5 test class")}};
    for (const auto &[kind, text] : offered)
        if (kind != ClassKind::Record || records)
            kinds->addItem(text, int(kind));
    // A proposed kind that is not offered, such as a record when `records` is false, gives -1 from
    // findData and becomes 0, the first entry.
    kinds->setCurrentIndex(std::max(0, kinds->findData(int(proposed.kind))));
    ui_->folderLabel->setText(folder);
    ui_->nameEdit->setText(proposed.name);
    ui_->nameEdit->selectAll();
    // An empty proposal opens without a complaint. A given name is checked outright, as setText
    // stays silent when the text is the same as last time.
    ui_->problemLabel->clear();
    if (!proposed.name.isEmpty())
        showNameProblem();
    ui_->nameEdit->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    tamso::NewClass chosen{ui_->nameEdit->text(), chosenKind(), {}};
    if (chosen.kind == ClassKind::Test)
        chosen.testedMethods = proposed.testedMethods;
    return chosen;
}

void NewClassDialog::accept() {
    // Needed although typing checks too: run clears the label for an empty proposal, and OK could
    // follow at once.
    showNameProblem();
    if (ui_->problemLabel->text().isEmpty())
        QDialog::accept();
    else
        ui_->nameEdit->setFocus();
}

void NewClassDialog::showNameProblem() {
    ui_->problemLabel->setText(tamso::classNameProblem(ui_->nameEdit->text(), folder_));
}

ClassKind NewClassDialog::chosenKind() const {
    return ClassKind(ui_->kindBox->currentData().toInt());
}
