#include "test_run.h"

#include "jdk/class_path.h"
#include "jdk/stack_frames.h"
#include "platform/runtime_directory.h"
#include "process/command_line.h"
#include "test_summary.h"

#include <QCoreApplication>
#include <QFile>

namespace tamso {

namespace {

const QString launcherClass = QStringLiteral("org.junit.platform.console.ConsoleLauncher");

// One class a line: the launcher reads no naming rule into a class selected by name.
QByteArray argumentFileText(const QStringList &classNames) {
    QByteArray text;
    for (const QString &name : classNames)
        text += "--select-class=" + name.toUtf8() + '\n';
    return text;
}

} // namespace

QStringList testLauncherArguments(int timeoutSeconds, const QString &argumentFile) {
    QStringList arguments{QStringLiteral("--disable-banner"),
                          QStringLiteral("--disable-ansi-colors"), QStringLiteral("--details=tree"),
                          QStringLiteral("--details-theme=ascii"),
                          QStringLiteral("--fail-if-no-tests")};
    // A separate thread lets a test that never returns fail while the run goes on.
    if (timeoutSeconds > 0)
        arguments << QStringLiteral("--config=junit.jupiter.execution.timeout.default=%1s")
                         .arg(timeoutSeconds)
                  << QStringLiteral("--config=junit.jupiter.execution.timeout.thread.mode.default="
                                    "SEPARATE_THREAD");
    arguments << u'@' + argumentFile;
    return arguments;
}

TestRun::TestRun(CompilerOutput &output, QObject *parent) : QObject(parent), output_(output) {
    connect(&run_, &CaptureRun::outputGrew, this, [this] { output_.followOutput(run_.output()); });
    connect(&run_, &CaptureRun::finished, this, &TestRun::report);
}

TestRun::~TestRun() { removeArgumentFile(); }

QString TestRun::header() const {
    QString text = QCoreApplication::translate("TestRun", "Testing %1...").arg(job_.title) +
                   QStringLiteral("\r\n");
    for (const QString &note : job_.notes)
        text += note + QStringLiteral("\r\n");
    return text;
}

// JUnit's own --class-path does not expand "lib/*"; the runtime's -cp does.
void TestRun::start(const TestJob &job, const QString &runtime) {
    if (isRunning())
        return;
    job_ = job;
    runtime_ = runtime;
    output_.setOutputHeader(header());
    output_.showOutput();
    QString error;
    argumentFile_ =
        platform::createPrivateFile("tests-", ".args", argumentFileText(job.classNames), &error);
    if (argumentFile_.isEmpty()) {
        output_.setOutputText(header() + error);
        output_.setTestLinks({}, 0, true);
        output_.raiseOutput();
        return;
    }
    QStringList classPath = job.classPath;
    classPath.removeAll(job.junitJar);
    run_.start(runtime,
               QStringList{QStringLiteral("-cp"),
                           joinedClassPath(QStringList{job.junitJar} + classPath), launcherClass} +
                   testLauncherArguments(job.timeoutSeconds, argumentFile_),
               job.packageRoot);
    output_.setStopper([this] { stop(); });
    emit started();
}

void TestRun::removeArgumentFile() {
    if (!argumentFile_.isEmpty())
        QFile::remove(argumentFile_);
    argumentFile_.clear();
}

// The header and the printed text stay as shown; the result line follows them.
void TestRun::report() {
    removeArgumentFile();
    const RunEnd end = run_.end();
    const QString head = header();
    QString printed;
    QString after;
    QList<Diagnostic> frames;
    std::optional<TestCounts> summary;
    if (end == RunEnd::FailedToStart) {
        after =
            QCoreApplication::translate("TestRun", "The Java runtime could not be started: %1: %2. "
                                                   "Choose a JDK in Edit > Preferences.")
                .arg(runtime_, run_.startError());
    } else {
        printed = run_.takeOutput();
        summary = testSummary(printed);
        after = testResultLine(end, run_.exitCode(), summary);
        frames = stackFrameLinks(printed, job_.packageRoot);
        const int headLines = int(head.count(u'\n'));
        for (Diagnostic &frame : frames)
            frame.textLine += headLines;
    }
    const qint64 failed = summary ? summary->failed : 0;
    const bool passed = end == RunEnd::Exited && summary && run_.exitCode() == 0;
    output_.setStopper({});
    output_.finishOutput(head, std::move(printed), after);
    output_.setTestLinks(frames, failed, !passed);
    if (end != RunEnd::Stopped) // a stop comes from the window, which is in front already
        output_.raiseOutput();
    emit finished();
}

} // namespace tamso
