#include "runtime_directory.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tamso::platform {

namespace {

QString systemError(const QString &path, int number) {
    return path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(number));
}

// A real directory of this user that nobody else may enter.
bool isPrivateDirectory(const QString &path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::geteuid() && (st.st_mode & 07777) == 0700;
}

QString checked(const QString &path, QString *error) {
    if (isPrivateDirectory(path))
        return path;
    *error = QCoreApplication::translate("RuntimeDirectory",
                                         "%1: not a private folder of this user (mode 0700)")
                 .arg(path);
    return {};
}

QString temporaryPattern() {
    return QFileInfo(QDir::tempPath()).absoluteFilePath() + QStringLiteral("/tamso-");
}

QString madeTemporaryDirectory; // this process's own, when there is no runtime directory

bool olderThan(const QString &path, qint64 maxAgeSeconds) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 &&
           QDateTime::currentSecsSinceEpoch() - st.st_mtime > maxAgeSeconds;
}

void removeStaleIn(const QString &directory, qint64 maxAgeSeconds) {
    const QStringList names = QDir(directory).entryList({QStringLiteral("run-*.sh")},
                                                        QDir::Files | QDir::System | QDir::Hidden);
    for (const QString &name : names) {
        const QString path = directory + u'/' + name;
        if (olderThan(path, maxAgeSeconds))
            QFile::remove(path);
    }
}

} // namespace

QString runtimeDirectory(QString *error) {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        const QString path = QFileInfo(runtime).absoluteFilePath() + QStringLiteral("/tamso");
        if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST) {
            *error = systemError(path, errno);
            return {};
        }
        return checked(path, error);
    }
    if (!madeTemporaryDirectory.isEmpty() && isPrivateDirectory(madeTemporaryDirectory))
        return madeTemporaryDirectory;
    QByteArray pattern = QFile::encodeName(temporaryPattern()) + "XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        *error = systemError(QFile::decodeName(pattern), errno);
        return {};
    }
    madeTemporaryDirectory = QFile::decodeName(pattern);
    return checked(madeTemporaryDirectory, error);
}

QString createRunScript(const QString &directory, const QByteArray &bytes, QString *error) {
    QByteArray pattern = QFile::encodeName(directory) + "/run-XXXXXX.sh";
    const int fd = ::mkstemps(pattern.data(), 3);
    const QString path = QFile::decodeName(pattern);
    if (fd < 0) {
        *error = systemError(path, errno);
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
        ::unlink(pattern.constData());
        return {};
    }
    return path;
}

void removeStaleRunScripts(qint64 maxAgeSeconds) {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivateDirectory(runtime + QStringLiteral("/tamso")))
        removeStaleIn(runtime + QStringLiteral("/tamso"), maxAgeSeconds);
    const QStringList names =
        QDir(QDir::tempPath())
            .entryList({QStringLiteral("tamso-??????")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QString path = QDir::tempPath() + u'/' + name;
        if (!isPrivateDirectory(path))
            continue;
        const bool old = olderThan(path, maxAgeSeconds); // before removing touches it
        removeStaleIn(path, maxAgeSeconds);
        if (old)
            ::rmdir(QFile::encodeName(path).constData()); // fails, as it should, unless empty
    }
}

} // namespace tamso::platform
