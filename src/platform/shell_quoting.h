// Words written for /bin/sh.
#pragma once

#include <QString>

namespace tamso::platform {

/// `text` in single quotes for /bin/sh, every character literal.
QString shellQuoted(const QString &text);

} // namespace tamso::platform
