// The debugger helper's protocol: frames of UTF-8 text fields in both directions.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>
#include <optional>

namespace tamso {

/// The fewest and the most fields of a frame; its name is field 0.
inline constexpr qint32 fewestDebugFields = 1;
inline constexpr qint32 mostDebugFields = 65536;
/// The most bytes of a frame in all, its numbers included.
inline constexpr qint64 longestDebugFrame = 16 * 1024 * 1024;

/// What a ready helper says after `hello`: its protocol's name and version.
inline constexpr QLatin1StringView debuggerGreeting("tamso-debugger 1");

/// `fields` as one frame: their count, then each one's length and UTF-8 bytes (as a compile
/// request); nothing when the fields are out of bounds.
QByteArray debugFrame(const QStringList &fields);

/// Cuts the helper's output into frames as it arrives.
class DebugFrameReader {
public:
    /// Takes more of the helper's output.
    void append(QByteArrayView bytes) { pending_.append(bytes); }
    /// The next whole frame's fields; nothing while it is incomplete or once the stream is broken.
    std::optional<QStringList> next();
    /// The stream holds something that is no frame: a count or length out of bounds, or a field
    /// that is not UTF-8. It cannot be trusted on.
    bool broken() const { return broken_; }

private:
    std::optional<QStringList> frameAt(qsizetype from);
    std::optional<QStringList> fail();

    QByteArray pending_;
    qsizetype read_ = 0; // bytes of pending_ already handed out
    bool broken_ = false;
};

} // namespace tamso
