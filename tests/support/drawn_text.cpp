#include "drawn_text.h"

#include <QLabel>
#include <QTextDocument>

namespace tamso::test {

QString drawnText(const QString &text, Qt::TextFormat format) {
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

QString drawnText(const QLabel *label) { return drawnText(label->text(), label->textFormat()); }

} // namespace tamso::test
