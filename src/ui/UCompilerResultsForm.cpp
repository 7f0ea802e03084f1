#include "UCompilerResultsForm.h"

#include "output_view.h"

#include "ui_UCompilerResultsForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>

TCompilerResultsForm *CompilerResultsForm = nullptr;

using namespace tamso;

TCompilerResultsForm::TCompilerResultsForm(QWidget *parent)
    : QWidget(parent, Qt::Window), ui(new Ui::TCompilerResultsForm) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("CompilerResultsForm"));
    move(613, 291);
    ui->ButtonPanelMain->button(QDialogButtonBox::Close)->setDefault(true);
    stop_button = ui->ButtonPanelMain->addButton(tr("Stop"), QDialogButtonBox::ActionRole);
    stop_button->setObjectName(QStringLiteral("stop_button"));
    stop_button->hide();
    connect(stop_button, &QPushButton::clicked, this, [this] {
        if (stop_)
            stop_();
    });
    setFocusProxy(ui->output_memo);
    connect(ui->output_memo, &OutputView::linkActivated, this, &TCompilerResultsForm::choose);

    auto *next = new QAction(this);
    next->setShortcut(Qt::Key_F8);
    connect(next, &QAction::triggered, this, &TCompilerResultsForm::nextDiagnostic);
    auto *previous = new QAction(this);
    previous->setShortcut(Qt::SHIFT | Qt::Key_F8);
    connect(previous, &QAction::triggered, this, &TCompilerResultsForm::previousDiagnostic);
    addActions({next, previous});
}

TCompilerResultsForm::~TCompilerResultsForm() { delete ui; }

OutputView *TCompilerResultsForm::view() const { return ui->output_memo; }

void TCompilerResultsForm::setOutputText(const QString &text) {
    live_ = false;
    ui->output_memo->setText(text);
    setWindowTitle(tr("Compiler output"));
}

QString TCompilerResultsForm::outputText() const { return ui->output_memo->text(); }

// A failure that printed no error must not read as a success.
void TCompilerResultsForm::setDiagnostics(const QList<Diagnostic> &diagnostics, bool failed) {
    ui->output_memo->setDiagnostics(diagnostics);
    const bool errors = std::any_of(diagnostics.cbegin(), diagnostics.cend(),
                                    [](const auto &d) { return d.kind == DiagnosticKind::Error; });
    const QString counts = diagnosticCounts(diagnostics);
    setWindowTitle(failed && !errors  ? tr("Compiler output: failed")
                   : counts.isEmpty() ? tr("Compiler output")
                                      : tr("Compiler output: %1").arg(counts));
}

// Only what is new goes to the view: the output may grow to many megabytes.
void TCompilerResultsForm::showProgress(const QString &printedSoFar) {
    if (!live_) {
        ui->output_memo->setText(printedSoFar);
        live_ = true;
    } else if (const qsizetype shown = ui->output_memo->text().size();
               printedSoFar.size() > shown) {
        // No copy of the text may be alive here: the view would have to copy all it holds.
        ui->output_memo->appendText(QStringView(printedSoFar).sliced(shown));
    }
}

void TCompilerResultsForm::setStopper(const std::function<void()> &stop) {
    stop_ = stop;
    stop_button->setVisible(bool(stop));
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

void TCompilerResultsForm::choose(int index) {
    const QList<Diagnostic> &diagnostics = ui->output_memo->diagnostics();
    if (index < 0 || index >= diagnostics.size())
        return;
    ui->output_memo->setCurrentLink(index);
    emit diagnosticChosen(diagnostics[index]);
}

void TCompilerResultsForm::nextDiagnostic() {
    const int count = int(ui->output_memo->diagnostics().size());
    if (count > 0)
        choose((ui->output_memo->currentLink() + 1) % count);
}

void TCompilerResultsForm::previousDiagnostic() {
    const int count = int(ui->output_memo->diagnostics().size());
    const int current = ui->output_memo->currentLink();
    if (count > 0)
        choose(current < 0 ? count - 1 : (current + count - 1) % count);
}

// While the compiler runs Escape stops it; afterwards Escape closes and Enter presses Close.
void TCompilerResultsForm::keyPressEvent(QKeyEvent *event) {
    const int key = event->key();
    if (key == Qt::Key_Escape && stop_)
        stop_();
    else if (key == Qt::Key_Escape || ((key == Qt::Key_Return || key == Qt::Key_Enter) && !stop_))
        close();
    else
        QWidget::keyPressEvent(event);
}

// Hidden, the window would leave a running compile out of reach: closing it stops the compiler.
void TCompilerResultsForm::closeEvent(QCloseEvent *event) {
    if (stop_)
        stop_();
    event->accept();
}
