// The settings file's reader: what it writes reads back the same, with the same values.
#include "fuzz_check.h"
#include "workspace/ini_document.h"

using namespace tamso;

namespace {

// The section and key names a document may hold, taken from its own written lines; a name that
// is none of its own is simply not found, both times.
struct Names {
    QList<QByteArray> sections{QByteArray()}, keys;
};

Names namesIn(const QByteArray &written) {
    Names names;
    for (const QByteArray &line : written.split('\n')) {
        const QByteArray text = line.trimmed();
        if (text.startsWith('[') && text.endsWith(']'))
            names.sections.append(text.mid(1, text.size() - 2));
        else if (const qsizetype eq = text.indexOf('='); eq >= 0)
            names.keys.append(text.left(eq).trimmed());
    }
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const IniDocument first = IniDocument::parse(fuzz::bytesOf(data, size));
    const QByteArray written = first.serialize();
    const IniDocument second = IniDocument::parse(written);
    FUZZ_CHECK(second.serialize() == written);
    const Names names = namesIn(written);
    for (const QByteArray &section : names.sections) {
        for (const QByteArray &key : names.keys) {
            bool foundFirst = false, foundSecond = false;
            FUZZ_CHECK(first.value(section, key, &foundFirst) ==
                       second.value(section, key, &foundSecond));
            FUZZ_CHECK(foundFirst == foundSecond);
        }
    }
    return 0;
}
