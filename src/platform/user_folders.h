// The per-user folders and the system root, as this system names them.
#pragma once

#include <QString>

namespace tamso::platform {

/// The per-user configuration folder ($XDG_CONFIG_HOME, else $HOME + "/.config"); not created.
/// The empty text when neither names an absolute folder.
QString configurationFolder();

/// Creates each missing folder of the absolute `path` with mode 0700, as the XDG base directory
/// rules ask; the first folder that could not be made, or the empty text when all are there.
QString makePrivateFolders(const QString &path);

/// The directory of the running program.
QString executableDirectory();

/// The user's home directory, without a trailing separator.
QString homeFolder();

/// The root of the file system.
QString systemRoot();

/// The user's Desktop and Documents folders.
QString desktopFolder();
QString documentsFolder();

} // namespace tamso::platform
