/*
 * Makes a jar in steps, each a run of the JDK's jar tool that returns to the event loop. start
 * copies the project's files into a staging folder, then nextLibrary and stepEnded pass control to
 * each other: a library is listed, extracted and merged, until none is left and the jar is
 * created. step_ and library_ say where the job stands when a run ends. All work happens in one
 * temporary folder, and the target is written only from the finished jar. Success and failure
 * alike leave through finish.
 */
#include "jar_job.h"

#include "platform/conventions.h"
#include "platform/regular_file.h"
#include "workspace/whole_file_write.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>

namespace tamso {

namespace {

const QString lineEnd = QStringLiteral("\r\n");

// Far past any jar a course makes; a larger one is not read back into memory.
constexpr qint64 maxJarBytes = qint64(1) << 30;

} // namespace

JarJob::JarJob(CompilerOutput &output, QObject *parent) : QObject(parent), output_(output) {
    connect(&run_, &CaptureRun::finished, this, &JarJob::stepEnded);
}

JarJob::~JarJob() = default;

// Valid only between start and finish, while temporary_ exists.
QString JarJob::staging() const { return temporary_->filePath(QStringLiteral("jar")); }

void JarJob::start(const JarPlan &plan, const QString &target, const QString &jarTool) {
    if (running_)
        return;
    // Set before the output and the started signal reach other code, so a second start from there
    // returns at once.
    running_ = true;
    plan_ = plan;
    target_ = target;
    jarTool_ = jarTool;
    library_ = 0;
    shown_ = QCoreApplication::translate("JarJob", "Making %1...")
                 .arg(platform::lastPathElement(target)) +
             lineEnd;
    for (const QString &note : plan.notes)
        shown_ += note + lineEnd;
    output_.setOutputText(shown_);
    output_.showOutput();
    output_.setStopper([this] { stop(); });
    // Sent before the first step that can fail, so a listener sees started ahead of finished even
    // when the job ends inside this call.
    emit started();
    temporary_ = std::make_unique<QTemporaryDir>();
    if (!temporary_->isValid())
        return finish(shown_ + QCoreApplication::translate(
                                   "JarJob", "Tamso could not make a temporary folder: %1.")
                                   .arg(temporary_->errorString()),
                      true);
    merge_ = std::make_unique<JarMerge>(staging());
    const QDir root(plan.packageRoot), into(staging());
    // The project's own files go in before any library; JarMerge keeps the first of each name, so
    // a library cannot replace them.
    for (const QString &file : plan.files) {
        const QString to = into.filePath(file);
        if (!QDir().mkpath(QFileInfo(to).path()) || !QFile::copy(root.filePath(file), to))
            return finish(shown_ +
                              QCoreApplication::translate("JarJob", "%1 could not be copied to %2.")
                                  .arg(root.filePath(file), to),
                          true);
    }
    nextLibrary();
}

void JarJob::runTool(Step step, const QStringList &arguments, const QString &workingDirectory) {
    // step_ has to be set before the run starts, since stepEnded reads it to know what has ended.
    step_ = step;
    run_.start(jarTool_, arguments, workingDirectory);
}

// Each library is listed, then unpacked into a folder of its own, then merged.
void JarJob::nextLibrary() {
    if (library_ < plan_.libraryJars.size())
        return runTool(Step::List, {QStringLiteral("--list"), QStringLiteral("--file"),
                                    plan_.libraryJars[library_]});
    // The merge is complete here, so its notes and its multi-release flag are final.
    for (const QString &note : merge_->notes())
        shown_ += note + lineEnd;
    output_.showProgress(shown_);
    const QString manifest = temporary_->filePath(QStringLiteral("MANIFEST.MF"));
    if (const QString failure =
            writeWholeFile(manifest, manifestText(plan_.mainClass, merge_->multiRelease()));
        !failure.isEmpty())
        return finish(shown_ + failure, true);
    // The manifest and made.jar lie beside the staging folder, not in it, or "." would take them
    // in as entries. With -C the entries are named from the staging folder on.
    runTool(Step::Create,
            {QStringLiteral("--create"), QStringLiteral("--file"),
             temporary_->filePath(QStringLiteral("made.jar")), QStringLiteral("--manifest"),
             manifest, QStringLiteral("-C"), staging(), QStringLiteral(".")});
}

// An entry named "../x" or "/x" would be unpacked outside the folder: the jar is refused.
bool JarJob::takeListing() {
    const QString jar = plan_.libraryJars[library_];
    for (const QString &name : run_.output().split(lineEnd, Qt::SkipEmptyParts))
        if (!safeEntryName(name)) {
            // One such name ends the whole job, not just this library. finish has run when false
            // is returned, so the caller must do no more than return.
            finish(shown_ + QCoreApplication::translate(
                                "JarJob",
                                "%1 holds an entry named %2, which would be unpacked outside its "
                                "folder; Tamso does not merge this jar.")
                                .arg(jar, name),
                   true);
            return false;
        }
    return true;
}

// The empty text means the tool succeeded; its output then stays in run_ for takeListing or the
// closing message. Otherwise what the tool printed is taken and put before the reason, so the user
// sees both.
QString JarJob::toolEndText() {
    switch (run_.end()) {
    case RunEnd::FailedToStart:
        return QCoreApplication::translate(
                   "JarJob",
                   "The jar tool could not be started: %1: %2. Choose a JDK in Edit > Preferences.")
            .arg(jarTool_, run_.startError());
    case RunEnd::Stopped:
        return run_.takeOutput() + QCoreApplication::translate("JarJob", "Making the jar stopped.");
    case RunEnd::TooMuchOutput:
        return run_.takeOutput() +
               QCoreApplication::translate("JarJob",
                                           "The output passed 64 MB; Tamso stopped the jar tool.");
    // For a crash exitCode() holds the signal's number, which is why the exit status is looked at
    // only after this switch.
    case RunEnd::Crashed:
        return run_.takeOutput() +
               QCoreApplication::translate("JarJob", "The jar tool was ended by signal %1 (%2).")
                   .arg(QString::number(run_.exitCode()),
                        QString::fromLocal8Bit(strsignal(run_.exitCode())));
    default:
        break;
    }
    if (run_.exitCode() != 0)
        return run_.takeOutput() +
               QCoreApplication::translate("JarJob", "The jar tool ended with exit status %1.")
                   .arg(run_.exitCode());
    return {};
}

void JarJob::stepEnded() {
    // A job the user stopped ends as failed too, but does not raise the output window.
    if (const QString ended = toolEndText(); !ended.isEmpty())
        return finish(shown_ + ended, true, run_.end() != RunEnd::Stopped);
    switch (step_) {
    case Step::List: {
        if (!takeListing())
            return;
        // A folder for each library, lib-0, lib-1 and so on, keeps equal names apart until the
        // merge can compare them. Extraction writes into the working directory, so the folder must
        // exist before the tool starts.
        const QString folder = temporary_->filePath(QStringLiteral("lib-%1").arg(library_));
        if (!QDir().mkpath(folder))
            return finish(shown_ + QCoreApplication::translate(
                                       "JarJob", "Tamso could not make a temporary folder: %1.")
                                       .arg(folder),
                          true);
        return runTool(
            Step::Extract,
            {QStringLiteral("--extract"), QStringLiteral("--file"), plan_.libraryJars[library_]},
            folder);
    }
    case Step::Extract: {
        const QString folder = temporary_->filePath(QStringLiteral("lib-%1").arg(library_));
        if (const QString failure =
                merge_->add(folder, platform::lastPathElement(plan_.libraryJars[library_]));
            !failure.isEmpty())
            return finish(shown_ + failure, true);
        // Counted up only after the merge, because listing, extracting and merging all find the
        // jar and its folder by the same library_.
        ++library_;
        return nextLibrary();
    }
    case Step::Create:
        break;
    }
    const QString printed = run_.takeOutput();
    // The jar is read back and then written to the target, so a job that fails or is stopped
    // before this point leaves an older jar there untouched.
    const platform::RegularFileBytes made =
        platform::readRegularFile(temporary_->filePath(QStringLiteral("made.jar")), maxJarBytes);
    const QString name = platform::lastPathElement(target_);
    if (made.outcome != platform::RegularFileBytes::Outcome::Read)
        return finish(
            shown_ + printed +
                QCoreApplication::translate("JarJob", "The jar tool made no %1.").arg(name),
            true);
    if (const QString failure = writeWholeFile(target_, made.bytes); !failure.isEmpty())
        return finish(shown_ + printed +
                          QCoreApplication::translate("JarJob", "%1 could not be written: %2")
                              .arg(target_, failure),
                      true);
    // The text is built before finish runs, while the staging folder can still be counted; the
    // count includes the libraries' classes. The size is rounded up: 2049 bytes give 3 KB, 2048
    // give 2.
    finish(shown_ + printed +
               QCoreApplication::translate("JarJob",
                                           "Made %1: %2 classes, %3 KB. Run it with java -jar %1")
                   .arg(name, QString::number(classFileCount(staging())),
                        QString::number((made.bytes.size() + 1023) / 1024)),
           false);
}

// Deletes the temporary folder with all that was unpacked, and takes the stopper back so that the
// window can no longer stop a job that is over.
void JarJob::finish(const QString &text, bool failed, bool raise) {
    temporary_.reset();
    merge_.reset();
    running_ = false;
    output_.setStopper({});
    output_.setOutputText(text);
    output_.setDiagnostics({}, failed);
    if (raise) // a stop comes from the window, which is in front already
        output_.raiseOutput();
    // Comes last, with running_ already false, so that a listener may start the next job from its
    // slot.
    emit finished();
}

// Returns at once when no job runs: finished would not come, and the loop would wait for ever.
// User input stays out of the loop, but the tool's end is still handled, so the steps go on.
void JarJob::waitForEnd() {
    if (!running_)
        return;
    QEventLoop loop;
    connect(this, &JarJob::finished, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace tamso
