// The warm test runner's answers: the reader hands out whole frames, the same however the bytes
// arrive, or says the stream is broken; never anything past what came.
#include "test/test_frames.h"
#include "fuzz_check.h"

#include <QtEndian>

using namespace tamso;

namespace {

struct Read {
    QList<TestFrame> frames;
    bool broken = false;
};

// The stream fed in pieces of `piece` bytes, each frame taken as soon as it is there.
Read readInPieces(QByteArrayView stream, qsizetype piece) {
    TestFrameReader reader;
    Read read;
    for (qsizetype at = 0; at < stream.size(); at += piece) {
        reader.append(stream.sliced(at, std::min(piece, stream.size() - at)));
        while (const auto frame = reader.next())
            read.frames.append(*frame);
    }
    read.broken = reader.broken();
    return read;
}

// The frames written again as the runner writes them.
QByteArray written(const QList<TestFrame> &frames) {
    QByteArray out;
    for (const TestFrame &frame : frames) {
        out += frame.kind == TestFrame::Kind::Hello    ? 'H'
               : frame.kind == TestFrame::Kind::Output ? 'O'
                                                          : 'E';
        char length[4];
        qToBigEndian(qint32(frame.bytes.size()), length);
        out.append(length, 4).append(frame.bytes);
        if (frame.kind == TestFrame::Kind::End)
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
