// The private per-user directory that holds the scripts which run classes.
#pragma once

#include <QByteArray>
#include <QString>

namespace tamso::platform {

/// Creates a file with a new unique name "run-XXXXXX.sh" and mode 0600 in the private directory
/// and writes `bytes` to it; its path, or the empty text and `error` set (nothing is left). The
/// directory is $XDG_RUNTIME_DIR/tamso, made when missing, when XDG_RUNTIME_DIR is owned by the
/// user and writable by nobody else; otherwise one made with mkdtemp below the temporary folder
/// (kept for the process). It is opened once, never through a link, and used only when the open
/// directory is the user's own with mode 0700; the file is made relative to it.
QString createRunScript(const QByteArray &bytes, QString *error);

/// As createRunScript, for a file named "PREFIXXXXXXXSUFFIX" ("tests-", ".args").
QString createPrivateFile(const char *prefix, const char *suffix, const QByteArray &bytes,
                          QString *error);

/// The path of that private directory, checked as createRunScript checks it; the empty text and
/// `error` set when there is none to use.
QString runScriptDirectory(QString *error);

/// Removes run scripts, the files their agent left ("run-*.err", "run-*.at"), their exit statuses
/// ("run-*.exit") and test argument files ("tests-*.args") older than `maxAgeSeconds` from
/// the private directories of this user (the runtime one, and those made below the temporary
/// folder, which go too once empty and as old).
void removeStaleRunScripts(qint64 maxAgeSeconds = 24 * 60 * 60);

} // namespace tamso::platform
