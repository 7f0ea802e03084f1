#include "check_run.h"

#include "checkstyle_lines.h"
#include "javadoc_lines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <cstring>

namespace tamso {

namespace {

QString toolName(CheckKind kind) {
    return kind == CheckKind::Documentation ? QStringLiteral("javadoc")
                                            : QStringLiteral("Checkstyle");
}

// The folder is Tamso's own, in the user's cache: what a run left there goes before the next.
QString emptiedFolder(const QString &folder) {
    QDir dir(folder);
    if ((dir.exists() && !dir.removeRecursively()) || !QDir().mkpath(folder))
        return QCoreApplication::translate("Check", "Tamso cannot make the folder %1 empty.")
            .arg(folder);
    return {};
}

} // namespace

CheckRun::CheckRun(CompilerOutput &output, std::function<void(const QString &)> showTitle,
                   QObject *parent)
    : QObject(parent), output_(output), showTitle_(std::move(showTitle)) {
    connect(&run_, &CaptureRun::outputGrew, this,
            [this] { output_.showProgress(header() + run_.output()); });
    connect(&run_, &CaptureRun::finished, this, &CheckRun::report);
}

QString CheckRun::header() const {
    return (job_.kind == CheckKind::Documentation
                ? QCoreApplication::translate("Check", "Making the documentation of %1...")
                : QCoreApplication::translate("Check", "Checking the style of %1..."))
               .arg(job_.name) +
           QStringLiteral("\r\n");
}

void CheckRun::start(const CheckJob &job) {
    if (isRunning())
        return;
    job_ = job;
    output_.setOutputText(header());
    showTitle_(job.kind == CheckKind::Documentation
                   ? QCoreApplication::translate("Check", "Documentation")
                   : QCoreApplication::translate("Check", "Style"));
    output_.showOutput();
    if (job.kind == CheckKind::Documentation)
        if (const QString error = emptiedFolder(job.outputFolder); !error.isEmpty())
            return showFailure(job.kind, header() + error);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &variable : job.variables)
        if (const qsizetype equals = variable.indexOf(u'='); equals > 0)
            environment.insert(variable.first(equals), variable.sliced(equals + 1));
    run_.start(job.program, job.arguments, job.workDir, environment);
    output_.setStopper([this] { stop(); });
    emit started();
}

void CheckRun::showFailure(CheckKind kind, const QString &text) {
    if (isRunning())
        return;
    output_.setOutputText(text);
    output_.setDiagnostics({}, true);
    showTitle_(kind == CheckKind::Documentation ? documentationTitle({}, true)
                                                : styleTitle(0, true));
    output_.raiseOutput();
}

// The tool's own text; what Tamso adds says how it ended when the tool did not say it.
QString CheckRun::endText(const QString &printed) const {
    const QString tool = toolName(job_.kind);
    switch (run_.end()) {
    case RunEnd::FailedToStart:
        return QCoreApplication::translate("Check", "%1 could not be started: %2: %3.")
            .arg(tool, job_.program, run_.startError());
    case RunEnd::Stopped:
        return printed + QCoreApplication::translate("Check", "%1 was stopped.").arg(tool);
    case RunEnd::TooMuchOutput:
        return printed +
               QCoreApplication::translate("Check", "The output passed 64 MB; Tamso stopped %1.")
                   .arg(tool);
    case RunEnd::Crashed:
        return printed + QCoreApplication::translate("Check", "%1 was ended by signal %2 (%3).")
                             .arg(tool, QString::number(run_.exitCode()),
                                  QString::fromLocal8Bit(strsignal(run_.exitCode())));
    default:
        break;
    }
    if (job_.kind == CheckKind::Documentation && QFileInfo(job_.page).isFile())
        return printed +
               QCoreApplication::translate("Check", "The documentation is in %1.").arg(job_.page);
    if (printed.isEmpty() && run_.exitCode() != 0)
        return QCoreApplication::translate("Check", "%1 ended with exit status %2.")
            .arg(tool)
            .arg(run_.exitCode());
    return printed;
}

void CheckRun::report() {
    const RunEnd end = run_.end();
    const QString text = header() + endText(run_.takeOutput());
    const QList<Diagnostic> found = end == RunEnd::FailedToStart ? QList<Diagnostic>()
                                    : job_.kind == CheckKind::Documentation
                                        ? parseJavadocLines(text, job_.linkRoot)
                                        : parseCheckstyleLines(text, job_.linkRoot);
    const bool exited = end == RunEnd::Exited;
    const bool failed = !exited || (job_.kind == CheckKind::Documentation
                                        ? run_.exitCode() != 0
                                        : checkstyleFailed(run_.exitCode(), found));
    output_.setStopper({});
    output_.setOutputText(text);
    output_.setDiagnostics(found, failed);
    showTitle_(job_.kind == CheckKind::Documentation ? documentationTitle(found, failed)
                                                     : styleTitle(found.size(), failed));
    if (end != RunEnd::Stopped)
        output_.raiseOutput();
    emit finished();
    if (exited && job_.kind == CheckKind::Documentation && QFileInfo(job_.page).isFile())
        emit pageMade(job_.page);
}

} // namespace tamso
