// A list of text fields as one frame: the encoding of the compile server's and the test runner's
// requests and of the debugger helper's frames.
#pragma once

#include <QByteArray>
#include <QStringList>

namespace tamso {

/// Bytes of a frame's numbers: 4, big-endian.
inline constexpr qsizetype fieldNumberBytes = 4;

/// `fields` as one frame: their count, then each one's length and UTF-8 bytes, numbers as 4 bytes
/// big-endian.
QByteArray fieldListFrame(const QStringList &fields);

} // namespace tamso
