/*
 * Carries out one JUnit run at a time and turns its end into text, links and picks in the output
 * window. start() writes the run's files, builds the java arguments and offers them to warm_; if
 * that refuses at once or declines later, startConsole() runs the same arguments through run_.
 * Either one's finished signal leads to report(), which reads the watch's file, shows the result
 * and prepares the next warm runner. Links and picks are found in one piece of the text and then
 * shifted to their line in the window.
 */
#include "test_run.h"

#include "jdk/class_path.h"
#include "jdk/stack_frames.h"
#include "platform/runtime_directory.h"
#include "process/command_line.h"
#include "test_picks.h"
#include "test_summary.h"
#include "test_tree.h"

#include "process/input_pause.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>

namespace tamso {

namespace {

const QString launcherClass = QStringLiteral("org.junit.platform.console.ConsoleLauncher");

// One selector a line: the launcher reads no naming rule into a class selected by name.
QByteArray argumentFileText(const TestJob &job) {
    QByteArray text;
    for (const QString &selector : selectorArguments(job.classNames, job.methods))
        text += selector.toUtf8() + '\n';
    return text;
}

// The set-up failures as lines after `linesBefore` lines of the window, each linked at its class
// name to the frame that threw.
void appendSetupFailures(QString &text, QList<Diagnostic> &links, const TestReport &report,
                         const QString &packageRoot, int linesBefore) {
    for (const SetupFailure &failure : report.setupFailures) {
        const int line = linesBefore + int(text.count(u'\n'));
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

// The tests the window can run again, by the lines of its text: JUnit's report after `headLines`,
// and the kept results from `resultsLine` on (-1: not shown).
TestPicks picksOf(QStringView printed, const TestReport &report, int headLines, int resultsLine) {
    TestPicks picks{failedTestSelectors(report), {}};
    const QHash<int, QString> named = testLinesOf(printed, report);
    for (auto at = named.cbegin(); at != named.cend(); ++at)
        picks.onLine.insert(headLines + at.key(), at.value());
    if (resultsLine < 0)
        return picks;
    const QStringList results = watchedResultSelectors(report);
    // Class lines have an empty selector and drop out here, while i still counts them.
    for (int i = 0; i < results.size(); ++i)
        if (isSelector(results[i]))
            picks.onLine.insert(resultsLine + i, results[i]);
    return picks;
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
    connect(&run_, &CaptureRun::finished, this, [this] {
        report(run_.end(), run_.exitCode(),
               run_.end() == RunEnd::FailedToStart ? QString() : run_.takeOutput());
    });
    connect(&warm_, &WarmRun::outputGrew, this, [this] { output_.followOutput(warm_.output()); });
    connect(&warm_, &WarmRun::finished, this,
            [this] { report(warm_.end(), warm_.exitCode(), warm_.takeOutput()); });
    // This path does not go through report(), so the argument and report files are still there for
    // the console run.
    connect(&warm_, &WarmRun::declined, this, [this] {
        output_.followOutput(QString());
        startConsole();
    });
}

// Removes the files of a run that was never reported.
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
    // A second start would overwrite job_ and the file names that the current run still needs at
    // its end.
    if (isRunning())
        return;
    job_ = job;
    runtime_ = runtime;
    output_.setOutputHeader(header());
    output_.showOutput();
    QString error;
    argumentFile_ = platform::createPrivateFile("tests-", ".args", argumentFileText(job), &error);
    if (!argumentFile_.isEmpty())
        reportFile_ = platform::createPrivateFile("tests-", ".report", {}, &error);
    // reportFile_ is empty when either file failed, as it is tried only after the argument file;
    // removeRunFiles() then takes back an argument file already written. Neither started nor
    // finished is emitted on this path.
    if (reportFile_.isEmpty()) {
        removeRunFiles();
        output_.setOutputText(header() + error);
        output_.setTestLinks({}, 0, true);
        output_.raiseOutput();
        return;
    }
    QStringList classPath = job.classPath;
    // The JUnit jar is put first on the class path, so its entry among the job's own is removed
    // rather than listed twice.
    classPath.removeAll(job.junitJar);
    QStringList launcher{job.junitJar};
    QStringList properties;
    if (!job.watchJar.isEmpty()) {
        launcher.append(job.watchJar);
        properties << QStringLiteral("-Dtamso.report=") + reportFile_
                   << QStringLiteral("-Dtamso.timeout=%1").arg(job.timeoutSeconds);
    }
    // The order matters to java: its own options stand before the main class, and what follows the
    // class goes to the launcher.
    arguments_ =
        properties +
        QStringList{QStringLiteral("-cp"), joinedClassPath(launcher + classPath), launcherClass} +
        testLauncherArguments(job.timeoutSeconds, argumentFile_);
    if (!warm_.start(serverKey(), arguments_, reportFile_))
        startConsole();
    output_.setStopper([this] { stop(); });
    emit started();
}

// A runtime that cannot start says so itself, as one that runs directly does.
void TestRun::startConsole() {
    if (job_.subreaper.isEmpty() || !QFileInfo(runtime_).isExecutable())
        run_.start(runtime_, arguments_, job_.packageRoot);
    else
        run_.start(job_.subreaper, QStringList{reportFile_, runtime_} + arguments_,
                   job_.packageRoot);
}

// The class path and the timeout are not part of the key: they travel in arguments_ with each run,
// so they may differ between runs of one warm runner.
TestServerKey TestRun::serverKey() const {
    return {runtime_, job_.packageRoot, job_.junitJar, job_.watchJar, job_.subreaper};
}

void TestRun::stop() {
    warm_.stop();
    run_.stop();
}

void TestRun::waitForEnd() {
    if (!warm_.isRunning())
        return void(run_.waitForFinished());
    // A warm run can still be declined and go on in the console, so the wait is for this object's
    // finished signal, which report() emits on either path.
    QEventLoop loop;
    connect(this, &TestRun::finished, &loop, &QEventLoop::quit);
    InputPause pause;
    loop.exec();
    pause.release();
}

void TestRun::removeRunFiles() {
    for (QString *file : {&argumentFile_, &reportFile_}) {
        if (!file->isEmpty())
            QFile::remove(*file);
        // start() and report() take an empty name to mean that there is no file, and a second call
        // then finds nothing to remove.
        file->clear();
    }
}

// The header and the printed text stay as shown; the result line follows them.
void TestRun::report(RunEnd end, int exitCode, QString printed) {
    TestReport watched;
    if (!reportFile_.isEmpty()) {
        QFile file(reportFile_);
        if (file.open(QIODevice::ReadOnly))
            watched = readTestReport(file.readAll());
    }
    removeRunFiles();
    const QString head = header();
    QString after;
    QList<Diagnostic> frames;
    std::optional<TestCounts> summary;
    QList<Diagnostic> setupLinks;
    TestPicks picks;
    if (end == RunEnd::FailedToStart) {
        after =
            QCoreApplication::translate("TestRun", "The Java runtime could not be started: %1: %2. "
                                                   "Choose a JDK in Edit > Preferences.")
                .arg(runtime_, run_.startError());
    } else {
        summary = testSummary(printed);
        // Looked for only without a summary: in a run that JUnit summed up, a test may merely have
        // printed the error's name.
        watched.outOfMemory |= !summary && printed.contains(u"java.lang.OutOfMemoryError");
        // This may change the lines, so the counts, picks and links below are all taken from its
        // result, which is the text shown.
        printed = withoutIdleEngines(printed);
        const int headLines = int(head.count(u'\n'));
        const int printedLines = headLines + int(printed.count(u'\n'));
        const bool resultsShown = !summary && end != RunEnd::Stopped;
        // The kept results must stay first in after, because picksOf takes printedLines as the
        // line of their first entry. The set-up failures can follow, since they count the breaks
        // already there.
        if (resultsShown)
            after += watchedResultsText(watched);
        picks = picksOf(printed, watched, headLines, resultsShown ? printedLines : -1);
        appendSetupFailures(after, setupLinks, watched, job_.packageRoot, printedLines);
        if (watched.endedProcesses > 0)
            after += QCoreApplication::translate("TestRun",
                                                 "Tamso ended %n processes the tests left running.",
                                                 nullptr, watched.endedProcesses) +
                     QStringLiteral("\r\n");
        after += testResultLine(end, exitCode, summary, watched);
        frames = stackFrameLinks(printed, job_.packageRoot);
        for (Diagnostic &frame : frames)
            frame.textLine += headLines;
        for (Diagnostic frame : stackFrameLinks(after, job_.packageRoot)) {
            frame.textLine += printedLines;
            frames.append(frame);
        }
    }
    // JUnit's own count wins. Without it the watched count is used just when a test got stuck;
    // otherwise the number is 0.
    const qint64 failed = summary         ? summary->failed
                          : watched.stuck ? watchedCounts(watched).failed
                                          : 0;
    // Exit code 0 is not enough: a test that calls System.exit(0) ends the JVM before JUnit has
    // summed up.
    const bool passed = end == RunEnd::Exited && summary && exitCode == 0;
    output_.setStopper({});
    // printed is moved away here, so the links and picks had to be worked out above.
    output_.finishOutput(head, std::move(printed), after);
    output_.setTestLinks(frames + setupLinks, failed, !passed);
    output_.setTestPicks(picks);
    if (end != RunEnd::Stopped) // a stop comes from the window, which is in front already
        output_.raiseOutput();
    warm_.prepare(serverKey()); // after the run, so that its start takes nothing from the run
    // Comes last, because waitForEnd() may return on it and the result must be shown by then.
    emit finished();
}

} // namespace tamso
