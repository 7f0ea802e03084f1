// Whether a source uses JUnit: only a text that holds "junit" can, and none inside a comment.
#include "fuzz_check.h"
#include "jdk/junit_mention.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray text = tamso::fuzz::bytesOf(data, size);
    if (tamso::mentionsJUnit(text))
        FUZZ_CHECK(text.contains("junit"));
    if (!text.contains("*/"))
        FUZZ_CHECK(!tamso::mentionsJUnit("/*" + text + "*/"));
    return 0;
}
