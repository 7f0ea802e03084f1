// Reading a regular file, whole when small or as far as asked, without ever waiting on something
// that is not one.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tamso::platform {

struct RegularFileBytes {
    enum class Outcome { Read, Unreadable, NotRegular, TooLarge };
    Outcome outcome = Outcome::Unreadable;
    QByteArray bytes; // the whole file when Read
    QString error;    // the system's words when Unreadable
};

/// The bytes of the file at `path` (links followed) when it is a regular file of at most `limit`
/// bytes. It is opened first, without blocking, and only the open descriptor is asked what it is:
/// a pipe or device put in its place is never waited on, and a file that says it is smaller than
/// it is (as /proc files do) is read no further than `limit` and one chunk of 64 KiB.
RegularFileBytes readRegularFile(const QString &path, qsizetype limit);

/// The first bytes of the file at `path`, read chunk by chunk as they are asked for and never
/// past `limit`. It is opened as readRegularFile opens it: anything but a regular file (a pipe, a
/// device, a directory) is left unread; a file of any size costs no more than `limit` bytes.
class RegularFileHead {
public:
    RegularFileHead(const QString &path, qsizetype limit);
    ~RegularFileHead();
    RegularFileHead(const RegularFileHead &) = delete;
    RegularFileHead &operator=(const RegularFileHead &) = delete;

    /// The bytes read so far; a view that the next readMore() may move.
    QByteArrayView bytes() const { return bytes_; }
    /// Reads the next chunk; false when nothing more came: the end, the limit, an error, or a
    /// file that is not a regular one.
    bool readMore();

private:
    int fd_ = -1;
    qsizetype limit_;
    QByteArray bytes_;
};

} // namespace tamso::platform
