#include "answer_frames.h"

#include <QtEndian>

namespace tamso {

namespace {

// The JVMs send output in pieces of 64 KiB; a longer frame is not one of theirs.
constexpr qint32 longestFrame = 1 << 20;

} // namespace

std::optional<AnswerFrame> AnswerFrameReader::next() {
    constexpr qsizetype header = 5;
    if (broken_ || pending_.size() - read_ < header) {
        pending_.remove(0, read_);
        read_ = 0;
        return std::nullopt;
    }
    const char tag = pending_[read_];
    const qint32 length = qFromBigEndian<qint32>(pending_.constData() + read_ + 1);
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
    AnswerFrame frame{tag == 'H'   ? AnswerFrame::Kind::Hello
                      : tag == 'O' ? AnswerFrame::Kind::Output
                                   : AnswerFrame::Kind::End,
                      pending_.mid(read_ + header, length)};
    if (frame.kind == AnswerFrame::Kind::End)
        frame.status = qFromBigEndian<qint32>(frame.bytes.constData());
    read_ += header + length;
    return frame;
}

} // namespace tamso
