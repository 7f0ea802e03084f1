// Replacing a whole file so that it holds either all of its new bytes or exactly its old ones.
#pragma once

#include <QByteArray>
#include <QString>

namespace tamso {

/// Writes `bytes` to a temporary file beside `path`, checking every write's count, the flush and
/// the commit, then renames it over `path` (a link's target is replaced, the link kept). The
/// empty text on success; on any failure the system's description of it, and the old file, if
/// any, stays exactly as it was.
QString writeWholeFile(const QString &path, const QByteArray &bytes);

} // namespace tamso
