// What a JUnit console run says at its end, and the line Tamso puts under it.
#pragma once

#include "process/process_runner.h"
#include "test_report.h"

#include <QString>
#include <QStringView>
#include <algorithm>
#include <optional>

namespace tamso {

/// The test counts of the launcher's summary.
struct TestCounts {
    qint64 found = 0;
    qint64 skipped = 0;
    qint64 aborted = 0;
    qint64 successful = 0;
    qint64 failed = 0;
};

/// The tests found that neither passed, failed, were skipped nor aborted.
inline qint64 notRunCount(const TestCounts &c) {
    return std::max<qint64>(0, c.found - c.successful - c.failed - c.skipped - c.aborted);
}

/// The counts of the summary that follows the last "Test run finished" line of `output`;
/// nullopt when there is none (the run ended before it, or never started).
std::optional<TestCounts> testSummary(QStringView output);

/// How a run that ended as `end` with `exitCode` (a signal's number after Crashed), JUnit's
/// `summary` and the watch's `report` is summed up: one line, or for a run that ended early,
/// why and then the counts of what the watch saw.
QString testResultLine(RunEnd end, int exitCode, const std::optional<TestCounts> &summary,
                       const TestReport &report = {});

/// The counts of the results the watch saw, the stuck test counted as failed.
TestCounts watchedCounts(const TestReport &report);

/// "%n failed tests", for the output window's title.
QString failedTestsText(qint64 failed);

} // namespace tamso
