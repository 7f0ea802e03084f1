/*
 * Rewrites a zip's central directory in place so that its entries count as made on Unix and carry
 * file modes. The end record in the file's tail leads to the directory, which is read whole into
 * memory, patched there entry by entry and written back over the same bytes. The patch keeps the
 * length, so nothing else in the file has to move. Writing starts only after the walk over the
 * entries has succeeded.
 */
#include "zip_origin.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <optional>

namespace tamso {

namespace {

constexpr QByteArrayView endSignature("PK\x05\x06", 4);
constexpr QByteArrayView end64LocatorSignature("PK\x06\x07", 4);
constexpr QByteArrayView end64Signature("PK\x06\x06", 4);
constexpr QByteArrayView entrySignature("PK\x01\x02", 4);
// The fixed lengths of the records, without the names, extra fields and comments that can follow.
constexpr qint64 endSize = 22, end64LocatorSize = 20, end64Size = 56, entrySize = 46;
// The comment's length is a 16-bit field, so the end record starts at most 22 + 65535 bytes before
// the file's end.
constexpr qint64 longestComment = 0xFFFF;
constexpr char unixOrigin = 3;

// These three readers check no bounds: the caller makes sure that the whole number lies within
// `bytes`.
quint16 at16(const QByteArray &bytes, qint64 i) {
    return qFromLittleEndian<quint16>(bytes.constData() + i);
}
quint32 at32(const QByteArray &bytes, qint64 i) {
    return qFromLittleEndian<quint32>(bytes.constData() + i);
}
quint64 at64(const QByteArray &bytes, qint64 i) {
    return qFromLittleEndian<quint64>(bytes.constData() + i);
}

// A failed seek gives an empty array and an early end of file a shorter one, so callers compare
// the size they get.
QByteArray readAt(QFile &file, qint64 offset, qint64 size) {
    return file.seek(offset) ? file.read(size) : QByteArray();
}

struct Directory {
    qint64 offset = 0;
    qint64 size = 0;
    qint64 entries = 0;
};

// Where the central directory lies, as the end record says, or its zip64 form where the end
// record's counts overflow.
std::optional<Directory> findDirectory(QFile &file) {
    const qint64 tailStart = std::max<qint64>(0, file.size() - endSize - longestComment);
    const QByteArray tail = readAt(file, tailStart, file.size() - tailStart);
    // Searched from the back, so that the same four bytes in entry data further up do not count.
    const qsizetype end = tail.lastIndexOf(endSignature);
    if (end < 0 || end + endSize > tail.size())
        return std::nullopt;
    Directory directory{at32(tail, end + 16), at32(tail, end + 12), at16(tail, end + 10)};
    // A field with all bits set means that the true value is in the zip64 record; one such field
    // is enough.
    if (directory.entries != 0xFFFF && directory.offset != 0xFFFFFFFF &&
        directory.size != 0xFFFFFFFF)
        return directory;
    // The locator lies directly before the end record. In a file of 100000 bytes without a
    // comment, tailStart is 34443 and `end` 65535, so the end record is at 99978 and the locator
    // at 99958.
    const QByteArray locator = readAt(file, tailStart + end - end64LocatorSize, end64LocatorSize);
    if (locator.size() != end64LocatorSize || !locator.startsWith(end64LocatorSignature))
        return std::nullopt;
    const QByteArray record = readAt(file, qint64(at64(locator, 8)), end64Size);
    if (record.size() != end64Size || !record.startsWith(end64Signature))
        return std::nullopt;
    return Directory{qint64(at64(record, 48)), qint64(at64(record, 40)), qint64(at64(record, 32))};
}

// Each entry's origin and attributes set in place; false when the directory is not whole.
bool markEntries(QByteArray &entries, qint64 count,
                 const std::function<quint32(const QString &)> &modeOf) {
    qint64 at = 0;
    for (qint64 n = 0; n < count; ++n) {
        // The signature is checked at each step, so a wrong count or length ends the walk instead
        // of patching other bytes.
        if (at + entrySize > entries.size() || entries.mid(at, 4) != entrySignature)
            return false;
        const qint64 nameSize = at16(entries, at + 28);
        if (at + entrySize + nameSize > entries.size())
            return false;
        const QString name = QString::fromUtf8(entries.mid(at + entrySize, nameSize));
        entries[at + 5] = unixOrigin;
        // The mode goes into the upper half and the DOS attributes stay in the lower: 0100644 is
        // 0x81A4, which gives 0x81A40000 over an empty lower half.
        const quint32 attributes = (modeOf(name) << 16) | (at32(entries, at + 38) & 0xFFFF);
        qToLittleEndian(attributes, entries.data() + at + 38);
        at += entrySize + nameSize + at16(entries, at + 30) + at16(entries, at + 32);
    }
    return true;
}

} // namespace

QString markMadeOnUnix(const QString &zip, const std::function<quint32(const QString &)> &modeOf) {
    QFile file(zip);
    if (!file.open(QIODevice::ReadWrite))
        return file.errorString();
    std::optional<Directory> directory = findDirectory(file);
    // A directory said to lie past the file's end is read no further than the file goes.
    if (directory && (directory->offset < 0 || directory->size < 0 ||
                      directory->size > file.size() - directory->offset))
        directory.reset();
    QByteArray entries =
        directory ? readAt(file, directory->offset, directory->size) : QByteArray();
    if (!directory || entries.size() != directory->size ||
        !markEntries(entries, directory->entries, modeOf))
        return QCoreApplication::translate("HandIn", "its central directory is not whole");
    if (!file.seek(directory->offset) || file.write(entries) != entries.size() || !file.flush())
        return file.errorString();
    file.close();
    // Asked after close, so that an error in closing counts too.
    return file.error() == QFileDevice::NoError ? QString() : file.errorString();
}

} // namespace tamso
