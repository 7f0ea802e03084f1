// The output window as the JDK's tools see it: their text, its links, progress and a way to stop.
#pragma once

#include "diagnostics.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>
#include <functional>

namespace tamso {

/// The tests of a finished run that can be run again, each as the launcher's method selector
/// names it ("pkg.CalculatorTest#adds()").
struct TestPicks {
    QStringList failed;         // those that failed, each once
    QHash<int, QString> onLine; // the test that a line of the text names
};

/// What a compilation needs of the compiler output window.
class CompilerOutput {
public:
    virtual ~CompilerOutput() = default;
    /// Replaces the whole text; the diagnostics of the text before are gone with it.
    virtual void setOutputText(const QString &text) = 0;
    virtual QString outputText() const = 0;
    /// Visible and in front, not modal.
    virtual void showOutput() = 0;
    /// In front of every window once, without staying there.
    virtual void raiseOutput() = 0;
    /// The compiler's diagnostics in the text just set, in output order, and whether the compiler
    /// failed (it could not start, ended by a signal or with a status other than 0). A window that
    /// does not lead to the code may ignore them, and those below.
    virtual void setDiagnostics(const QList<Diagnostic> &diagnostics, bool failed) {
        Q_UNUSED(diagnostics)
        Q_UNUSED(failed)
    }
    /// A test run's links: the project's stack frames in the text just set; `failedTests` of
    /// its tests failed, and the run as a whole `failed` (it did not end with all tests passed).
    virtual void setTestLinks(const QList<Diagnostic> &frames, qint64 failedTests, bool failed) {
        Q_UNUSED(frames)
        Q_UNUSED(failedTests)
        Q_UNUSED(failed)
    }
    /// After a test run's links: the tests that can be run again from the window.
    virtual void setTestPicks(const TestPicks &picks) { Q_UNUSED(picks) }
    /// Replaces the whole text with a header that the progress and the end of the output follow
    /// (where setOutputText's text is replaced by them).
    virtual void setOutputHeader(const QString &header) { setOutputText(header); }
    /// While the compiler runs: everything it has printed so far, of which the window adds what
    /// it did not show yet.
    virtual void showProgress(const QString &printedSoFar) { Q_UNUSED(printedSoFar) }
    /// As showProgress, without a copy of what is shown: `printedSoFar` lives on and only grows
    /// (wherever it moves its characters) until the next change of the text (followOutput,
    /// finishOutput, setOutputText, ...).
    virtual void followOutput(const QString &printedSoFar) { showProgress(printedSoFar); }
    /// The end of the output: the text becomes the header (if any), `printed` (everything the
    /// compiler printed, handed over) and `after`; what the progress showed is not set again.
    virtual void finishOutput(const QString &header, QString printed, const QString &after) {
        setOutputText(header + printed + after);
    }
    /// A compiler runs and `stop` ends it; an empty function when none runs any more.
    virtual void setStopper(const std::function<void()> &stop) { Q_UNUSED(stop) }
};

} // namespace tamso
