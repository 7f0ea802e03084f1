#include "directory_listing.h"

#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tamso::platform {

namespace {

// Length of the well-formed UTF-8 sequence at `p` (shortest form, no surrogates, at most
// U+10FFFF), or 0 when the byte there starts none.
std::size_t sequenceLength(const unsigned char *p, const unsigned char *end) {
    const unsigned char lead = p[0];
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    else
        return 0;
    if (lead == 0xE0)
        low = 0xA0; // overlong
    else if (lead == 0xED)
        high = 0x9F; // surrogates
    else if (lead == 0xF0)
        low = 0x90; // overlong
    else if (lead == 0xF4)
        high = 0x8F; // beyond U+10FFFF
    if (static_cast<std::size_t>(end - p) < length || p[1] < low || p[1] > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (p[i] < 0x80 || p[i] > 0xBF)
            return 0;
    return length;
}

DirectoryIdentity identityOf(const struct stat &status) {
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

// Calls `take` with each visible entry of the open directory and the directory's descriptor.
template <typename Take> void forEachEntry(DIR *dir, Take take) {
    const int fd = dirfd(dir);
    while (const dirent *entry = readdir(dir))
        if (entry->d_name[0] != '.') // hidden, and "." and ".."
            take(fd, *entry);
}

template <typename Take> void forEachEntry(const QString &path, Take take) {
    if (path.isEmpty())
        return;
    if (DIR *dir = opendir(QFile::encodeName(path).constData())) {
        forEachEntry(dir, take);
        closedir(dir);
    }
}

bool isJavaName(const char *name) {
    const std::size_t length = std::strlen(name);
    return length > 5 && std::memcmp(name + length - 5, ".java", 5) == 0;
}

// A regular file, or a link to one.
bool isRegular(int fd, const dirent &entry) {
    if (entry.d_type == DT_REG)
        return true;
    struct stat status;
    return (entry.d_type == DT_LNK || entry.d_type == DT_UNKNOWN) &&
           fstatat(fd, entry.d_name, &status, 0) == 0 && S_ISREG(status.st_mode);
}

EntryName nameOf(const dirent &entry) { return entryName(entry.d_name, std::strlen(entry.d_name)); }

} // namespace

EntryName entryName(const char *bytes, std::size_t size) {
    const auto *begin = reinterpret_cast<const unsigned char *>(bytes);
    const auto *end = begin + size;
    const unsigned char *p = begin;
    while (p < end && *p < 0x80)
        ++p;
    std::size_t length = 0;
    while (p < end && (length = sequenceLength(p, end)) > 0)
        p += length;
    if (p == end)
        return {QString::fromUtf8(bytes, static_cast<qsizetype>(size)), true};
    QString text = QString::fromUtf8(bytes, p - begin);
    while (p < end) {
        const unsigned char *run = p;
        while (p < end && (length = sequenceLength(p, end)) > 0)
            p += length;
        text += QString::fromUtf8(reinterpret_cast<const char *>(run), p - run);
        if (p < end)
            text +=
                QStringLiteral("\\x") + QString::number(*p++, 16).toUpper().rightJustified(2, u'0');
    }
    return {text, false};
}

QString canonicalPath(const QString &path) {
    if (path.isEmpty())
        return {};
    char *resolved = realpath(QFile::encodeName(path).constData(), nullptr);
    if (!resolved)
        return {};
    const QString canonical = QFile::decodeName(resolved);
    std::free(resolved);
    return canonical;
}

SubdirectoryListing listSubdirectories(const QString &path, bool *javaSource) {
    SubdirectoryListing listing;
    const int fd = path.isEmpty() ? -1
                                  : open(QFile::encodeName(path).constData(),
                                         O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat status;
    if (fd < 0)
        return listing;
    DIR *dir = fstat(fd, &status) == 0 ? fdopendir(fd) : nullptr;
    if (!dir) {
        close(fd);
        return listing;
    }
    listing.identity = identityOf(status);
    forEachEntry(dir, [&](int fd, const dirent &entry) {
        const unsigned char type = entry.d_type;
        if (type == DT_DIR) {
            listing.entries.push_back({nameOf(entry), false, {}});
            return;
        }
        if (javaSource && !*javaSource && isJavaName(entry.d_name) && isRegular(fd, entry))
            *javaSource = true;
        if (type != DT_LNK && type != DT_UNKNOWN)
            return;
        if (fstatat(fd, entry.d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            return;
        const bool link = S_ISLNK(status.st_mode);
        if (link && fstatat(fd, entry.d_name, &status, 0) != 0)
            return;
        if (S_ISDIR(status.st_mode))
            listing.entries.push_back({nameOf(entry), link, identityOf(status)});
    });
    closedir(dir);
    return listing;
}

// The names go into a block that doubles when full and is cut to size once at the end.
FileListing listFiles(const QString &path) {
    FileListing listing;
    qsizetype used = 0;
    forEachEntry(path, [&](int fd, const dirent &entry) {
        bool regular = entry.d_type == DT_REG;
        if (entry.d_type == DT_LNK || entry.d_type == DT_UNKNOWN) {
            struct stat status;
            regular = fstatat(fd, entry.d_name, &status, 0) == 0 && S_ISREG(status.st_mode);
        }
        if (!regular)
            return;
        const qsizetype length = qsizetype(std::strlen(entry.d_name)) + 1;
        if (used + length > listing.names.size())
            listing.names.resize(std::max(2 * listing.names.size(), used + length + 4096));
        std::memcpy(listing.names.data() + used, entry.d_name, std::size_t(length));
        used += length;
    });
    listing.names.truncate(used);
    listing.names.squeeze();
    return listing;
}

std::optional<FileStamp> fileStamp(const QString &path) {
    struct stat status;
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileStamp{static_cast<std::uint64_t>(status.st_dev),
                     static_cast<std::uint64_t>(status.st_ino),
                     std::int64_t(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
}

} // namespace tamso::platform
