// The debugger helper's frames: the reader hands out whole frames, the same however the bytes
// arrive, each the very bytes that came, within the bounds; or it says the stream is broken.
// Every frame read as a message gives the model its rows whole or not at all.
#include "debug/debug_frames.h"
#include "debug/debug_messages.h"
#include "fuzz_check.h"

using namespace tamso;

namespace {

struct Read {
    QList<QStringList> frames;
    bool broken = false;
};

// The stream fed in pieces of `piece` bytes, each frame taken as soon as it is there.
Read readInPieces(QByteArrayView stream, qsizetype piece) {
    DebugFrameReader reader;
    Read read;
    for (qsizetype at = 0; at < stream.size(); at += piece) {
        reader.append(stream.sliced(at, std::min(piece, stream.size() - at)));
        while (const auto frame = reader.next())
            read.frames.append(*frame);
    }
    read.broken = reader.broken();
    return read;
}

// The model's rows from a message: whole rows or none.
void readAsMessage(const QStringList &fields) {
    if (const auto stop = debugStopFrom(fields))
        FUZZ_CHECK(stop->frames.size() * 6 + 5 == fields.size());
    if (const auto rows = debugVariablesFrom(fields, 3))
        FUZZ_CHECK(rows->size() * 5 + 3 == fields.size());
    if (const auto threads = debugThreadsFrom(fields, 1))
        FUZZ_CHECK(threads->size() * 3 + 1 == fields.size());
    if (const auto frames = debugFramesFrom(fields, 2))
        for (const DebugFrame &frame : *frames)
            FUZZ_CHECK(frame.index >= 0 && frame.line >= -1);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::silenceQtWarnings();
    return 0;
}

// The first byte sets the size of the pieces, the rest is the stream.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    const QByteArray stream = fuzz::bytesOf(data + 1, size - 1);
    const Read whole = readInPieces(stream, std::max<qsizetype>(stream.size(), 1));
    const Read pieces = readInPieces(stream, data[0] % 16 + 1);
    FUZZ_CHECK(pieces.frames == whole.frames && pieces.broken == whole.broken);
    QByteArray written;
    for (const QStringList &fields : whole.frames) {
        FUZZ_CHECK(fields.size() >= fewestDebugFields && fields.size() <= mostDebugFields);
        const QByteArray frame = debugFrame(fields);
        FUZZ_CHECK(!frame.isEmpty() && frame.size() <= longestDebugFrame);
        written += frame;
        readAsMessage(fields);
    }
    FUZZ_CHECK(stream.startsWith(written));
    return 0;
}
