#include "compileroutputwindow.h"

#include "output_view.h"
#include "test/test_summary.h"

#include "ui_compileroutputwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

using namespace tamso;

CompilerOutputWindow::CompilerOutputWindow(QWidget *parent)
    : QWidget(parent, Qt::Window), ui_(new Ui::CompilerOutputWindow) {
    ui_->setupUi(this);
    move(613, 291);
    ui_->buttonBox->button(QDialogButtonBox::Close)->setDefault(true);
    stopButton_ = ui_->buttonBox->addButton(tr("Stop"), QDialogButtonBox::ActionRole);
    stopButton_->setObjectName(QStringLiteral("stopButton"));
    stopButton_->hide();
    connect(stopButton_, &QPushButton::clicked, this, [this] {
        if (stop_)
            stop_();
    });
    runFailedButton_ =
        ui_->buttonBox->addButton(tr("Run failed tests"), QDialogButtonBox::ActionRole);
    runFailedButton_->setObjectName(QStringLiteral("runFailedTestsButton"));
    runFailedButton_->hide();
    connect(runFailedButton_, &QPushButton::clicked, this,
            [this] { emit testsChosen(picks_.failed); });
    setFocusProxy(ui_->outputView);
    connect(ui_->outputView, &OutputView::linkActivated, this, &CompilerOutputWindow::choose);
    connect(ui_->outputView, &OutputView::contextMenuOpening, this,
            &CompilerOutputWindow::offerTest);

    auto *next = new QAction(this);
    next->setShortcut(Qt::Key_F8);
    connect(next, &QAction::triggered, this, &CompilerOutputWindow::nextDiagnostic);
    auto *previous = new QAction(this);
    previous->setShortcut(Qt::SHIFT | Qt::Key_F8);
    connect(previous, &QAction::triggered, this, &CompilerOutputWindow::previousDiagnostic);
    addActions({next, previous});
}

CompilerOutputWindow::~CompilerOutputWindow() { delete ui_; }

OutputView *CompilerOutputWindow::view() const { return ui_->outputView; }

void CompilerOutputWindow::setOutputText(const QString &text) { startText(text, false); }

void CompilerOutputWindow::setOutputHeader(const QString &header) { startText(header, true); }

void CompilerOutputWindow::startText(const QString &text, bool header) {
    header_ = header;
    followed_ = false;
    shown_ = -1;
    ui_->outputView->setText(text);
    setWindowTitle(tr("Compiler output"));
    picks_ = {};
    runFailedButton_->hide();
}

void CompilerOutputWindow::setTestPicks(const TestPicks &picks) {
    picks_ = picks;
    runFailedButton_->setEnabled(!picks_.failed.isEmpty());
    runFailedButton_->show();
}

void CompilerOutputWindow::offerTest(QMenu *menu, qsizetype line) {
    const auto test = picks_.onLine.constFind(int(line));
    if (test == picks_.onLine.constEnd())
        return;
    menu->addSeparator();
    menu->addAction(tr("&Run this test"), this,
                    [this, selector = *test] { emit testsChosen({selector}); });
}

QString CompilerOutputWindow::outputText() const { return ui_->outputView->text().toString(); }

// A failure that printed no error must not read as a success.
void CompilerOutputWindow::setDiagnostics(const QList<Diagnostic> &diagnostics, bool failed) {
    ui_->outputView->setDiagnostics(diagnostics);
    const bool errors = std::any_of(diagnostics.cbegin(), diagnostics.cend(),
                                    [](const auto &d) { return d.kind == DiagnosticKind::Error; });
    const QString counts = diagnosticCounts(diagnostics);
    setWindowTitle(failed && !errors  ? tr("Compiler output: failed")
                   : counts.isEmpty() ? tr("Compiler output")
                                      : tr("Compiler output: %1").arg(counts));
    announceResult();
}

void CompilerOutputWindow::setTestLinks(const QList<Diagnostic> &frames, qint64 failedTests,
                                        bool failed) {
    ui_->outputView->setDiagnostics(frames);
    setWindowTitle(failedTests > 0 ? tr("Compiler output: %1").arg(failedTestsText(failedTests))
                   : failed        ? tr("Compiler output: failed")
                                   : tr("Compiler output"));
    announceResult();
}

// A screen reader hears the result's title and its first line.
void CompilerOutputWindow::announceResult() {
    OutputView *view = ui_->outputView;
    const QStringView first = view->grid().lineCount() ? view->grid().line(0) : QStringView();
    view->announce(windowTitle() + QStringLiteral(": ") + first.toString());
}

// Only what is new goes to the view: the output may grow to many megabytes.
void CompilerOutputWindow::showProgress(const QString &printedSoFar) { showNew(printedSoFar); }

void CompilerOutputWindow::showNew(QStringView printedSoFar) {
    if (shown_ < 0 && !header_)
        ui_->outputView->setText(QString());
    const qsizetype from = std::max<qsizetype>(0, shown_);
    if (printedSoFar.size() > from)
        ui_->outputView->appendText(printedSoFar.sliced(from));
    shown_ = std::max(from, printedSoFar.size());
}

// The view reads the compiler's text where it grows: no copy of it is made.
void CompilerOutputWindow::followOutput(const QString &printedSoFar) {
    if (header_)
        return showNew(printedSoFar);
    if (shown_ < 0)
        ui_->outputView->setText(QString());
    ui_->outputView->followText(printedSoFar);
    followed_ = true;
    shown_ = printedSoFar.size();
}

void CompilerOutputWindow::finishOutput(const QString &header, QString printed,
                                        const QString &after) {
    OutputView *view = ui_->outputView;
    if (followed_)
        view->adoptText(std::move(printed));
    else if ((shown_ < 0 && !header_) || !showsStartOf(header, printed))
        view->setText(header + printed);
    else
        showNew(printed);
    view->appendText(after);
    header_ = followed_ = false;
    shown_ = -1;
}

// The end's text may differ from the progress shown (a test run leaves lines out): then it is
// set anew.
bool CompilerOutputWindow::showsStartOf(const QString &header, QStringView printed) const {
    const QStringView shown = ui_->outputView->text();
    return shown.startsWith(header) && printed.startsWith(shown.sliced(header.size()));
}

void CompilerOutputWindow::setStopper(const std::function<void()> &stop) {
    stop_ = stop;
    stopButton_->setVisible(bool(stop));
}

void CompilerOutputWindow::showOutput() {
    show();
    raise();
}

// Raised and activated once; no stay-on-top flag is left behind.
void CompilerOutputWindow::raiseOutput() {
    show();
    raise();
    activateWindow();
}

void CompilerOutputWindow::choose(int index) {
    const QList<Diagnostic> &diagnostics = ui_->outputView->diagnostics();
    if (index < 0 || index >= diagnostics.size())
        return;
    ui_->outputView->setCurrentLink(index);
    emit diagnosticChosen(diagnostics[index]);
}

void CompilerOutputWindow::nextDiagnostic() { step(true); }

void CompilerOutputWindow::previousDiagnostic() { step(false); }

// From no current link, forward starts at the first and backward at the last.
void CompilerOutputWindow::step(bool forward) {
    const QList<Diagnostic> &links = ui_->outputView->diagnostics();
    const int count = int(links.size());
    const int current = ui_->outputView->currentLink();
    const int from = current >= 0 ? current : forward ? -1 : count;
    for (int i = 1; i <= count; ++i) {
        const int index = ((from + (forward ? i : -i)) % count + count) % count;
        if (links[index].step)
            return choose(index);
    }
}

// While the compiler runs Escape stops it; afterwards Escape closes and Enter presses Close.
void CompilerOutputWindow::keyPressEvent(QKeyEvent *event) {
    const int key = event->key();
    if (key == Qt::Key_Escape && stop_)
        stop_();
    else if (key == Qt::Key_Escape || ((key == Qt::Key_Return || key == Qt::Key_Enter) && !stop_))
        close();
    else
        QWidget::keyPressEvent(event);
}

// Hidden, the window would leave a running compile out of reach: closing it stops the compiler.
void CompilerOutputWindow::closeEvent(QCloseEvent *event) {
    if (stop_)
        stop_();
    event->accept();
}
