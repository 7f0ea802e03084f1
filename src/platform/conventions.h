// The file-system and program conventions of this system, named by role.
#pragma once

#include <QString>
#include <QStringList>

namespace tamso::platform {

/// The separator that joins paths.
inline constexpr QChar pathSeparator = u'/';

/// a + separator + b, with no normalisation.
QString joinPath(const QString &a, const QString &b);

/// The text after the last separator (the whole text when it has none).
QString lastPathElement(const QString &path);

/// What follows a JDK's top directory to name its compiler.
QString compilerBelowJdk();

/// The directory whose entries are looked at for JDKs.
QString jdkPlace();

/// The directory that holds the editor candidates, and the candidates in order.
QString editorPlace();
QStringList editorCandidates();

/// The word that stands for the desktop's own editor, accepted without a file of that name.
QString fallbackEditor();

/// The runtime asked for its version.
QString versionRuntime();

/// Where the system's package puts JUnit's console launcher, tests and all.
QString systemJUnitJar();

/// Where the system's packages put their documentation, a folder per package.
QString documentationPlace();

} // namespace tamso::platform
