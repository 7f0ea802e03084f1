#include "user_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace tamso::platform {

QString configurationFolder() {
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) {
        const QString home = homeFolder();
        if (home.isEmpty())
            return {};
        folder = home + QStringLiteral("/.config");
    }
    return QDir().mkpath(folder) ? folder : QString();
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
