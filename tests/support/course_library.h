// A course's library for the class path tests: a jar holding course.Util, whose tag() is
// "course-util", and sources that use it.
#pragma once

#include <QByteArray>
#include <QString>

namespace tamso::test {

/// Builds the jar at `jarPath` with the JDK at `jdk`; fails the test when it cannot.
void makeCourseJar(const QString &jdk, const QString &jarPath);

/// The source of a class `name` without a package that prints course.Util.tag().
QByteArray courseUser(const QString &name);

} // namespace tamso::test
