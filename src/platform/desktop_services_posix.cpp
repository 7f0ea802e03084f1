#include "desktop_services.h"

#include <QDesktopServices>
#include <QUrl>

namespace tamso {

bool openUrl(const QString &url) {
    if (url.isEmpty())
        return false;
    return QDesktopServices::openUrl(QUrl(url));
}

} // namespace tamso
