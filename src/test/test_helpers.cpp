/*
 * Finds the helper files of a test run by one rule: a regular file in the installed folder wins,
 * else one of the same name in the build folder, else the result is an empty string.
 */
#include "test_helpers.h"

#include "build_settings.h"

#include <QDir>
#include <QFileInfo>

namespace tamso {

namespace {

QString installedOrBuilt(const QString &programDirectory, const QString &installedFolder,
                         const QString &name) {
    // cleanPath resolves the step up in the text itself: /opt/x/bin with /../share/tamso/ and
    // a.jar gives /opt/x/share/tamso/a.jar.
    const QString installed = QDir::cleanPath(programDirectory + installedFolder + name);
    if (QFileInfo(installed).isFile())
        return installed;
    const QString built = buildDirectory() + u'/' + name;
    return QFileInfo(built).isFile() ? built : QString();
}

} // namespace

QString testWatchJar(const QString &programDirectory) {
    return installedOrBuilt(programDirectory, QStringLiteral("/../share/tamso/"),
                            QStringLiteral("tamso-test-watch.jar"));
}

QString testSubreaper(const QString &programDirectory) {
    return installedOrBuilt(programDirectory, QStringLiteral("/../libexec/tamso/"),
                            QStringLiteral("tamso-subreaper"));
}

QString testServerJar(const QString &programDirectory) {
    return installedOrBuilt(programDirectory, QStringLiteral("/../share/tamso/"),
                            QStringLiteral("tamso-test-server.jar"));
}

} // namespace tamso
