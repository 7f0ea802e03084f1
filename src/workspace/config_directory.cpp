#include "config_directory.h"

#include "platform/conventions.h"
#include "platform/user_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tamso {

QString getConfigDirectory() {
    const QString folder = platform::configurationFolder();
    if (folder.isEmpty())
        return platform::executableDirectory() + platform::pathSeparator;
    return folder + platform::pathSeparator + QStringLiteral("Tamso") + platform::pathSeparator;
}

QString settingsFilePath(const QString &configDirectory) {
    return configDirectory + QStringLiteral("settings.ini");
}

bool ensureConfigDirectory(const QString &configDirectory) {
    return QFileInfo(configDirectory).isDir() || QDir().mkdir(configDirectory);
}

QString configDirectoryErrorCaption() {
    return QCoreApplication::translate("ConfigDirectory", "Tamso Configuration Directory Error");
}

QString configDirectoryErrorText(const QString &configDirectory) {
    return QCoreApplication::translate(
               "ConfigDirectory",
               "I was not able to create a directory for saving Tamso settings. This is "
               "not normal, and you should try to fix this problem.\r\n\r\nThe directory "
               "I could not create is:\r\n%1")
        .arg(configDirectory);
}

} // namespace tamso
