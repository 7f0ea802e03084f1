#include "config_directory.h"

#include "platform/conventions.h"
#include "platform/user_folders.h"

#include <QCoreApplication>

namespace tamso {

ConfigDirectory prepareConfigDirectory() {
    const QString folder = platform::configurationFolder() + platform::pathSeparator +
                           QStringLiteral("Tamso") + platform::pathSeparator;
    const QString failed = platform::makePrivateFolders(folder);
    if (failed.isEmpty())
        return {folder, {}};
    return {platform::executableDirectory() + platform::pathSeparator,
            failed + platform::pathSeparator};
}

QString settingsFilePath(const QString &configDirectory) {
    return configDirectory + QStringLiteral("settings.ini");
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
