#include "user_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tamso::platform {

// Without HOME, QDir::homePath() answers "/": no folder of this user's can be named from it.
QString configurationFolder() {
    const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!folder.isEmpty() && QDir::isAbsolutePath(folder))
        return folder;
    if (!QDir::isAbsolutePath(qEnvironmentVariable("HOME")))
        return {};
    return homeFolder() + QStringLiteral("/.config");
}

QString makePrivateFolders(const QString &path) {
    const QString clean = QDir::cleanPath(path);
    constexpr QFileDevice::Permissions privateMode =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    for (qsizetype end = 0; end >= 0;) {
        end = clean.indexOf(u'/', end + 1);
        const QString folder = end < 0 ? clean : clean.left(end);
        // Made by another process meanwhile counts as there.
        if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder, privateMode) &&
            !QFileInfo(folder).isDir())
            return folder;
    }
    return {};
}

QString executableDirectory() { return QCoreApplication::applicationDirPath(); }

QString homeFolder() { return QDir::homePath(); }

QString systemRoot() { return QStringLiteral("/"); }

QString desktopFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString documentsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace tamso::platform
