// The compiler output window: the text of the latest compilation, its progress and its links.
#pragma once

#include "compile/compilation.h"

#include <QWidget>

class QMenu;
class QPushButton;

namespace Ui {
class CompilerOutputWindow;
}

namespace tamso {
class OutputView;
}

class CompilerOutputWindow final : public QWidget, public tamso::CompilerOutput {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CompilerOutputWindow)
public:
    explicit CompilerOutputWindow(QWidget *parent = nullptr);
    ~CompilerOutputWindow() override;

    void setOutputText(const QString &text) override;
    QString outputText() const override;
    void showOutput() override;
    void raiseOutput() override;
    /// Links for the diagnostics; their counts follow the caption in the title, or "failed" when
    /// the compiler failed and no error is among them.
    void setDiagnostics(const QList<tamso::Diagnostic> &diagnostics, bool failed) override;
    /// Links for the stack frames; the failed tests' count follows the caption in the title, or
    /// "failed" when the run failed without a failed test.
    void setTestLinks(const QList<tamso::Diagnostic> &frames, qint64 failedTests,
                      bool failed) override;
    /// The Run failed tests button (on while some failed) and Run this test on a test's line, until
    /// the text changes.
    void setTestPicks(const tamso::TestPicks &picks) override;
    void setOutputHeader(const QString &header) override;
    void showProgress(const QString &printedSoFar) override;
    void followOutput(const QString &printedSoFar) override;
    void finishOutput(const QString &header, QString printed, const QString &after) override;
    /// Shows the Stop button while a compiler runs.
    void setStopper(const std::function<void()> &stop) override;

    /// The diagnostic after (before) the current one that is a step, round the end, becomes
    /// current and is chosen; nothing happens without one.
    void nextDiagnostic();
    void previousDiagnostic();

    /// The text view (outputView) and the Stop button, shown only while a compiler runs.
    tamso::OutputView *view() const;
    QPushButton *stopButton() const { return stopButton_; }
    QPushButton *runFailedTestsButton() const { return runFailedButton_; }

signals:
    /// Run failed tests or Run this test: the user wants these tests run, each as the launcher's
    /// method selector.
    void testsChosen(const QStringList &selectors);
    /// A link clicked or entered, or F8 / Shift+F8: the user wants to see that place.
    void diagnosticChosen(const tamso::Diagnostic &diagnostic);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void choose(int index);
    void step(bool forward);
    void startText(const QString &text, bool header);
    void announceResult();
    void showNew(QStringView printedSoFar);
    bool showsStartOf(const QString &header, QStringView printed) const;
    void offerTest(QMenu *menu, qsizetype line);

    Ui::CompilerOutputWindow *ui_;
    QPushButton *stopButton_;
    QPushButton *runFailedButton_;
    tamso::TestPicks picks_; // of the test run the text shows
    std::function<void()> stop_;
    bool header_ = false;   // the output follows the text set, instead of replacing it
    bool followed_ = false; // the view shows the compiler's own text, not a copy
    qsizetype shown_ = -1;  // characters of the output shown; -1: none yet
};
