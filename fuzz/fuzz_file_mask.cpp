// File masks: every pattern matches its own text, and ASCII names match alike either way.
#include "fuzz_check.h"
#include "workspace/file_mask.h"

#include <algorithm>

using namespace tamso;

// The first line is the mask, each further line a name.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QStringList lines = fuzz::textOf(data, size).split(u'\n');
    const FileMask mask(lines.front());
    for (const QString &pattern : mask.patterns())
        FUZZ_CHECK(mask.matches(pattern)); // "*" and "?" match themselves too
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString &name = lines[i];
        const bool matched = mask.matches(name);
        const QByteArray latin1 = name.toLatin1();
        if (std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; }))
            FUZZ_CHECK(mask.matches(QLatin1StringView(latin1)) == matched);
    }
    return 0;
}
