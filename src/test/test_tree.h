// JUnit's report tree as Tamso shows it.
#pragma once

#include <QString>

namespace tamso {

/// JUnit's text with the stray "." root line and the lines of engines that found no test left out.
QString withoutIdleEngines(const QString &printed);

} // namespace tamso
