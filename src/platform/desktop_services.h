// The desktop's own handlers: a web address opened in the default browser.
#pragma once

#include <QString>

namespace tamso {

/// False for the empty text without calling anything; otherwise whether the desktop took the URL.
bool openUrl(const QString &url);

} // namespace tamso
