// Whether a native library can be loaded into a program, as far as their ELF headers tell.
#pragma once

#include <QString>

namespace tamso::platform {

/// False only when both files are ELF files for different machines (word size, byte order or
/// architecture): a JVM told to load such an agent would not start at all.
bool sameMachine(const QString &library, const QString &program);

} // namespace tamso::platform
