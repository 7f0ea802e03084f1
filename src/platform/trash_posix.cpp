#include "trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace tamso::platform {

namespace {

// $XDG_DATA_HOME/Trash, or the empty text when there is no home to hold it.
QString homeTrash() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : QDir::cleanPath(data + QStringLiteral("/Trash"));
}

// Every missing folder of `path` made with mode 0700, as the base directory rules ask.
bool makePrivatePath(const QString &path) {
    if (QFileInfo(path).isDir())
        return true;
    const QString parent = QFileInfo(path).path();
    return parent != path && makePrivatePath(parent) &&
           QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

bool moveToTrash(const QString &path) {
    // Finding no home trash, Qt 6.4 "trashes" into files/ of the current directory: made first.
    const QString trash = homeTrash();
    if (trash.isEmpty() || !makePrivatePath(trash + QStringLiteral("/files")) ||
        !makePrivatePath(trash + QStringLiteral("/info")))
        return false;
    QString placed;
    if (!QFile::moveToTrash(path, &placed))
        return false;
    if (liesInTrash(placed))
        return true;
    QFile::rename(placed, path); // somewhere that is no trash: back where it was
    return false;
}

bool liesInTrash(const QString &path) {
    const QFileInfo files(QFileInfo(path).absolutePath());
    if (files.fileName() != QStringLiteral("files"))
        return false;
    const QFileInfo trash(QDir::cleanPath(files.absolutePath()));
    const QString uid = QString::number(::getuid());
    return trash.filePath() == homeTrash() || trash.fileName() == QStringLiteral(".Trash-") + uid ||
           (trash.fileName() == uid &&
            QFileInfo(trash.path()).fileName() == QStringLiteral(".Trash"));
}

} // namespace tamso::platform
