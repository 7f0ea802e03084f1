/*
 * Runs the Java compiler for a whole project or one file and shows how it went in the output
 * window. compileProject and compileSelectedFile first have projectRootReady check the root and
 * tell the user what is wrong, then call Compilation::start. From there the run's signals drive
 * the rest: growing output is shown as progress, and the end leads to report, which sets the final
 * text and diagnostics and refreshes the file lists. The directory, target and compiler path
 * stored by start are read again at the end, so start does nothing while a run is going on.
 */
#include "compilation.h"

#include "jdk_tools.h"
#include "platform/conventions.h"
#include "process/command_line.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace tamso {

// Besides being the pattern handed to the compiler's command line, this value is the mark by which
// start knows a whole-project run.
QString wholeProjectTarget() { return QStringLiteral("*.java"); }

namespace {

// English has one form for 1 and one for every other count; each source carries all the forms
// of a translation's language, so that either may stand for any count.
QString countText(qsizetype n, DiagnosticKind kind) {
    const int count = int(n);
    switch (kind) {
    case DiagnosticKind::Error:
        return n == 1 ? QCoreApplication::translate("Compilation", "%n error", nullptr, count)
                      : QCoreApplication::translate("Compilation", "%n errors", nullptr, count);
    case DiagnosticKind::Warning:
        return n == 1 ? QCoreApplication::translate("Compilation", "%n warning", nullptr, count)
                      : QCoreApplication::translate("Compilation", "%n warnings", nullptr, count);
    default:
        return n == 1
                   ? QCoreApplication::translate("Compilation", "%n other message", nullptr, count)
                   : QCoreApplication::translate("Compilation", "%n other messages", nullptr,
                                                 count);
    }
}

} // namespace

QString diagnosticCounts(const QList<Diagnostic> &diagnostics) {
    qsizetype errors = 0, warnings = 0, others = 0;
    // The nested conditional yields one of the three counters itself, not a copy, so the increment
    // lands in it. This works because all three have the same type.
    for (const Diagnostic &d : diagnostics)
        ++(d.kind == DiagnosticKind::Error     ? errors
           : d.kind == DiagnosticKind::Warning ? warnings
                                               : others);
    QStringList parts;
    // Kinds with a count of 0 are left out: 2 errors and 1 warning give "2 errors, 1 warning", and
    // an empty list gives an empty string.
    for (const auto &[n, kind] :
         {std::pair{errors, DiagnosticKind::Error}, std::pair{warnings, DiagnosticKind::Warning},
          std::pair{others, DiagnosticKind::Other}})
        if (n > 0)
            parts.append(countText(n, kind));
    return parts.join(QStringLiteral(", "));
}

// The output is held by reference, so it must outlive this object. The function is called at the
// end of each run without a check, so it must not be empty.
Compilation::Compilation(CompilerOutput &output, std::function<void()> refreshFileLists,
                         QObject *parent)
    : QObject(parent), output_(output), refreshFileLists_(std::move(refreshFileLists)) {
    connect(&run_, &CompilerRun::outputGrew, this, [this] { output_.showProgress(run_.output()); });
    connect(&run_, &CompilerRun::finished, this, &Compilation::report);
}

void Compilation::start(const QString &workDir, const QString &target, const QString &jdkPath) {
    if (isRunning())
        return;
    workDir_ = workDir;
    // A file's path is quoted so that one with spaces stays a single argument; the pattern goes in
    // as it is.
    quotedTarget_ = target == wholeProjectTarget() ? target : quoteArgument(target);
    // Kept only for the message of a compiler that could not be started.
    compiler_ = javacPath(jdkPath);
    output_.setOutputText(QCoreApplication::translate("Compilation", "Compiling %1...")
                              .arg(platform::lastPathElement(target)));
    output_.showOutput();
    // Later programs start in the root too. Should it not be entered, the compiler does not start
    // either: it never runs in whatever directory was current before.
    QDir::setCurrent(workDir);
    run_.start(compileCommandLine(jdkPath, quotedTarget_, annotationProcessing_), workDir);
    output_.setStopper([this] { stop(); });
    emit started();
}

// Only asks the run to end. The closing text, the refresh and the finished signal still come from
// report, once the run signals its end.
void Compilation::stop() { run_.stop(); }

void Compilation::waitForEnd() { run_.waitForFinished(); }

// What the window says: the compiler's own text whenever it printed any; else how it ended.
QString Compilation::resultText() {
    switch (run_.end()) {
    // Both values go into one arg call, which fills the markers in a single pass: a "%2" inside
    // the path stays as it is.
    case RunEnd::FailedToStart:
        return QCoreApplication::translate("Compilation",
                                           "The Java compiler could not be started: %1: %2. "
                                           "Choose a JDK in Edit > Preferences.")
            .arg(compiler_, run_.startError());
    // What the compiler printed before the stop is kept, with the note after it.
    case RunEnd::Stopped:
        return run_.takeOutput() +
               QCoreApplication::translate("Compilation", "Compilation stopped.");
    case RunEnd::TooMuchOutput:
        return run_.takeOutput() +
               QCoreApplication::translate("Compilation",
                                           "The output passed 64 MB; Tamso stopped the compiler.");
    default:
        break;
    }
    const QString printed = run_.takeOutput();
    if (!printed.isEmpty())
        return printed;
    // Here exitCode is the signal's number, which strsignal puts into words: 9 becomes "Killed" on
    // Linux.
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
    // Reached only with exit status 0 and nothing printed, so a compilation with warnings shows
    // those instead.
    return QCoreApplication::translate("Compilation", "Done compiling %1\r\nNo errors or warnings.")
        .arg(quotedTarget_);
}

void Compilation::report() {
    const RunEnd end = run_.end();
    // Taken once and used twice below, because resultText takes the output out of the run.
    const QString text = resultText();
    // A stopped run and one with too much output do not count as failed; exit status 1 does, and
    // status 0 with warnings does not.
    const bool failed = end == RunEnd::FailedToStart || end == RunEnd::Crashed ||
                        (end == RunEnd::Exited && run_.exitCode() != 0);
    // An empty function takes back the stopper set by start, now that there is no run left to
    // stop.
    output_.setStopper({});
    output_.setOutputText(text);
    // The text of a start that failed names the compiler's path, which may look like a diagnostic.
    output_.setDiagnostics(end == RunEnd::FailedToStart ? QList<Diagnostic>()
                                                        : parseDiagnostics(text, workDir_),
                           failed);
    // Done however the run ended, since even a failed or stopped compiler may have written class
    // files.
    refreshFileLists_();
    if (end != RunEnd::Stopped) // a stop comes from the window, which is in front already
        output_.raiseOutput();
    // Comes last, so that whoever listens finds the text, the diagnostics and the file lists up to
    // date.
    emit finished();
}

// Checks from the plainest trouble to the least obvious, so that the user gets the most exact
// message, and shows at most one box. On success the program's current directory is the project
// root.
bool projectRootReady(const QString &projectRoot, Prompter &prompter) {
    if (projectRoot.isEmpty()) {
        prompter.message(BoxKind::Error,
                         QCoreApplication::translate("Compilation", "No project root"),
                         QCoreApplication::translate("Compilation",
                                                     "There is no project root to compile.\r\n\r\n"
                                                     "Choose one with File > Set project root "
                                                     "first."),
                         BoxButtons::Ok);
        return false;
    }
    if (!QFileInfo(projectRoot).isDir()) {
        prompter.message(
            BoxKind::Error, QCoreApplication::translate("Compilation", "No such directory"),
            QCoreApplication::translate("Compilation", "The directory\r\n%1\r\n does not exist.")
                .arg(projectRoot),
            BoxButtons::Ok);
        return false;
    }
    // Entering the directory is the test itself: one that exists may still refuse access, which
    // isDir does not tell.
    if (!QDir::setCurrent(projectRoot)) {
        // errno is read at once, because the translation and the message box may overwrite it.
        const QString reason = qt_error_string(errno);
        prompter.message(BoxKind::Error,
                         QCoreApplication::translate("Compilation", "Project root not accessible"),
                         QCoreApplication::translate(
                             "Compilation",
                             "Tamso cannot enter the project root\r\n%1\r\nto compile there: "
                             "%2.\r\n\r\nAsk for access to this directory or choose another "
                             "one with File > Set project root.")
                             .arg(projectRoot, reason),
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
    // No selection and a selection of several files get the same message, as a run takes a single
    // file.
    if (selectedCount != 1) {
        prompter.message(BoxKind::Error,
                         QCoreApplication::translate("Compilation", "No file selected"),
                         QCoreApplication::translate(
                             "Compilation", "You must first select a file from the Sources list."),
                         BoxButtons::Ok);
        return;
    }
    // The compiler runs in the project root, not in the file's own directory, just as for the
    // whole project.
    if (projectRootReady(projectRoot, prompter))
        compilation.start(projectRoot, selectedFile, jdkPath);
}

} // namespace tamso
