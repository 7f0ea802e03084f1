// The answers of Tamso's warm JVMs (the compile server, the test runner): frames of a tag, a
// length and that many bytes, cut out of the stream as it arrives.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace tamso {

/// One frame of an answer: Hello (the JVM is ready, its greeting in `bytes`), Output (what the
/// request printed), End (the request's exit status, in `status`).
struct AnswerFrame {
    enum class Kind { Hello, Output, End } kind;
    QByteArray bytes;
    int status = 0;
};

/// Cuts a warm JVM's output into frames as it arrives: a tag byte ('H', 'O', 'E'), a 4-byte
/// big-endian length, the bytes; an end's bytes are its status, 4 bytes big-endian.
class AnswerFrameReader {
public:
    /// Takes more of the JVM's output.
    void append(QByteArrayView bytes) { pending_.append(bytes); }
    /// The next whole frame; nothing while it is incomplete or once the stream is broken.
    std::optional<AnswerFrame> next();
    /// The stream holds something that is no frame of the protocol: it cannot be trusted on.
    bool broken() const { return broken_; }

private:
    QByteArray pending_;
    qsizetype read_ = 0; // bytes of pending_ already handed out
    bool broken_ = false;
};

} // namespace tamso
