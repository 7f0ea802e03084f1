/*
 * Packs a run's arguments into one length-prefixed byte string and cuts the answering byte stream
 * back into frames. The reader collects bytes in pending_, and a caller repeats next() until it
 * returns nothing. Handing out a frame only moves read_ forward; the used bytes leave pending_
 * when a later call finds no whole frame.
 */
#include "test_frames.h"

#include <QtEndian>

namespace tamso {

namespace {

// The runner sends output in pieces of 64 KiB; a longer frame is not one of its.
constexpr qint32 longestFrame = 1 << 20;

void appendNumber(QByteArray &out, qint32 n) {
    char bytes[4];
    qToBigEndian(n, bytes);
    out.append(bytes, 4);
}

} // namespace

QByteArray testServerRequest(const QStringList &arguments) {
    QByteArray out;
    appendNumber(out, qint32(arguments.size()));
    for (const QString &argument : arguments) {
        const QByteArray bytes = argument.toUtf8();
        appendNumber(out, qint32(bytes.size()));
        out.append(bytes);
    }
    return out;
}

std::optional<TestFrame> TestFrameReader::next() {
    constexpr qsizetype header = 5;
    if (broken_ || pending_.size() - read_ < header) {
        pending_.remove(0, read_);
        read_ = 0;
        return std::nullopt;
    }
    const char tag = pending_[read_];
    const qint32 length = qFromBigEndian<qint32>(pending_.constData() + read_ + 1);
    // An End frame must carry exactly 4 bytes, because its status is read from them below with no
    // further size check.
    const bool known = tag == 'H' || tag == 'O' || (tag == 'E' && length == 4);
    if (!known || length < 0 || length > longestFrame) {
        broken_ = true;
        return std::nullopt;
    }
    if (pending_.size() - read_ < header + length) {
        pending_.remove(0, read_); // keep only the frame still coming
        read_ = 0;
        return std::nullopt;
    }
    TestFrame frame{tag == 'H'   ? TestFrame::Kind::Hello
                    : tag == 'O' ? TestFrame::Kind::Output
                                 : TestFrame::Kind::End,
                    pending_.mid(read_ + header, length)};
    if (frame.kind == TestFrame::Kind::End)
        frame.status = qFromBigEndian<qint32>(frame.bytes.constData());
    // An Output frame of 3 bytes moves read_ by 5 + 3 = 8, onto the next tag.
    read_ += header + length;
    return frame;
}

} // namespace tamso
