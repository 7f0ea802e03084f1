#include "UCompilerResultsForm.h"

#include "ui_UCompilerResultsForm.h"

#include <QPushButton>

TCompilerResultsForm *CompilerResultsForm = nullptr;

TCompilerResultsForm::TCompilerResultsForm(QWidget *parent)
    : QWidget(parent, Qt::Window), ui(new Ui::TCompilerResultsForm) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("CompilerResultsForm"));
    move(613, 291);
    ui->ButtonPanelMain->button(QDialogButtonBox::Close)->setDefault(true);
    setFocusProxy(ui->output_memo);
}

TCompilerResultsForm::~TCompilerResultsForm() { delete ui; }

// The memo shows CR LF breaks as plain line breaks; the text keeps them for readers.
void TCompilerResultsForm::setOutputText(const QString &text) {
    ui->output_memo->setPlainText(
        QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

QString TCompilerResultsForm::outputText() const {
    return ui->output_memo->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

void TCompilerResultsForm::showOutput() {
    show();
    raise();
}

// Raised and activated once; no stay-on-top flag is left behind.
void TCompilerResultsForm::raiseOutput() {
    show();
    raise();
    activateWindow();
}
