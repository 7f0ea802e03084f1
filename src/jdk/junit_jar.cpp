#include "junit_jar.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <algorithm>

namespace tamso {

namespace {

const QString launcherStem = QStringLiteral("junit-platform-console-standalone");

// The numbers in a name's version part: "-1.10.2.jar" gives 1, 10, 2.
QList<int> versionOf(const QString &fileName) {
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    QList<int> numbers;
    const QString version = fileName.mid(launcherStem.size());
    for (qsizetype i = 0; i < version.size();) {
        if (!digit(version[i])) {
            ++i;
            continue;
        }
        int number = 0; // capped: a long run of digits is no version to overflow on
        for (; i < version.size() && digit(version[i]); ++i)
            number = std::min(number * 10 + (version[i].unicode() - u'0'), 999999);
        numbers.append(number);
    }
    return numbers;
}

// Among equal versions the last name in byte order, so that the choice never depends on the
// order in which the folder lists them.
QString newestInLib(const QString &projectRoot) {
    const QDir lib(projectRoot + QStringLiteral("/lib"));
    QString best;
    QList<int> bestVersion;
    for (const QString &name : lib.entryList({launcherStem + QStringLiteral("*.jar")},
                                             QDir::Files | QDir::CaseSensitive, QDir::Name)) {
        const QList<int> version = versionOf(name);
        if (best.isEmpty() || version >= bestVersion) {
            best = name;
            bestVersion = version;
        }
    }
    return best.isEmpty() ? QString() : lib.filePath(best);
}

bool isFile(const QString &path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

} // namespace

QString findJUnitJar(const QString &projectRoot, const QString &setting, const QString &systemJar) {
    if (const QString chosen = setting.isEmpty() ? QString() : settingPath(setting, projectRoot);
        isFile(chosen))
        return chosen;
    if (!projectRoot.isEmpty())
        if (const QString inLib = newestInLib(projectRoot); !inLib.isEmpty())
            return inLib;
    return isFile(systemJar) ? systemJar : QString();
}

ClassPathSources classPathSourcesOf(const QString &projectRoot, const QString &classPathSetting,
                                    const QString &junitJarSetting, const QString &systemJar) {
    const QString jar = findJUnitJar(projectRoot, junitJarSetting, systemJar);
    const bool named =
        !junitJarSetting.isEmpty() && jar == settingPath(junitJarSetting, projectRoot);
    return {projectRoot, classPathSetting, jar, named};
}

} // namespace tamso
