// Directory listings: the subdirectories of a directory, the regular files in it, and their names.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace tamso::platform {

/// Identifies a directory on this machine, wherever links lead to it.
struct DirectoryIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const DirectoryIdentity &) const = default;
};

/// A name as Tamso shows it. `exact` is false when the name is not valid UTF-8: its text then
/// shows each stray byte as \xHH and names no file, so nothing may act on it.
struct EntryName {
    QString text;
    bool exact = true;
};

struct SubdirectoryEntry {
    EntryName name;
    bool link = false;          // a symbolic link to a directory
    DirectoryIdentity identity; // of a link's target; a real directory's comes when it is opened
};

/// A directory as the tree scan reads it.
struct SubdirectoryListing {
    std::optional<DirectoryIdentity> identity; // nothing: the directory cannot be read
    std::vector<SubdirectoryEntry> entries;
};

/// The subdirectories of `path` (links to directories included), hidden ones left out, in listing
/// order, and the directory's own identity from one status read of its open descriptor (right at
/// mount points, where the parent's listing is not). Entries are typed by the listing: only links
/// and entries of unknown type cost a status read. With `javaSource` given and still false, sets
/// it when a regular file (or a link to one) named *.java lies here.
SubdirectoryListing listSubdirectories(const QString &path, bool *javaSource = nullptr);

/// Identifies a file by where it lives and when it last changed.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t modified = 0; // nanoseconds
    bool operator==(const FileStamp &) const = default;
};

/// The text of a file name as the file system holds it (see EntryName).
EntryName entryName(const char *bytes, std::size_t size);

/// The path with every link resolved and "."/".." folded; the empty text when it does not exist.
QString canonicalPath(const QString &path);

/// The names of a directory's regular files as the system gave them, each followed by a NUL, in
/// one block: reading, comparing and keeping a listing of many files costs no text per file.
struct FileListing {
    QByteArray names;
    bool operator==(const FileListing &) const = default;
    /// Calls `take` with each name's bytes and length, in listing order.
    template <typename Take> void forEachName(Take take) const {
        const char *p = names.constData();
        const char *end = p + names.size();
        while (p < end) {
            const std::size_t length = std::strlen(p);
            take(p, length);
            p += length + 1;
        }
    }
};

/// The regular files in `path` (links to them included), hidden ones left out, in listing order;
/// empty when the directory cannot be read or `path` is empty. The file type comes from the
/// listing itself: only links and entries of unknown type cost a status read.
FileListing listFiles(const QString &path);

/// The stamp of the file at `path`, following links; nothing when it cannot be read.
std::optional<FileStamp> fileStamp(const QString &path);

} // namespace tamso::platform
