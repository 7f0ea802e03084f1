#include "class_runner.h"

#include "class_file.h"
#include "failure.h"
#include "jdk_tools.h"
#include "platform/conventions.h"
#include "platform/runtime_directory.h"
#include "platform/terminal.h"
#include "run_script.h"
#include "sources/file_error.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cerrno>

namespace tamso {

namespace {

ClassLaunch problem(const QString &caption, const QString &text) { return {{}, {}, caption, text}; }

ClassLaunch unlaunchable(const QString &fileName, const ClassFileInfo &info) {
    switch (info.problem) {
    case ClassFileProblem::Unreadable:
        return problem(QStringLiteral("Cannot read class file"),
                       fileName + QStringLiteral(" cannot be read: ") + info.readError + u'.');
    case ClassFileProblem::BadName:
        return problem(QStringLiteral("Class name not valid"),
                       QStringLiteral("The class in ") + fileName +
                           QStringLiteral(" has a name that is not a Java class name, so Tamso "
                                          "does not run it."));
    default:
        return problem(QStringLiteral("Not a class file"),
                       fileName + QStringLiteral(" is not a Java class file, or it is damaged."
                                                 "\r\n\r\nCompile its source file again."));
    }
}

QString dotted(QString name) { return name.replace(u'/', u'.'); }

int startErrorNumber(const QString &program) {
    const QFileInfo info(program);
    return !info.exists() ? ENOENT : !info.isExecutable() ? EACCES : EIO;
}

void noTerminal(Prompter &prompter) {
    prompter.message(BoxKind::Error, QStringLiteral("No terminal emulator found"),
                     QStringLiteral("Tamso runs a class in a terminal window of its own, but none "
                                    "of the terminals it knows is installed:\r\n") +
                         platform::knownTerminals().join(QStringLiteral(", ")) +
                         QStringLiteral(".\r\n\r\nInstall one of them (xterm will do) and run the "
                                        "class again."),
                     BoxButtons::Ok);
}

// The script in the private directory; its path, or the empty text after the File Error box.
QString writeRunScript(const ClassLaunch &launch, const QString &args, const QString &jdkPath,
                       Prompter &prompter) {
    QString error;
    const QString directory = platform::runtimeDirectory(&error);
    const RunScript script{
        launch.className,    launch.classPathRoot,
        runtimeFor(jdkPath), launch.className,
        argumentWords(args), !localeIsUtf8(QProcessEnvironment::systemEnvironment())};
    const QString path =
        directory.isEmpty()
            ? QString()
            : platform::createRunScript(directory, buildRunScript(script).toUtf8(), &error);
    if (path.isEmpty())
        showFileError(prompter, error);
    return path;
}

// Detached: some terminals hand the command to a server and return at once, so how long the
// terminal process lives says nothing about the program. The script removes itself.
void startTerminal(const QString &title, const QString &scriptPath, Prompter &prompter) {
    const platform::TerminalCall terminal =
        platform::terminalFor(title, QStringLiteral("/bin/sh"), {scriptPath});
    if (terminal.program.isEmpty()) {
        QFile::remove(scriptPath);
        noTerminal(prompter);
        return;
    }
    if (!QProcess::startDetached(terminal.program, terminal.arguments)) {
        QFile::remove(scriptPath);
        throw Failure{QStringLiteral("Failed to execute %1 : %2")
                          .arg(terminal.program)
                          .arg(startErrorNumber(terminal.program))};
    }
}

} // namespace

ClassLaunch classLaunchFor(const QString &classFile) {
    const QString fileName = platform::lastPathElement(classFile);
    const ClassFileInfo info = readClassFile(classFile);
    if (info.problem != ClassFileProblem::None)
        return unlaunchable(fileName, info);
    const QString simpleName = info.binaryName.section(u'/', -1);
    const QString className = dotted(info.binaryName);
    if (fileName != simpleName + QStringLiteral(".class"))
        return problem(QStringLiteral("Class name does not match file"),
                       QStringLiteral("The class file ") + fileName +
                           QStringLiteral(" holds the class ") + className +
                           QStringLiteral(", which the Java runtime looks for in ") + simpleName +
                           QStringLiteral(".class.\r\n\r\nCompile its source file again."));
    const QString directory = QFileInfo(classFile).absolutePath();
    const QString packagePath = info.binaryName.section(u'/', 0, -2);
    if (packagePath.isEmpty())
        return {className, directory, {}, {}};
    if (!directory.endsWith(u'/' + packagePath))
        return problem(
            QStringLiteral("Package does not match folder"),
            QStringLiteral("The class ") + className + QStringLiteral(" is in the package ") +
                dotted(packagePath) + QStringLiteral(", so its class file must be in the folder ") +
                packagePath + QStringLiteral(" below the class path; it is in ") + directory +
                QStringLiteral(".\r\n\r\nMove its source file into that folder, or "
                               "change its package line, and compile again."));
    const QString root = directory.chopped(packagePath.size() + 1);
    return {className, root.isEmpty() ? QStringLiteral("/") : root, {}, {}};
}

QString askEveryRun() { return QStringLiteral("//?"); }

void runSelectedClass(const RunRequest &request, Prompter &prompter) {
    if (request.selectedCount != 1) {
        prompter.message(BoxKind::Error, QStringLiteral("No file selected"),
                         QStringLiteral("You must first select a file."), BoxButtons::Ok);
        return;
    }
    const QString classFile = QFileInfo(request.classFile).absoluteFilePath();
    const ClassLaunch launch = classLaunchFor(classFile);
    if (!launch.problemCaption.isEmpty()) {
        prompter.message(BoxKind::Error, launch.problemCaption, launch.problemText, BoxButtons::Ok);
        return;
    }
    QString args = request.commandLineArgs;
    if (args == askEveryRun()) {
        const auto entered = prompter.input(platform::lastPathElement(request.classFile) +
                                                QStringLiteral(" arguments"),
                                            QStringLiteral("Command line arguments:"), QString());
        if (!entered)
            return;
        args = *entered;
    }
    const QString scriptPath = writeRunScript(launch, args, request.jdkPath, prompter);
    if (!scriptPath.isEmpty())
        startTerminal(launch.className, scriptPath, prompter);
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
