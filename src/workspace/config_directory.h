// Where Tamso keeps its settings file.
#pragma once

#include <QString>

namespace tamso {

/// The configuration folder + "/Tamso/", or the program's directory + "/" when there is none.
QString getConfigDirectory();

/// The settings file inside `configDirectory`.
QString settingsFilePath(const QString &configDirectory);

/// Creates the one directory when it is missing (its parent must exist); false when that failed.
bool ensureConfigDirectory(const QString &configDirectory);

/// The caption and text of the box shown when the directory could not be made.
QString configDirectoryErrorCaption();
QString configDirectoryErrorText(const QString &configDirectory);

} // namespace tamso
