// The package a Java source declares, read from its first words.
#pragma once

#include <QString>
#include <QStringView>

namespace tamso {

/// The dotted name on the package line that opens `text` ("a.b"), blanks and comments skipped;
/// empty when the first word is not `package` or the line is not a complete package line.
QString declaredPackage(QStringView text);

/// declaredPackage of the file at `path` read as UTF-8; empty when it cannot be read.
QString declaredPackageOfFile(const QString &path);

} // namespace tamso
