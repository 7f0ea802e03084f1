#include "plain_tip.h"

namespace tamso {

// Escaping alone would not do: a tip without a tag is shown as plain text, entities and all.
QString plainTip(const QString &text) {
    return QStringLiteral("<p style='white-space:pre'>") +
           QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toHtmlEscaped() +
           QStringLiteral("</p>");
}

} // namespace tamso
