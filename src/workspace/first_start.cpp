#include "first_start.h"

#include "platform/conventions.h"
#include "platform/user_folders.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tamso {

QString javaWorkFolder() {
    return platform::joinPath(platform::homeFolder(), QStringLiteral("java"));
}

FirstStartOffer firstStartOfferFor(const QString &folder, const ForbiddenRoots &roots) {
    const QFileInfo info(folder);
    if (!info.exists() && !info.isSymLink())
        return FirstStartOffer::Create;
    if (info.isDir() && refusalOf(folder, roots) == RootRefusal::None)
        return FirstStartOffer::Use;
    return FirstStartOffer::None;
}

QString firstStartQuestion(FirstStartOffer offer, const QString &folder) {
    return offer == FirstStartOffer::Create
               ? QCoreApplication::translate(
                     "FirstStart",
                     "The Project Directory is either not set or doesn't exist.\r\n\r\nThis is "
                     "normal if this is the first time you are running Tamso.\r\n\r\nCreate the "
                     "folder %1 for your Java work and use it?")
                     .arg(folder)
               : QCoreApplication::translate(
                     "FirstStart",
                     "The Project Directory is either not set or doesn't exist.\r\n\r\nThis is "
                     "normal if this is the first time you are running Tamso.\r\n\r\nUse the "
                     "folder %1 for your Java work?")
                     .arg(folder);
}

} // namespace tamso
