// How a compiled class is launched: its class name and the root of its class path.
#pragma once

#include <QString>

namespace tamso {

/// How a class file is launched: its dotted class name and its class path root (the file's
/// directory without the package's folders); or, when it cannot be, the error box that says why.
struct ClassLaunch {
    QString className;
    QString classPathRoot;
    QString problemCaption; // empty when the class can be launched
    QString problemText;
};

/// Reads the class file at the absolute `classFile` and works out its launch.
ClassLaunch classLaunchFor(const QString &classFile);

} // namespace tamso
