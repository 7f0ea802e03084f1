#include "class_runner.h"

#include "command_line.h"
#include "jdk_tools.h"
#include "platform/conventions.h"
#include "process_runner.h"
#include "sources/file_error.h"
#include "tool_locations.h"

#include <QFile>
#include <QFileInfo>

namespace tamso {

QString deriveClassName(const QString &classFilePath, const QString &projectRoot) {
    QString name = classFilePath;
    const QString prefix = projectRoot + platform::pathSeparator;
    if (const qsizetype at = name.indexOf(prefix); at >= 0)
        name.remove(at, prefix.size());
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > name.lastIndexOf(platform::pathSeparator))
        name.truncate(dot);
    return name;
}

QString shellQuoted(const QString &text) {
    QString out = text;
    out.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + out + u'\'';
}

QString buildRunScript(const QString &className, const QString &projectRoot, const QString &args,
                       const QString &runtime) {
    const QString name = shellQuoted(className);
    const QString root = shellQuoted(projectRoot);
    const QStringList lines = {
        QStringLiteral("#!/bin/sh"),
        QStringLiteral("# This is a temporary file created by Tamso."),
        QStringLiteral("# It should have been deleted automatically."),
        QStringLiteral("# Feel free to delete this manually."),
        QStringLiteral("printf '\\033]0;%s\\007' ") + name,
        QStringLiteral("cd ") + root,
        runtime + QStringLiteral(" -classpath ") + root + u' ' + name + u' ' + args,
        QStringLiteral("echo"),
        QStringLiteral("echo"),
        QStringLiteral("printf 'Press Enter to continue . . . '; read tamso_key"),
    };
    return lines.join(u'\n');
}

QString askEveryRun() { return QStringLiteral("//?"); }

// The JDK's own runtime when it has one: a class compiled by a newer compiler than the "java" on
// PATH would not load.
QString runtimeFor(const QString &jdkPath) {
    const QString own = runtimePath(jdkPath);
    return jdkPathValid(jdkPath) && fileExists(own) ? shellQuoted(own) : QStringLiteral("java");
}

void runSelectedClass(const RunRequest &request, Prompter &prompter) {
    if (request.selectedCount != 1) {
        prompter.message(BoxKind::Error, QStringLiteral("No file selected"),
                         QStringLiteral("You must first select a file."), BoxButtons::Ok);
        return;
    }
    const QString className = deriveClassName(request.classFile, request.projectRoot);
    QString args = request.commandLineArgs;
    if (args == askEveryRun()) {
        const auto entered = prompter.input(platform::lastPathElement(request.classFile) +
                                                QStringLiteral(" arguments"),
                                            QStringLiteral("Command line arguments:"), QString());
        if (!entered)
            return;
        args = *entered;
    }
    const QString scriptPath =
        platform::joinPath(request.activeDirectory, platform::runScriptName());
    // A link planted under the script's name must not lead the write to some other file.
    if (QFileInfo(scriptPath).isSymLink())
        QFile::remove(scriptPath);
    const QString written = writeWholeFile(
        scriptPath,
        buildRunScript(className, request.projectRoot, args, runtimeFor(request.jdkPath)).toUtf8());
    if (!written.isEmpty()) {
        showFileError(prompter, written);
        return;
    }
    runAndWait(QStringLiteral("/bin/sh ") + quoteArgument(scriptPath), className);
    QFile::remove(scriptPath);
}

void setCommandLineArguments(QString &commandLineArgs, const QString &classFile,
                             Prompter &prompter) {
    const auto entered = prompter.input(QStringLiteral("Set command line arguments: ") +
                                            platform::lastPathElement(classFile),
                                        QStringLiteral("Command line arguments:"), commandLineArgs);
    if (entered)
        commandLineArgs = *entered;
}

} // namespace tamso
