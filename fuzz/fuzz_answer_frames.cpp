// The warm JVMs' answers, the compile server's and the test runner's: the reader hands out whole
// frames, the same however the bytes arrive, or says the stream is broken; nothing past what came.
#include "fuzz_check.h"
#include "process/answer_frames.h"

#include <QtEndian>

using namespace tamso;

namespace {

struct Read {
    QList<AnswerFrame> frames;
    bool broken = false;
};

// The stream fed in pieces of `piece` bytes, each frame taken as soon as it is there.
Read readInPieces(QByteArrayView stream, qsizetype piece) {
    AnswerFrameReader reader;
    Read read;
    for (qsizetype at = 0; at < stream.size(); at += piece) {
        reader.append(stream.sliced(at, std::min(piece, stream.size() - at)));
        while (const auto frame = reader.next())
            read.frames.append(*frame);
    }
    read.broken = reader.broken();
    return read;
}

// The frames written again as the JVMs write them.
QByteArray written(const QList<AnswerFrame> &frames) {
    QByteArray out;
    for (const AnswerFrame &frame : frames) {
        out += frame.kind == AnswerFrame::Kind::Hello    ? 'H'
               : frame.kind == AnswerFrame::Kind::Output ? 'O'
                                                         : 'E';
        char length[4];
        qToBigEndian(qint32(frame.bytes.size()), length);
        out.append(length, 4).append(frame.bytes);
        if (frame.kind == AnswerFrame::Kind::End)
            FUZZ_CHECK(frame.bytes.size() == 4 &&
                       frame.status == qFromBigEndian<qint32>(frame.bytes.constData()));
    }
    return out;
}

} // namespace

// The first byte sets the size of the pieces, the rest is the stream.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    const QByteArray stream = fuzz::bytesOf(data + 1, size - 1);
    const Read whole = readInPieces(stream, std::max<qsizetype>(stream.size(), 1));
    const Read pieces = readInPieces(stream, data[0] % 16 + 1);
    const QByteArray frames = written(whole.frames);
    FUZZ_CHECK(stream.startsWith(frames));
    FUZZ_CHECK(written(pieces.frames) == frames && pieces.broken == whole.broken);
    // What is left is a frame still coming, unless the stream is broken.
    const QByteArrayView rest = QByteArrayView(stream).sliced(frames.size());
    if (!whole.broken && rest.size() >= 5)
        FUZZ_CHECK(qFromBigEndian<qint32>(rest.data() + 1) > rest.size() - 5);
    return 0;
}
