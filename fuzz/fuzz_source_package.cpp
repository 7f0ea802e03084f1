// The package line: a name read is dotted identifiers, and reads back from its own line.
#include "fuzz_check.h"
#include "jdk/source_package.h"

#include <QStringList>

using namespace tamso;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QString name = declaredPackage(fuzz::textOf(data, size));
    if (name.isEmpty())
        return 0;
    for (const QString &part : name.split(u'.'))
        FUZZ_CHECK(!part.isEmpty() && !part.front().isDigit());
    FUZZ_CHECK(declaredPackage(QStringLiteral("package ") + name + u';') == name);
    return 0;
}
