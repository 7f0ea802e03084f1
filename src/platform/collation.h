// Locale collation for the project tree and the file lists.
#pragma once

#include <QCollator>

namespace tamso::platform {

/// The user's locale collation, case-sensitive when asked; a C or POSIX locale collates as en_US,
/// since byte order is not alphabetical.
QCollator userCollator(Qt::CaseSensitivity sensitivity);

} // namespace tamso::platform
