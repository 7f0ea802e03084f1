// Where Tamso keeps its settings file.
#pragma once

#include <QString>

namespace tamso {

/// The folder of the settings file, and the folder that could not be created on the way to it.
struct ConfigDirectory {
    QString path;       // ends with a separator
    QString notCreated; // ends with a separator; empty when nothing failed
};

/// The configuration folder + "/Tamso/", each missing folder made with mode 0700; when one cannot
/// be made, that folder is named and the path stays (no file is found there, as at a first run).
/// The program's directory + "/" only when no configuration folder can be named at all.
ConfigDirectory prepareConfigDirectory();

/// The settings file inside `configDirectory`.
QString settingsFilePath(const QString &configDirectory);

/// The caption and text of the box shown when the directory could not be made.
QString configDirectoryErrorCaption();
QString configDirectoryErrorText(const QString &configDirectory);

} // namespace tamso
