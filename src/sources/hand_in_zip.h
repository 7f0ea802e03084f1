// Makes a hand-in zip with the JDK's jar tool, reads it back with Tamso's own check and only then
// puts it under its name.
#pragma once

#include "hand_in.h"

#include <QString>

namespace tamso {

/// The programs that make and check a hand-in.
struct HandInTools {
    QString jarTool;  ///< the JDK's jar
    QString runtime;  ///< the JDK's java, for the check
    QString checkJar; ///< the jar that holds HandInCheck
};

/// How making a zip ended: whole, or with what failed (empty when a window's close stopped it).
struct HandInMade {
    bool whole = false;
    QString failure;
};

/// Writes the zip of `contents` under another name in the folder of `target`, checks that every
/// entry reads back with its CRC and that it holds the files' names, then renames it to `target`,
/// replacing a file there. Whatever fails, nothing is left behind in that folder.
HandInMade makeHandInZip(const HandInContents &contents, const QString &target,
                         const HandInTools &tools);

/// A zip entry's name as the check prints it: a backslash and each control character as "\u"
/// and four hex digits.
QString checkedName(const QString &entry);

} // namespace tamso
