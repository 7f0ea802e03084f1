// A zip's entries marked as made on Unix. The JDK's jar tool says they were made on DOS, and then
// unzip and the desktops' archive tools read their names in the DOS code page, the UTF-8 flag
// notwithstanding: "Übung.java" would come out as "+£bung.java".
#pragma once

#include <QString>
#include <functional>

namespace tamso {

/// Sets the origin of each entry of the zip's central directory to Unix, with the file mode
/// `modeOf(entry name)` (0100644, 0100755) as its attributes; sizes, offsets and CRCs stay. The
/// failure, or the empty text.
QString markMadeOnUnix(const QString &zip, const std::function<quint32(const QString &)> &modeOf);

} // namespace tamso
