#include "shell_quoting.h"

namespace tamso::platform {

QString shellQuoted(const QString &text) {
    QString out = text;
    out.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + out + u'\'';
}

} // namespace tamso::platform
