// Which sources of a folder the classes beside them no longer match.
#pragma once

#include <QString>
#include <QStringList>

namespace tamso {

/// The names of the Java sources in `folder` (not below it) that are newer than their class
/// file or have none, by name; a run of the folder's classes would use old code or miss some.
QStringList staleSources(const QString &folder);

} // namespace tamso
