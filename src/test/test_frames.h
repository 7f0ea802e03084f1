// The warm test runner's protocol: requests as length-prefixed argument lists, answers as frames.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>
#include <optional>

namespace tamso {

/// One frame of an answer: Hello (the runner is ready), Output (what the run printed), End (the
/// launcher's exit status, in `status`).
struct TestFrame {
    enum class Kind { Hello, Output, End } kind;
    QByteArray bytes;
    int status = 0;
};

/// What a ready runner says first.
inline constexpr QByteArrayView testServerGreeting = "tamso-test-server 1";

/// The status of an answer to a request the runner cannot carry out: the console launcher gets it.
inline constexpr int testServerCannot = -1;

/// The runner's exit status right after an answer when it cannot be trusted with another run.
inline constexpr int testServerRetireExit = 11;

/// The request for a run with `arguments` (the java launcher's, for a console run): their count,
/// then each one's length and UTF-8 bytes, numbers as 4 bytes big-endian.
QByteArray testServerRequest(const QStringList &arguments);

/// Cuts a runner's output into frames as it arrives.
class TestFrameReader {
public:
    /// Takes more of the runner's output.
    void append(QByteArrayView bytes) { pending_.append(bytes); }
    /// The next whole frame; nothing while it is incomplete or once the stream is broken.
    std::optional<TestFrame> next();
    /// The stream holds something that is no frame of the protocol: it cannot be trusted on.
    bool broken() const { return broken_; }

private:
    QByteArray pending_;
    qsizetype read_ = 0; // bytes of pending_ already handed out
    bool broken_ = false;
};

} // namespace tamso
