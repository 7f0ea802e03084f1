// Whether sources use JUnit: a name in their code that starts with org.junit or junit.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace tamso {

/// True when the UTF-8 source names `org.junit` or `junit.` in its code (in an import or a
/// qualified name, blanks and comments between the parts allowed); comments and literals do not
/// count.
bool mentionsJUnit(QByteArrayView utf8);

/// True when a `.java` file directly in one of `folders` mentions JUnit in its first
/// sourceReadLimit bytes; files that are not regular ones are not read.
bool sourcesMentionJUnit(const QStringList &folders);

} // namespace tamso
