#include "runtime_directory.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tamso::platform {

namespace {

QString systemError(const QString &path, int number) {
    return path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(number));
}

QString notPrivate(const QString &path) {
    return QCoreApplication::translate("RuntimeDirectory",
                                       "%1: not a private folder of this user (mode 0700)")
        .arg(path);
}

// An open directory, closed when it goes: every name below it is looked up relative to it.
class OpenDirectory {
public:
    OpenDirectory() = default;
    explicit OpenDirectory(int fd) : fd_(fd) {}
    OpenDirectory(OpenDirectory &&other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    OpenDirectory &operator=(OpenDirectory &&other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~OpenDirectory() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int fd() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// `name` below `parent`, never through a link, when the open directory is this user's own and
// nobody else may enter it; `path` names it in `error` otherwise.
OpenDirectory openPrivate(int parent, const QByteArray &name, const QString &path, QString *error) {
    OpenDirectory directory(
        ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    const int number = errno;
    if (!directory.isOpen() && number != ELOOP && number != ENOTDIR) {
        *error = systemError(path, number);
        return {};
    }
    struct stat st {};
    if (!directory.isOpen() || ::fstat(directory.fd(), &st) != 0 || st.st_uid != ::geteuid() ||
        (st.st_mode & 07777) != 0700) {
        *error = notPrivate(path);
        return {};
    }
    return directory;
}

QString runtimeBasePath() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? QString() : QFileInfo(runtime).absoluteFilePath();
}

// $XDG_RUNTIME_DIR, open, when it is this user's own and nobody else may write to it: in any
// other, someone else could put a folder or link of theirs in place of Tamso's.
OpenDirectory openRuntimeBase(const QString &path) {
    if (path.isEmpty())
        return {};
    OpenDirectory base(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat st {};
    if (!base.isOpen() || ::fstat(base.fd(), &st) != 0 || st.st_uid != ::geteuid() ||
        (st.st_mode & (S_IWGRP | S_IWOTH)))
        return {};
    return base;
}

QString madeTemporaryDirectory; // this process's own, when there is no runtime directory to use

struct RunDirectory {
    OpenDirectory directory;
    QString path;
};

// The private directory, open; not open and `error` set when there is none to use.
RunDirectory openRunDirectory(QString *error) {
    const QString runtime = runtimeBasePath();
    if (const OpenDirectory base = openRuntimeBase(runtime); base.isOpen()) {
        const QString path = runtime + QStringLiteral("/tamso");
        if (::mkdirat(base.fd(), "tamso", 0700) != 0 && errno != EEXIST) {
            *error = systemError(path, errno);
            return {};
        }
        return {openPrivate(base.fd(), "tamso", path, error), path};
    }
    QString ignored;
    if (!madeTemporaryDirectory.isEmpty())
        if (OpenDirectory kept = openPrivate(AT_FDCWD, QFile::encodeName(madeTemporaryDirectory),
                                             madeTemporaryDirectory, &ignored);
            kept.isOpen())
            return {std::move(kept), madeTemporaryDirectory};
    QByteArray pattern =
        QFile::encodeName(QFileInfo(QDir::tempPath()).absoluteFilePath()) + "/tamso-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        const int number = errno;
        *error = systemError(QFile::decodeName(pattern), number);
        return {};
    }
    madeTemporaryDirectory = QFile::decodeName(pattern);
    return {openPrivate(AT_FDCWD, pattern, madeTemporaryDirectory, error), madeTemporaryDirectory};
}

// A new file "PREFIXXXXXXXSUFFIX" in `directory`, made there and nowhere else; its descriptor
// and `name`, or -1 with errno set.
int createUnique(int directory, const char *prefix, const char *suffix, QByteArray *name) {
    static constexpr char letters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = prefix;
        for (int i = 0; i < 6; ++i)
            *name += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
        *name += suffix;
        const int fd = ::openat(directory, name->constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The names in `directory` that match the shell pattern `pattern`.
std::vector<QByteArray> namesMatching(int directory, const char *pattern) {
    std::vector<QByteArray> names;
    const int listed = ::dup(directory); // closedir closes it
    DIR *entries = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!entries) {
        if (listed >= 0)
            ::close(listed);
        return names;
    }
    ::rewinddir(entries); // the copy shares the offset, which an earlier listing left at the end
    while (const dirent *entry = ::readdir(entries))
        if (::fnmatch(pattern, entry->d_name, FNM_PERIOD) == 0)
            names.emplace_back(entry->d_name);
    ::closedir(entries);
    return names;
}

bool olderThan(const struct stat &st, qint64 maxAgeSeconds) {
    return QDateTime::currentSecsSinceEpoch() - st.st_mtime > maxAgeSeconds;
}

void removeStaleIn(int directory, qint64 maxAgeSeconds) {
    std::vector<QByteArray> names = namesMatching(directory, "run-*.sh");
    for (const char *pattern : {"tests-*.args", "run-*.err", "run-*.at", "run-*.exit"})
        for (QByteArray &name : namesMatching(directory, pattern))
            names.push_back(std::move(name));
    for (const QByteArray &name : names) {
        struct stat st {};
        if (::fstatat(directory, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            !S_ISDIR(st.st_mode) && olderThan(st, maxAgeSeconds))
            ::unlinkat(directory, name.constData(), 0);
    }
}

} // namespace

QString runScriptDirectory(QString *error) {
    const RunDirectory run = openRunDirectory(error);
    return run.directory.isOpen() ? run.path : QString();
}

QString createRunScript(const QByteArray &bytes, QString *error) {
    return createPrivateFile("run-", ".sh", bytes, error);
}

QString createPrivateFile(const char *prefix, const char *suffix, const QByteArray &bytes,
                          QString *error) {
    const RunDirectory run = openRunDirectory(error);
    if (!run.directory.isOpen())
        return {};
    QByteArray name;
    const int fd = createUnique(run.directory.fd(), prefix, suffix, &name);
    const int number = errno;
    const QString path = run.path + u'/' + QFile::decodeName(name);
    if (fd < 0) {
        *error = systemError(path, number);
        return {};
    }
    int failure = 0;
    for (qsizetype written = 0; written < bytes.size() && !failure;) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n > 0)
            written += n;
        else if (n == 0 || errno != EINTR)
            failure = n == 0 ? EIO : errno;
    }
    if (::close(fd) != 0 && !failure)
        failure = errno;
    if (failure) {
        *error = systemError(path, failure);
        ::unlinkat(run.directory.fd(), name.constData(), 0);
        return {};
    }
    return path;
}

void removeStaleRunScripts(qint64 maxAgeSeconds) {
    QString ignored;
    const QString runtime = runtimeBasePath();
    if (const OpenDirectory base = openRuntimeBase(runtime); base.isOpen())
        if (const OpenDirectory own =
                openPrivate(base.fd(), "tamso", runtime + QStringLiteral("/tamso"), &ignored);
            own.isOpen())
            removeStaleIn(own.fd(), maxAgeSeconds);
    const QString temporary = QDir::tempPath();
    const OpenDirectory parent(
        ::open(QFile::encodeName(temporary).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parent.isOpen())
        return;
    for (const QByteArray &name : namesMatching(parent.fd(), "tamso-??????")) {
        const OpenDirectory own =
            openPrivate(parent.fd(), name, temporary + u'/' + QFile::decodeName(name), &ignored);
        struct stat st {};
        if (!own.isOpen() || ::fstat(own.fd(), &st) != 0)
            continue;
        const bool old = olderThan(st, maxAgeSeconds); // before removing touches it
        removeStaleIn(own.fd(), maxAgeSeconds);
        if (old) // fails, as it should, unless empty
            ::unlinkat(parent.fd(), name.constData(), AT_REMOVEDIR);
    }
}

} // namespace tamso::platform
