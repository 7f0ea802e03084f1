// Where the debugger's helper, tamso-debugger.jar, is.
#pragma once

#include <QString>

namespace tamso {

/// The helper's jar: installed below share/tamso/ beside `programDirectory`'s bin/, else the one
/// in the build folder when the program runs from there; empty when there is none.
QString debuggerJar(const QString &programDirectory);

} // namespace tamso
