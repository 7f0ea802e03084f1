// Where the debugger's helper, tamso-debugger.jar, is.
#pragma once

#include <QString>
#include <QStringList>

namespace tamso {

/// The helper's jar: installed below share/tamso/ beside `programDirectory`'s bin/, else the one
/// in the build folder when the program runs from there; empty when there is none.
QString debuggerJar(const QString &programDirectory);

/// The runtime's arguments that start the helper in `jar`; with `warmUp`, it rehearses a debug
/// run of its own before its hello.
QStringList debuggerHelperArguments(const QString &jar, bool warmUp);

} // namespace tamso
