// The per-user folders and the system root, as this system names them.
#pragma once

#include <QString>

namespace tamso::platform {

/// The per-user configuration folder, created when missing; the empty text when it cannot be had.
QString configurationFolder();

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
