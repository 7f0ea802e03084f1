#include "directory_listing.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace tamso::platform {

namespace {

// Calls `take` with each visible entry's name and its status, following links.
template <typename Take> void forEachEntry(const QString &path, Take take) {
    if (path.isEmpty())
        return;
    DIR *dir = opendir(QFile::encodeName(path).constData());
    if (!dir)
        return;
    const int fd = dirfd(dir);
    while (const dirent *entry = readdir(dir)) {
        if (entry->d_name[0] == '.') // hidden, and "." and ".."
            continue;
        struct stat status;
        if (fstatat(fd, entry->d_name, &status, 0) == 0)
            take(QFile::decodeName(entry->d_name), status);
    }
    closedir(dir);
}

DirectoryIdentity identityOf(const struct stat &status) {
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

} // namespace

bool directoryIdentity(const QString &path, DirectoryIdentity &identity) {
    struct stat status;
    if (stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return false;
    identity = identityOf(status);
    return true;
}

std::vector<SubdirectoryEntry> listSubdirectories(const QString &path) {
    std::vector<SubdirectoryEntry> entries;
    forEachEntry(path, [&](const QString &name, const struct stat &status) {
        if (S_ISDIR(status.st_mode))
            entries.push_back({name, identityOf(status)});
    });
    return entries;
}

QStringList listFiles(const QString &path) {
    QStringList names;
    forEachEntry(path, [&](const QString &name, const struct stat &status) {
        if (S_ISREG(status.st_mode))
            names.append(name);
    });
    return names;
}

} // namespace tamso::platform
