#include "style_command.h"

#include "build_settings.h"
#include "jdk/checkstyle_tool.h"
#include "jdk/class_path.h"
#include "jdk/package_root.h"
#include "platform/conventions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tamso {

namespace {

const QString tamsoRulesName = QStringLiteral("tamso_checks.xml");

void noCheckstyle(Prompter &prompter) {
    prompter.message(BoxKind::Error, QCoreApplication::translate("Check", "Checkstyle not found"),
                     QCoreApplication::translate("Check",
                                                 "Install the checkstyle package, or put "
                                                 "checkstyle-VERSION-all.jar into the lib folder"),
                     BoxButtons::Ok);
}

// The selected source, or those of the directory by name; absolute, as Checkstyle prints them.
QStringList styleTargets(const StyleRequest &request) {
    if (request.selectedCount == 1)
        return {QFileInfo(request.selectedSource).absoluteFilePath()};
    QStringList files;
    const QDir directory(request.activeDirectory);
    for (const QString &name : javaSourceNames(request.activeDirectory))
        files.append(directory.absoluteFilePath(name));
    return files;
}

} // namespace

QString tamsoStyleRules(const QString &programDirectory) {
    const QString installed =
        QDir::cleanPath(programDirectory + QStringLiteral("/../share/tamso/") + tamsoRulesName);
    if (QFileInfo(installed).isFile())
        return installed;
    const bool inBuildTree = QFileInfo(programDirectory).canonicalFilePath() ==
                             QFileInfo(buildDirectory()).canonicalFilePath();
    return inBuildTree ? sourceDirectory() + QStringLiteral("/src/check/") + tamsoRulesName
                       : installed;
}

QString styleRules(const QString &projectRoot, const QString &setting, const QString &tamsoRules) {
    const QString teachers = projectRoot + QStringLiteral("/checkstyle.xml");
    if (!projectRoot.isEmpty() && QFileInfo(teachers).isFile())
        return teachers;
    if (setting == u"sun")
        return QStringLiteral("/sun_checks.xml");
    if (setting == u"google")
        return QStringLiteral("/google_checks.xml");
    if (setting.isEmpty() || setting == u"tamso")
        return tamsoRules;
    return settingPath(setting, projectRoot);
}

void checkStyle(CheckRun &run, const StyleRequest &request, Prompter &prompter) {
    if (run.isRunning())
        return;
    const std::optional<CheckstyleTool> tool =
        findCheckstyle(request.projectRoot, request.jarSetting, request.jdkPath);
    if (!tool)
        return noCheckstyle(prompter);
    const QStringList targets = styleTargets(request);
    if (targets.isEmpty())
        return run.showFailure(
            CheckKind::Style,
            QCoreApplication::translate("Compilation",
                                        "There are no Java sources directly in the directory %1.")
                .arg(request.activeDirectory));
    CheckJob job;
    job.kind = CheckKind::Style;
    job.name = platform::lastPathElement(targets.size() == 1 && request.selectedCount == 1
                                             ? targets.front()
                                             : request.activeDirectory);
    job.program = tool->program;
    job.variables = tool->variables;
    job.arguments =
        tool->leadingArguments +
        QStringList{QStringLiteral("-c"),
                    styleRules(request.projectRoot, request.configSetting, request.tamsoRules)} +
        targets;
    job.workDir = job.linkRoot = request.projectRoot;
    run.start(job);
}

} // namespace tamso
