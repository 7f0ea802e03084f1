#include "checkstyle_tool.h"

#include "class_path.h"
#include "jdk_tools.h"
#include "process/command_line.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tamso {

namespace {

CheckstyleTool jarTool(const QString &jar, const QString &jdkPath) {
    return {runtimePath(jdkPath), {QStringLiteral("-jar"), jar}, {}, jar};
}

QString jarInLib(const QString &projectRoot) {
    const QDir lib(projectRoot + QStringLiteral("/lib"));
    // The list is sorted by name, so back() below is the last in text order. A missing lib folder
    // gives an empty list and thus an empty path.
    const QStringList names = lib.entryList({QStringLiteral("checkstyle-*-all.jar")},
                                            QDir::Files | QDir::CaseSensitive, QDir::Name);
    return names.isEmpty() ? QString() : lib.absoluteFilePath(names.back());
}

// Debian's script finds its jars in share/java beside its bin folder.
QString packagedJar(const QString &script) {
    const QString jar = QDir::cleanPath(QFileInfo(script).absolutePath() +
                                        QStringLiteral("/../share/java/checkstyle.jar"));
    return QFileInfo(jar).isFile() ? jar : script;
}

} // namespace

std::optional<CheckstyleTool> findCheckstyle(const QString &projectRoot, const QString &setting,
                                             const QString &jdkPath) {
    // A setting that names no existing file is passed over, and the search goes on.
    if (!setting.isEmpty())
        if (const QString jar = settingPath(setting, projectRoot); QFileInfo(jar).isFile())
            return jarTool(jar, jdkPath);
    // An empty root would turn the search to "/lib".
    if (!projectRoot.isEmpty())
        if (const QString jar = jarInLib(projectRoot); !jar.isEmpty())
            return jarTool(jar, jdkPath);
    // The script's own runtime search would take the system's Java, not the chosen one.
    if (const QString script = resolveExecutable(QStringLiteral("checkstyle")); !script.isEmpty())
        return CheckstyleTool{
            script, {}, {QStringLiteral("JAVA_HOME=") + jdkPath}, packagedJar(script)};
    return std::nullopt;
}

QString checkstyleText(const std::optional<CheckstyleTool> &tool) {
    return tool ? QCoreApplication::translate("EnvironmentInformation", "Checkstyle: %1")
                      .arg(tool->jar)
                : QCoreApplication::translate("EnvironmentInformation",
                                              "Checkstyle: not found (install the package "
                                              "checkstyle)");
}

} // namespace tamso
