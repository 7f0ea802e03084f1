// Reading a small regular file whole, without ever waiting on something that is not one.
#pragma once

#include <QByteArray>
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

} // namespace tamso::platform
