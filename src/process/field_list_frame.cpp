// A list of text fields as one frame.
#include "field_list_frame.h"

#include <QtEndian>

namespace tamso {

namespace {

void appendNumber(QByteArray &out, qint32 n) {
    char bytes[fieldNumberBytes];
    qToBigEndian(n, bytes);
    out.append(bytes, fieldNumberBytes);
}

} // namespace

QByteArray fieldListFrame(const QStringList &fields) {
    QByteArray out;
    appendNumber(out, qint32(fields.size()));
    for (const QString &field : fields) {
        const QByteArray bytes = field.toUtf8();
        appendNumber(out, qint32(bytes.size()));
        out.append(bytes);
    }
    return out;
}

} // namespace tamso
