// A thread's state as the Debugger window shows it, in the user's language.
#pragma once

#include <QString>

namespace tamso {

/// The text of a `threads` row's STATE (`running`, `stopped`, `sleeping`, `waiting`, `monitor`,
/// `not started`, `zombie`, `unknown`); a state Tamso does not know shows as it came.
QString threadStateText(const QString &state);

} // namespace tamso
