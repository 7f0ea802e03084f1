// What a label or a tool tip draws for its text, as Qt decides between plain and rich text.
#pragma once

#include <QString>

class QLabel;

namespace tamso::test {

/// The characters shown for `text` in `format`; a tip decides as AutoText does.
QString drawnText(const QString &text, Qt::TextFormat format = Qt::AutoText);

/// The characters `label` shows.
QString drawnText(const QLabel *label);

} // namespace tamso::test
