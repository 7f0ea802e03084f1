#include "test_run.h"

#include "jdk/class_path.h"
#include "jdk/stack_frames.h"
#include "platform/runtime_directory.h"
#include "process/command_line.h"
#include "test_summary.h"

#include "build_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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

// An engine's line at the tree's first level, as the ASCII theme draws it.
bool isEngineLine(QStringView line) {
    return line.startsWith(u"+-- ") || line.startsWith(u"'-- ");
}

// The set-up failures as lines, each linked at its class name to the frame that threw.
void appendSetupFailures(QString &text, QList<Diagnostic> &links, const TestReport &report,
                         const QString &packageRoot) {
    for (const SetupFailure &failure : report.setupFailures) {
        const int line = int(text.count(u'\n'));
        text += setupFailedLine(failure) + QStringLiteral("\r\n");
        const QList<Diagnostic> frame =
            stackFrameLinks(QStringLiteral("  ") + failure.frame + u'\n', packageRoot);
        if (frame.isEmpty())
            continue;
        Diagnostic link = frame.front();
        link.textLine = line;
        link.linkStart = 0;
        link.linkLength = int(failure.className.size());
        link.step = false; // JUnit's own frame of it is the step
        links.append(link);
    }
}

} // namespace

QString testWatchJar(const QString &programDirectory) {
    const QString name = QStringLiteral("tamso-test-watch.jar");
    const QString installed =
        QDir::cleanPath(programDirectory + QStringLiteral("/../share/tamso/") + name);
    if (QFileInfo(installed).isFile())
        return installed;
    const QString built = buildDirectory() + u'/' + name;
    return QFileInfo(built).isFile() ? built : QString();
}

QString withoutIdleEngines(const QString &printed) {
    const QStringList lines = printed.split(QStringLiteral("\r\n"));
    QStringList kept;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (i == 0 && line == u".")
            continue;
        const bool idle = isEngineLine(line) &&
                          (i + 1 == lines.size() || isEngineLine(lines[i + 1]) ||
                           lines[i + 1].isEmpty());
        if (!idle)
            kept.append(line);
    }
    return kept.join(QStringLiteral("\r\n"));
}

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
    connect(&run_, &CaptureRun::outputGrew, this, [this] { output_.showProgress(run_.output()); });
    connect(&run_, &CaptureRun::finished, this, &TestRun::report);
}

TestRun::~TestRun() { removeRunFiles(); }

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
    output_.setOutputText(header());
    output_.showOutput();
    QString error;
    argumentFile_ =
        platform::createPrivateFile("tests-", ".args", argumentFileText(job.classNames), &error);
    if (!argumentFile_.isEmpty() && !job.watchJar.isEmpty())
        reportFile_ = platform::createPrivateFile("tests-", ".report", {}, &error);
    if (argumentFile_.isEmpty() || (!job.watchJar.isEmpty() && reportFile_.isEmpty())) {
        removeRunFiles();
        output_.setOutputText(header() + error);
        output_.setTestLinks({}, 0, true);
        output_.raiseOutput();
        return;
    }
    QStringList classPath = job.classPath;
    classPath.removeAll(job.junitJar);
    QStringList launcher{job.junitJar};
    QStringList properties;
    if (!job.watchJar.isEmpty()) {
        launcher.append(job.watchJar);
        properties << QStringLiteral("-Dtamso.report=") + reportFile_
                   << QStringLiteral("-Dtamso.timeout=%1").arg(job.timeoutSeconds);
    }
    run_.start(runtime,
               properties + QStringList{QStringLiteral("-cp"),
                                        joinedClassPath(launcher + classPath), launcherClass} +
                   testLauncherArguments(job.timeoutSeconds, argumentFile_),
               job.packageRoot);
    output_.setStopper([this] { stop(); });
    emit started();
}

void TestRun::removeRunFiles() {
    for (QString *file : {&argumentFile_, &reportFile_}) {
        if (!file->isEmpty())
            QFile::remove(*file);
        file->clear();
    }
}

void TestRun::report() {
    TestReport watched;
    if (!reportFile_.isEmpty()) {
        QFile file(reportFile_);
        if (file.open(QIODevice::ReadOnly))
            watched = readTestReport(file.readAll());
    }
    removeRunFiles();
    const RunEnd end = run_.end();
    QString text = header();
    std::optional<TestCounts> summary;
    QList<Diagnostic> setupLinks;
    if (end == RunEnd::FailedToStart) {
        text +=
            QCoreApplication::translate("TestRun", "The Java runtime could not be started: %1: %2. "
                                                   "Choose a JDK in Edit > Preferences.")
                .arg(runtime_, run_.startError());
    } else {
        const QString printed = run_.takeOutput();
        summary = testSummary(printed);
        watched.outOfMemory |= !summary && printed.contains(u"java.lang.OutOfMemoryError");
        text += withoutIdleEngines(printed);
        if (!summary && end != RunEnd::Stopped)
            text += watchedResultsText(watched);
        appendSetupFailures(text, setupLinks, watched, job_.packageRoot);
        text += testResultLine(end, run_.exitCode(), summary, watched);
    }
    const qint64 failed = summary ? summary->failed : watched.stuck ? watchedCounts(watched).failed : 0;
    const bool passed = end == RunEnd::Exited && summary && run_.exitCode() == 0;
    output_.setStopper({});
    output_.setOutputText(text);
    output_.setTestLinks(end == RunEnd::FailedToStart
                             ? QList<Diagnostic>()
                             : stackFrameLinks(text, job_.packageRoot) + setupLinks,
                         failed, !passed);
    if (end != RunEnd::Stopped) // a stop comes from the window, which is in front already
        output_.raiseOutput();
    emit finished();
}

} // namespace tamso
