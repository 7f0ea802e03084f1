#include "compilation.h"

#include "command_line.h"
#include "jdk_tools.h"
#include "platform/conventions.h"

#include <QDir>
#include <QFileInfo>
#include <cstring>

namespace tamso {

QString wholeProjectTarget() { return QStringLiteral("*.java"); }

QString diagnosticCounts(const QList<Diagnostic> &diagnostics) {
    qsizetype errors = 0, warnings = 0, others = 0;
    for (const Diagnostic &d : diagnostics)
        ++(d.kind == DiagnosticKind::Error     ? errors
           : d.kind == DiagnosticKind::Warning ? warnings
                                               : others);
    QStringList parts;
    const auto count = [&](qsizetype n, const char *one, const char *many) {
        if (n > 0)
            parts.append(QString::number(n) + u' ' + QLatin1String(n == 1 ? one : many));
    };
    count(errors, "error", "errors");
    count(warnings, "warning", "warnings");
    count(others, "other message", "other messages");
    return parts.join(QStringLiteral(", "));
}

Compilation::Compilation(CompilerOutput &output, std::function<void()> refreshFileLists,
                         QObject *parent)
    : QObject(parent), output_(output), refreshFileLists_(std::move(refreshFileLists)) {
    connect(&run_, &CaptureRun::outputGrew, this, [this] { output_.showProgress(run_.output()); });
    connect(&run_, &CaptureRun::finished, this, &Compilation::report);
}

void Compilation::start(const QString &workDir, const QString &target, const QString &jdkPath) {
    if (isRunning())
        return;
    workDir_ = workDir;
    quotedTarget_ = target == wholeProjectTarget() ? target : quoteArgument(target);
    compiler_ = javacPath(jdkPath);
    output_.setOutputText(QStringLiteral("Compiling ") + platform::lastPathElement(target) +
                          QStringLiteral("..."));
    output_.showOutput();
    QDir::setCurrent(workDir);
    run_.start(compileCommandLine(jdkPath, quotedTarget_));
    output_.setStopper([this] { stop(); });
    emit started();
}

void Compilation::stop() { run_.stop(); }

void Compilation::waitForEnd() { run_.waitForFinished(); }

// What the window says: the compiler's own text whenever it printed any; else how it ended.
QString Compilation::resultText() {
    switch (run_.end()) {
    case RunEnd::FailedToStart:
        return QStringLiteral("The Java compiler could not be started: %1: %2. Choose a JDK in "
                              "Edit > Preferences.")
            .arg(compiler_, run_.startError());
    case RunEnd::Stopped:
        return run_.takeOutput() + QStringLiteral("Compilation stopped.");
    default:
        break;
    }
    const QString printed = run_.takeOutput();
    if (!printed.isEmpty())
        return printed;
    if (run_.end() == RunEnd::Crashed)
        return QStringLiteral("The Java compiler was ended by signal %1 (%2) and printed nothing.")
            .arg(run_.exitCode())
            .arg(QString::fromLocal8Bit(strsignal(run_.exitCode())));
    if (run_.exitCode() != 0)
        return QStringLiteral("The Java compiler ended with exit status %1 and printed nothing.")
            .arg(run_.exitCode());
    return QStringLiteral("Done compiling ") + quotedTarget_ +
           QStringLiteral("\r\nNo errors or warnings.");
}

void Compilation::report() {
    const RunEnd end = run_.end();
    const QString text = resultText();
    output_.setStopper({});
    output_.setOutputText(text);
    if (end != RunEnd::FailedToStart)
        output_.setDiagnostics(parseDiagnostics(text, workDir_));
    refreshFileLists_();
    if (end != RunEnd::Stopped) // a stop comes from the window, which is in front already
        output_.raiseOutput();
    emit finished();
}

void compileFiles(const QString &workDir, const QString &target, const QString &jdkPath,
                  CompilerOutput &output, const std::function<void()> &refreshFileLists) {
    Compilation compilation(output, refreshFileLists);
    compilation.start(workDir, target, jdkPath);
    compilation.waitForEnd();
}

bool projectRootReady(const QString &projectRoot, Prompter &prompter) {
    if (projectRoot.isEmpty()) {
        prompter.message(BoxKind::Error, QStringLiteral("No project root"),
                         QStringLiteral("There is no project root to compile.\r\n\r\nChoose one "
                                        "with File > Set project root first."),
                         BoxButtons::Ok);
        return false;
    }
    if (!QFileInfo(projectRoot).isDir()) {
        prompter.message(BoxKind::Error, QStringLiteral("No such directory"),
                         QStringLiteral("The directory\r\n") + projectRoot +
                             QStringLiteral("\r\n does not exist."),
                         BoxButtons::Ok);
        return false;
    }
    return true;
}

void compileProject(Compilation &compilation, const QString &projectRoot, const QString &jdkPath,
                    Prompter &prompter) {
    if (projectRootReady(projectRoot, prompter))
        compilation.start(projectRoot, wholeProjectTarget(), jdkPath);
}

void compileSelectedFile(Compilation &compilation, int selectedCount, const QString &selectedFile,
                         const QString &projectRoot, const QString &jdkPath, Prompter &prompter) {
    if (selectedCount != 1) {
        prompter.message(BoxKind::Error, QStringLiteral("No file selected"),
                         QStringLiteral("You must first select a file from the Sources list."),
                         BoxButtons::Ok);
        return;
    }
    if (projectRootReady(projectRoot, prompter))
        compilation.start(projectRoot, selectedFile, jdkPath);
}

} // namespace tamso
