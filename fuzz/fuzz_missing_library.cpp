// The library hints after a compile: one per package that the output says is missing, never the
// JDK's own.
#include "compile/missing_library.h"
#include "fuzz_check.h"

#include <QSet>

using namespace tamso;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QString output = fuzz::textOf(data, size);
    const QStringList hints = missingLibraryHints(output, QStringLiteral("/work/root"));
    FUZZ_CHECK(QSet<QString>(hints.begin(), hints.end()).size() == hints.size());
    for (const QString &hint : hints) {
        const qsizetype start = hint.indexOf(QStringLiteral("the package ")) + 12;
        const QString package = hint.mid(start, hint.indexOf(u' ', start) - 1 - start); // less "."
        FUZZ_CHECK(output.contains(QStringLiteral("error: package ") + package +
                                   QStringLiteral(" does not exist")));
        FUZZ_CHECK(!package.startsWith(QStringLiteral("java.")) &&
                   !package.startsWith(QStringLiteral("javax.")) &&
                   !package.startsWith(QStringLiteral("jdk.")));
    }
    return 0;
}
