// A zip's central directory marked as made on Unix: any bytes give an answer within the memory
// limit, and the file keeps its size.
#include "fuzz_check.h"
#include "sources/zip_origin.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

QString zipPath;

QByteArray contents() {
    QFile file(zipPath);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

quint32 modeOf(const QString &name) { return name.endsWith(u'/') ? 040755 : 0100644; }

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    tamso::fuzz::silenceQtWarnings();
    static QTemporaryDir dir;
    zipPath = dir.filePath(QStringLiteral("in.zip"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    {
        QFile file(zipPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char *>(data), qsizetype(size)) != qsizetype(size))
            std::abort();
    }
    if (!tamso::markMadeOnUnix(zipPath, modeOf).isEmpty())
        return 0;
    FUZZ_CHECK(contents().size() == qsizetype(size));
    return 0;
}
