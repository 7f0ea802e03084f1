// The private per-user directory that holds the scripts which run classes.
#pragma once

#include <QByteArray>
#include <QString>

namespace tamso::platform {

/// The private directory, made when missing: $XDG_RUNTIME_DIR/tamso, else one made with mkdtemp
/// below the temporary folder (kept for the process). An existing one is used only when it is a
/// real directory, not a link, owned by the user, with mode 0700. The empty text and `error` set
/// when there is none to use.
QString runtimeDirectory(QString *error);

/// Creates a file with a new unique name "run-XXXXXX.sh" in `directory`, exclusively and with mode
/// 0600, and writes `bytes` to it; its path, or the empty text and `error` set (nothing is left).
QString createRunScript(const QString &directory, const QByteArray &bytes, QString *error);

/// Removes run scripts older than `maxAgeSeconds` from the private directories of this user (the
/// runtime one, and those made below the temporary folder, which go too once empty and as old).
void removeStaleRunScripts(qint64 maxAgeSeconds = 24 * 60 * 60);

} // namespace tamso::platform
