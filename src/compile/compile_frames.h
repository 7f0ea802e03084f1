// The compile server's protocol: requests as length-prefixed argument lists, answers as frames.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>
#include <optional>

namespace tamso {

/// One frame of an answer: Hello (the server is ready), Output (compiler output), End (the exit
/// status, in `status`).
struct CompileFrame {
    enum class Kind { Hello, Output, End } kind;
    QByteArray bytes;
    int status = 0;
};

/// What a ready server says first.
inline constexpr QByteArrayView compileServerGreeting = "tamso-compile-server 1";

/// javac's statuses from this on are a system error or a compiler crash: from the server, they
/// may come from its own bounds, so javac gets the compile and the server is replaced.
inline constexpr int firstTroubleStatus = 3;

/// The server's exit status when it ended after a time without requests.
inline constexpr int compileServerIdleExit = 10;
/// The server's exit status right after an answer when it cannot be trusted with another compile.
inline constexpr int compileServerRetireExit = 11;

/// The request for a compile with `arguments`: their count, then each one's length and UTF-8
/// bytes, numbers as 4 bytes big-endian.
QByteArray compileRequest(const QStringList &arguments);

/// Cuts a server's output into frames as it arrives.
class CompileFrameReader {
public:
    /// Takes more of the server's output.
    void append(QByteArrayView bytes) { pending_.append(bytes); }
    /// The next whole frame; nothing while it is incomplete or once the stream is broken.
    std::optional<CompileFrame> next();
    /// The stream holds something that is no frame of the protocol: it cannot be trusted on.
    bool broken() const { return broken_; }

private:
    QByteArray pending_;
    qsizetype read_ = 0; // bytes of pending_ already handed out
    bool broken_ = false;
};

} // namespace tamso
