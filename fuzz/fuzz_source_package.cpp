// The package line: a name read is dotted identifiers, and reads back from its own line.
#include "fuzz_check.h"
#include "jdk/source_package.h"

#include <QByteArray>
#include <QStringList>

using namespace tamso;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QString name =
        declaredPackage(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (name.isEmpty())
        return 0;
    for (const QString &part : name.split(u'.'))
        // Bytes past ASCII are name parts as they are; javac judges such names itself.
        FUZZ_CHECK(!part.isEmpty() && !(part.front() >= u'0' && part.front() <= u'9'));
    FUZZ_CHECK(declaredPackage(QByteArray("package ") + name.toUtf8() + ';') == name);
    return 0;
}
