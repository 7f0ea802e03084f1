// The hint after a compile that found no package of a library: where its jar goes.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace tamso {

/// One line per package that the compiler's English `output` says does not exist, in order of
/// first mention, naming `projectRoot`/lib; none for the packages of the JDK itself (java.,
/// javax., jdk.), which are mistyped rather than missing.
QStringList missingLibraryHints(QStringView output, const QString &projectRoot);

} // namespace tamso
