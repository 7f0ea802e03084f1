#include "compilation.h"

#include "jdk/jdk_tools.h"
#include "missing_library.h"

#include <QCoreApplication>
#include <QDir>
#include <cstring>

namespace tamso {

namespace {

// The English forms come from Tamso's English translation: "%n" alone would say "1 errors".
QString countText(qsizetype n, DiagnosticKind kind) {
    const int count = int(n);
    switch (kind) {
    case DiagnosticKind::Error:
        return QCoreApplication::translate("Compilation", "%n error(s)", nullptr, count);
    case DiagnosticKind::Warning:
        return QCoreApplication::translate("Compilation", "%n warning(s)", nullptr, count);
    default:
        return QCoreApplication::translate("Compilation", "%n other message(s)", nullptr, count);
    }
}

} // namespace

QString diagnosticCounts(const QList<Diagnostic> &diagnostics) {
    qsizetype errors = 0, warnings = 0, others = 0;
    for (const Diagnostic &d : diagnostics)
        ++(d.kind == DiagnosticKind::Error     ? errors
           : d.kind == DiagnosticKind::Warning ? warnings
                                               : others);
    QStringList parts;
    for (const auto &[n, kind] :
         {std::pair{errors, DiagnosticKind::Error}, std::pair{warnings, DiagnosticKind::Warning},
          std::pair{others, DiagnosticKind::Other}})
        if (n > 0)
            parts.append(countText(n, kind));
    return parts.join(QStringLiteral(", "));
}

Compilation::Compilation(CompilerOutput &output, std::function<void()> refreshFileLists,
                         QObject *parent)
    : QObject(parent), output_(output), refreshFileLists_(std::move(refreshFileLists)) {
    connect(&run_, &CompilerRun::outputGrew, this, &Compilation::showProgress);
    // The one time the progress starts again: the server's text gives way to javac's.
    connect(&run_, &CompilerRun::outputRestarted, this, [this] {
        diagnostics_ = ArrivingDiagnostics(workDir_);
        output_.setOutputText(startText_);
    });
    connect(&run_, &CompilerRun::finished, this, &Compilation::report);
}

void Compilation::start(const QString &workDir, const CompileJob &job, const QString &jdkPath) {
    if (isRunning())
        return;
    workDir_ = workDir;
    doneName_ = job.doneName;
    compiler_ = javacPath(jdkPath);
    if (jdkPath != featureJdk_) {
        featureJdk_ = jdkPath;
        jdkFeature_ = jdkFeature(jdkPath);
    }
    diagnostics_ = ArrivingDiagnostics(workDir);
    startText_ = QCoreApplication::translate("Compilation", "Compiling %1...").arg(job.name);
    output_.setOutputText(startText_);
    output_.showOutput();
    // Later programs start in the root too. Should it not be entered, the compiler does not start
    // either: it never runs in whatever directory was current before.
    QDir::setCurrent(workDir);
    run_.start(compiler_, compileArguments(job, annotationProcessing_, jdkFeature_), workDir);
    output_.setStopper([this] { stop(); });
    emit started();
}

void Compilation::showFailure(const QString &text) {
    if (isRunning())
        return;
    output_.setOutputText(text);
    output_.setDiagnostics({}, true);
    output_.raiseOutput();
}

void Compilation::stop() { run_.stop(); }

void Compilation::waitForEnd() { run_.waitForFinished(); }

// The window reads the compiler's text where it grows; its diagnostics are found as it comes.
void Compilation::showProgress() {
    output_.followOutput(run_.output());
    diagnostics_.read(run_.output());
}

// What the window says: the compiler's own text whenever it printed any; else how it ended.
QString Compilation::afterPrinted(const QString &printed) const {
    switch (run_.end()) {
    case RunEnd::FailedToStart:
        return QCoreApplication::translate("Compilation",
                                           "The Java compiler could not be started: %1: %2. "
                                           "Choose a JDK in Edit > Preferences.")
            .arg(compiler_, run_.startError());
    case RunEnd::Stopped:
        return QCoreApplication::translate("Compilation", "Compilation stopped.");
    case RunEnd::TooMuchOutput:
        return QCoreApplication::translate("Compilation",
                                           "The output passed 64 MB; Tamso stopped the compiler.");
    default:
        break;
    }
    if (!printed.isEmpty())
        return libraryHints(printed);
    if (run_.end() == RunEnd::Crashed)
        return QCoreApplication::translate(
                   "Compilation",
                   "The Java compiler was ended by signal %1 (%2) and printed nothing.")
            .arg(QString::number(run_.exitCode()),
                 QString::fromLocal8Bit(strsignal(run_.exitCode())));
    if (run_.exitCode() != 0)
        return QCoreApplication::translate(
                   "Compilation",
                   "The Java compiler ended with exit status %1 and printed nothing.")
            .arg(run_.exitCode());
    return QCoreApplication::translate("Compilation", "Done compiling %1\r\nNo errors or warnings.")
        .arg(doneName_);
}

// Only the English text says which package is missing in words Tamso reads.
QString Compilation::libraryHints(const QString &printed) const {
    const QStringList hints = missingLibraryHints(printed, workDir_);
    if (hints.isEmpty())
        return {};
    return (printed.endsWith(u'\n') ? QString() : QStringLiteral("\r\n")) +
           hints.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// The printed text goes to the window whole, as it was shown: only what follows it is new.
void Compilation::report() {
    const RunEnd end = run_.end();
    QString printed = end == RunEnd::FailedToStart ? QString() : run_.takeOutput();
    const QString after = afterPrinted(printed);
    const bool failed = end == RunEnd::FailedToStart || end == RunEnd::Crashed ||
                        (end == RunEnd::Exited && run_.exitCode() != 0);
    // The text of a start that failed names the compiler's path, which may look like a diagnostic.
    if (end != RunEnd::FailedToStart)
        diagnostics_.finish(printed, after);
    output_.setStopper({});
    output_.finishOutput({}, std::move(printed), after);
    output_.setDiagnostics(end == RunEnd::FailedToStart ? QList<Diagnostic>() : diagnostics_.take(),
                           failed);
    diagnostics_ = ArrivingDiagnostics();
    refreshFileLists_();
    if (end != RunEnd::Stopped) // a stop comes from the window, which is in front already
        output_.raiseOutput();
    emit finished();
}

} // namespace tamso
