/*
 * Turns the end of a test run into the text shown under it. testSummary reads the counts from what
 * the launcher printed, while watchedCounts builds the same structure from the watch's report, for
 * runs that ended before a summary. testResultLine picks the wording: it takes the exceptional
 * ends first, then the exit status, and hands a run without a usable summary to earlyEnd. Nothing
 * is kept between calls, so the functions may be called in any order.
 */
#include "test_summary.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace tamso {

namespace {

// The launcher's exit status: 2 with --fail-if-no-tests and nothing found, 255 its own error.
constexpr int noTestsStatus = 2, launcherErrorStatus = 255;

// English chooses its singular from tamso_en.ts, as every language does its forms.
QString countsLine(const TestCounts &counts) {
    const int n = int(counts.found);
    QString line =
        counts.aborted == 0
            ? QCoreApplication::translate("TestRun", "%n tests: %1 passed, %2 failed, %3 skipped.",
                                          nullptr, n)
            : QCoreApplication::translate(
                  "TestRun", "%n tests: %1 passed, %2 failed, %3 skipped, %4 aborted.", nullptr, n);
    // translate has already put the number in for %n; each arg then fills the lowest marker left,
    // so the order here must follow %1, %2, %3. The fourth value is given only to the text that
    // has a %4.
    line = line.arg(counts.successful).arg(counts.failed).arg(counts.skipped);
    if (counts.aborted != 0)
        line = line.arg(counts.aborted);
    // The addition goes in before the last character, the full stop, so each translation must end
    // in a one-character stop. With 10 found, 6 passed, 1 failed and 1 skipped, the line ends "1
    // skipped, 2 did not run."
    if (const qint64 notRun = notRunCount(counts); notRun > 0)
        line.insert(line.size() - 1,
                    QCoreApplication::translate("TestRun", ", %1 did not run").arg(notRun));
    return line;
}

// The count of one summary line, by its word.
qint64 *countFor(TestCounts &counts, QStringView kind) {
    if (kind == u"found")
        return &counts.found;
    if (kind == u"skipped")
        return &counts.skipped;
    if (kind == u"aborted")
        return &counts.aborted;
    // What is left can only be "failed": the expression in testSummary lets no sixth word through.
    return kind == u"successful" ? &counts.successful : &counts.failed;
}

QString endedEarly(int status) {
    return QCoreApplication::translate(
               "TestRun",
               "The test run ended early with exit status %1. Does a test call System.exit?")
        .arg(status);
}

// A run that ended before JUnit summed it up: why, and what the watch saw until then.
QString earlyEnd(RunEnd end, int exitCode, const TestReport &report) {
    QString line;
    // A stuck test comes before every other reason, even a signal, and gives the counts alone.
    if (report.stuck)
        return countsLine(watchedCounts(report));
    if (end == RunEnd::Crashed)
        line = QCoreApplication::translate("TestRun", "The test run was killed (signal %1).")
                   .arg(exitCode);
    else if (report.outOfMemory)
        line = QCoreApplication::translate("TestRun", "The test run ran out of memory.");
    else if (report.exitedDuringRun || !report.planned)
        line = endedEarly(exitCode);
    else
        line =
            QCoreApplication::translate("TestRun", "The test run ended early with exit status %1.")
                .arg(exitCode);
    // Without a plan the number of tests is unknown, and the counts would claim 0 tests.
    if (report.planned)
        line += QStringLiteral("\r\n") + countsLine(watchedCounts(report));
    return line;
}

} // namespace

std::optional<TestCounts> testSummary(QStringView output) {
    // A test may print the same words itself, so the last place counts. The leading line break
    // keeps a match from starting in the middle of a line.
    const qsizetype finished = output.lastIndexOf(QStringLiteral("\nTest run finished after "));
    if (finished < 0)
        return std::nullopt;
    static const QRegularExpression count(
        QStringLiteral("^\\[\\s*(\\d+) tests (found|skipped|aborted|successful|failed)\\s*\\]"),
        QRegularExpression::MultilineOption);
    TestCounts counts;
    bool found = false;
    for (const QRegularExpressionMatch &m : count.globalMatch(output.sliced(finished))) {
        *countFor(counts, m.capturedView(2)) = m.capturedView(1).toLongLong();
        // Without the "found" line the summary is incomplete, and its zeros must not pass for a
        // result.
        found |= m.capturedView(2) == u"found";
    }
    return found ? std::optional(counts) : std::nullopt;
}

QString testResultLine(RunEnd end, int exitCode, const std::optional<TestCounts> &summary,
                       const TestReport &report) {
    if (end == RunEnd::Stopped)
        return QCoreApplication::translate("TestRun", "Testing stopped.");
    if (end == RunEnd::TooMuchOutput)
        return QCoreApplication::translate("TestRun",
                                           "The output passed 64 MB; Tamso stopped the tests.");
    // After a crash exitCode is a signal's number, so this must come before the status checks:
    // signal 2 would otherwise read as "No tests were found".
    if (end == RunEnd::Crashed || report.stuck)
        return earlyEnd(end, exitCode, report);
    if (exitCode == launcherErrorStatus)
        return QCoreApplication::translate(
            "TestRun", "JUnit could not start the tests; its message is above.");
    // A test that calls System.exit(2) gives the same status; the watch's report tells the two
    // apart.
    if (exitCode == noTestsStatus && !report.exitedDuringRun)
        return QCoreApplication::translate(
            "TestRun", "No tests were found. A test is a method marked @Test (import "
                       "org.junit.jupiter.api.Test).");
    // Only 0 and 1 go with a complete summary here; any other status is an early end, even if a
    // summary was printed.
    if (!summary || (exitCode != 0 && exitCode != 1))
        return earlyEnd(end, exitCode, report);
    if (exitCode == 0 && summary->skipped == 0 && summary->aborted == 0 &&
        notRunCount(*summary) == 0)
        return QCoreApplication::translate("TestRun", "All %n tests passed.", nullptr,
                                           int(summary->successful));
    return countsLine(*summary);
}

TestCounts watchedCounts(const TestReport &report) {
    TestCounts counts;
    counts.found = report.planned.value_or(0);
    for (const WatchedTest &test : report.results) {
        if (test.status == u"SUCCESSFUL")
            ++counts.successful;
        else if (test.status == u"FAILED")
            ++counts.failed;
        else if (test.status == u"ABORTED")
            ++counts.aborted;
        else
            ++counts.skipped;
    }
    // The stuck test has no result of its own yet. With 5 planned, 2 successful and one test
    // stuck, this gives 1 failed and leaves 2 as not run. When what is stuck is no test, nothing
    // is added.
    if (report.stuck && report.stuck->isTest)
        ++counts.failed;
    return counts;
}

QString failedTestsText(qint64 failed) {
    return QCoreApplication::translate("TestRun", "%n failed tests", nullptr, int(failed));
}

} // namespace tamso
