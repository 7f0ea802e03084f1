// Where the debugger's helper is.
#include "debugger_jar.h"

#include "build_settings.h"

#include <QDir>
#include <QFileInfo>

namespace tamso {

QString debuggerJar(const QString &programDirectory) {
    const QString name = debuggerJarName();
    // cleanPath folds the ".." in the text alone: a program in /usr/bin looks in
    // /usr/share/tamso/.
    const QString installed =
        QDir::cleanPath(programDirectory + QStringLiteral("/../share/tamso/") + name);
    if (QFileInfo(installed).isFile())
        return installed;
    const QString built = buildDirectory() + u'/' + name;
    // Canonical paths make two spellings of one folder match, links included. Missing folders give
    // empty paths that compare equal, but then the isFile check below still returns an empty
    // string.
    const bool inBuildTree = QFileInfo(programDirectory).canonicalFilePath() ==
                             QFileInfo(buildDirectory()).canonicalFilePath();
    return inBuildTree && QFileInfo(built).isFile() ? built : QString();
}

QStringList debuggerHelperArguments(const QString &jar, bool warmUp) {
    QStringList arguments{QStringLiteral("-jar"), jar};
    if (warmUp)
        arguments.append(QStringLiteral("warm-up"));
    return arguments;
}

} // namespace tamso
