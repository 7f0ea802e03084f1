// What Tamso's watch on a test run wrote as the run went on, and how it is shown.
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tamso {

/// One test's end: its status as JUnit names it (SUCCESSFUL, FAILED, ABORTED, SKIPPED).
struct WatchedTest {
    QString status;
    QString className;
    QString name;
    QString message;
    QString selector; // "pkg.CalculatorTest#adds()", empty for a test of no method
    QStringList path; // its names from its class down to it, as JUnit's tree nests them
};

/// A class whose set-up failed before `notRun` of its tests started.
struct SetupFailure {
    QString className;
    qint64 notRun = 0;
    QString reason; // "IllegalStateException: no db"
    QString frame;  // "pkg.CalculatorTest.setUp(CalculatorTest.java:9)", empty when unknown
};

/// The test (or, for a constructor or initialiser, the class) that passed the time limit and
/// did not end when interrupted; the watch then ended the JVM.
struct StuckTest {
    QString className;
    QString name;
    bool isTest = true;
    int seconds = 0;
    QString selector; // as WatchedTest's
};

struct TestReport {
    std::optional<qint64> planned; // the tests JUnit found; none: the run never got that far
    QList<WatchedTest> results;
    QList<SetupFailure> setupFailures;
    std::optional<StuckTest> stuck;
    bool exitedDuringRun = false; // the JVM exited (System.exit) before the run was over
    bool outOfMemory = false;
    bool finished = false;
    int endedProcesses = 0; // what the tests left running, ended after the run
};

/// The watch's report file's text; lines it does not know are left out.
TestReport readTestReport(QByteArrayView text);

/// The kept results, a class a line and its tests below it, for a run that ended before JUnit
/// printed them; each line ends in CR LF.
QString watchedResultsText(const TestReport &report);
/// The test each line of watchedResultsText names, as its selector; empty for a class's line.
QStringList watchedResultSelectors(const TestReport &report);

/// "CLASS: set-up failed (REASON); its N tests did not run."
QString setupFailedLine(const SetupFailure &failure);

} // namespace tamso
