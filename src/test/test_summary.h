// What a JUnit console run says at its end, and the line Tamso puts under it.
#pragma once

#include "process/process_runner.h"

#include <QString>
#include <QStringView>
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

/// The counts of the summary that follows the last "Test run finished" line of `output`;
/// nullopt when there is none (the run ended before it, or never started).
std::optional<TestCounts> testSummary(QStringView output);

/// How a run that ended as `end` with `exitCode` and `summary` is summed up in one line.
QString testResultLine(RunEnd end, int exitCode, const std::optional<TestCounts> &summary);

/// "%n failed tests", for the output window's title.
QString failedTestsText(qint64 failed);

} // namespace tamso
