// The debugger helper's frames, written and read.
#include "debug_frames.h"

#include "process/field_list_frame.h"

#include <QStringDecoder>
#include <QtEndian>

namespace tamso {

namespace {

qint32 numberAt(const QByteArray &bytes, qsizetype at) {
    return qFromBigEndian<qint32>(bytes.constData() + at);
}

} // namespace

QByteArray debugFrame(const QStringList &fields) {
    if (fields.size() < fewestDebugFields || fields.size() > mostDebugFields)
        return {};
    QByteArray frame = fieldListFrame(fields);
    return frame.size() <= longestDebugFrame ? frame : QByteArray();
}

std::optional<QStringList> DebugFrameReader::fail() {
    broken_ = true;
    pending_.clear();
    read_ = 0;
    return std::nullopt;
}

// Walks the lengths first, so that a frame out of bounds breaks the stream as soon as its
// numbers show it, not once 16 MiB have come.
std::optional<QStringList> DebugFrameReader::next() {
    if (broken_)
        return std::nullopt;
    const std::optional<QStringList> fields = frameAt(read_);
    if (!fields && !broken_) { // keep only the frame still coming
        pending_.remove(0, read_);
        read_ = 0;
    }
    return fields;
}

// The frame at `from` of the pending bytes, read_ moved past it.
std::optional<QStringList> DebugFrameReader::frameAt(qsizetype from) {
    if (pending_.size() - from < fieldNumberBytes)
        return std::nullopt;
    const qint32 count = numberAt(pending_, from);
    if (count < fewestDebugFields || count > mostDebugFields)
        return fail();
    qint64 end = from + fieldNumberBytes;
    QList<std::pair<qsizetype, qint32>> fields; // where each one's bytes begin, and how many
    fields.reserve(count);
    for (qint32 i = 0; i < count; ++i) {
        if (pending_.size() < end + fieldNumberBytes)
            return std::nullopt;
        const qint32 length = numberAt(pending_, end);
        end += fieldNumberBytes;
        if (length < 0 || end - from + length > longestDebugFrame)
            return fail();
        fields.append({end, length});
        end += length;
    }
    if (pending_.size() < end)
        return std::nullopt;
    QStringList texts;
    texts.reserve(count);
    for (const auto &[at, length] : fields) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                      QStringDecoder::Flag::ConvertInitialBom);
        QString text = utf8(QByteArrayView(pending_).sliced(at, length));
        if (utf8.hasError())
            return fail();
        texts.append(std::move(text));
    }
    read_ = end;
    return texts;
}

} // namespace tamso
