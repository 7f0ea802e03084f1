// The test watch's report: each field read holds no field or line break of the format, and every
// result read is shown in the kept results.
#include "fuzz_check.h"
#include "test/test_report.h"

using namespace tamso;

namespace {

bool plainField(const QString &field) { return !field.contains(u'\t') && !field.contains(u'\n'); }

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::silenceQtWarnings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const TestReport report = readTestReport(fuzz::bytesOf(data, size));
    const QString shown = watchedResultsText(report);
    for (const WatchedTest &test : report.results) {
        FUZZ_CHECK(plainField(test.status) && plainField(test.className) && plainField(test.name) &&
                   plainField(test.message));
        FUZZ_CHECK(shown.contains(QStringLiteral("  ") + test.name + u' '));
    }
    for (const SetupFailure &failure : report.setupFailures) {
        FUZZ_CHECK(plainField(failure.className) && plainField(failure.frame));
        FUZZ_CHECK(setupFailedLine(failure).startsWith(failure.className + u':'));
    }
    return 0;
}
