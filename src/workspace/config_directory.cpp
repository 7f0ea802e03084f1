#include "config_directory.h"

#include "platform/conventions.h"
#include "platform/user_folders.h"

#include <QCoreApplication>

namespace tamso {

// A folder that cannot be made keeps its path: the settings of one user never land where another
// user's Tamso would read them.
ConfigDirectory prepareConfigDirectory() {
    const QString configuration = platform::configurationFolder();
    if (configuration.isEmpty())
        return {platform::executableDirectory() + platform::pathSeparator, {}};
    const QString folder =
        configuration + platform::pathSeparator + QStringLiteral("Tamso") + platform::pathSeparator;
    const QString failed = platform::makePrivateFolders(folder);
    return {folder, failed.isEmpty() ? QString() : failed + platform::pathSeparator};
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
