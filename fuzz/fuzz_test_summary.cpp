// The summary at the end of a JUnit console run, and the line Tamso makes of it.
#include "fuzz_check.h"
#include "test/test_summary.h"

using namespace tamso;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QString output = fuzz::textOf(data, size);
    const std::optional<TestCounts> counts = testSummary(output);
    FUZZ_CHECK(!counts || output.contains(QStringLiteral("\nTest run finished after ")));
    for (int exitCode : {0, 1})
        FUZZ_CHECK(!testResultLine(RunEnd::Exited, exitCode, counts).isEmpty());
    return 0;
}
