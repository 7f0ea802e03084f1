// Where JUnit's console launcher is: the setting, the project's lib folder, the system's package.
#pragma once

#include "class_path.h"

#include <QString>

namespace tamso {

/// The first that names a file: `setting` ("[general] junit_jar=", "~/" the home folder, a
/// relative one below the root); of ROOT/lib/junit-platform-console-standalone*.jar the highest
/// version, compared number by number; `systemJar`. Empty when none does.
QString findJUnitJar(const QString &projectRoot, const QString &setting, const QString &systemJar);

/// The sources of the class path of the project at `projectRoot`: its `class_path=` setting and
/// the JUnit jar that findJUnitJar finds, marked when `junitJarSetting` names it.
ClassPathSources classPathSourcesOf(const QString &projectRoot, const QString &classPathSetting,
                                    const QString &junitJarSetting, const QString &systemJar);

} // namespace tamso
