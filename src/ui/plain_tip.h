// Tool tips that show a name as it is: a tip has no plain-text setting of its own.
#pragma once

#include <QString>

namespace tamso {

/// `text` as a tip's rich text that shows every character literally, blanks and line breaks kept.
QString plainTip(const QString &text);

} // namespace tamso
