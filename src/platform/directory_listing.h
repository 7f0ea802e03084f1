// Directory listings: the subdirectories of a directory, and the regular files in it.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace tamso::platform {

/// Identifies a directory on this machine, wherever links lead to it.
struct DirectoryIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const DirectoryIdentity &) const = default;
};

struct SubdirectoryEntry {
    QString name;
    DirectoryIdentity identity;
};

/// Identity of the directory at `path`, following links; false when it is no readable directory.
bool directoryIdentity(const QString &path, DirectoryIdentity &identity);

/// The subdirectories of `path` (links to directories included), hidden ones left out, in listing
/// order; empty when the directory cannot be read.
std::vector<SubdirectoryEntry> listSubdirectories(const QString &path);

/// The names of the regular files in `path` (links to them included), hidden ones left out;
/// empty when the directory cannot be read or `path` is empty.
QStringList listFiles(const QString &path);

} // namespace tamso::platform
