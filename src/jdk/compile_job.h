// What one compile hands the compiler, and the name the output window gives it.
#pragma once

#include <QString>
#include <QStringList>

namespace tamso {

struct CompileJob {
    QString name;          // in "Compiling NAME..."
    QString doneName;      // in "Done compiling NAME"
    QStringList targets;   // the sources as the compiler's arguments
    QString sourcePath;    // the package root of the sources
    QStringList classPath; // its entries, the package root first
};

} // namespace tamso
