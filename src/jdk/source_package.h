// The package a Java source declares, read from its first tokens.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace tamso {

class SourceTokens;

/// The dotted name on the package line that opens the source ("a.b"), blanks, comments and
/// annotations passed over; empty when the first other token is not `package` or the line is
/// not a complete package line. Reads no token past that line or that first other token.
QString declaredPackage(SourceTokens &tokens);

/// declaredPackage of UTF-8 text.
QString declaredPackage(QByteArrayView utf8);

/// declaredPackage of the file at `path`, read no further than its package line can stand and
/// at most sourceReadLimit bytes of it; empty when it is no regular file or cannot be read.
QString declaredPackageOfFile(const QString &path);

} // namespace tamso
