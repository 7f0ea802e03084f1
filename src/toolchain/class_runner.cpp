/*
 * Turns the selected class file into a program running in a terminal. The class file is read
 * first, and its name is checked against the file's name and folder, which also gives the class
 * path root. The class path and the arguments follow, and then a script holding all of it is
 * written and handed to a terminal. Each check that fails shows a box and ends the run before a
 * script exists. Once the script is written, it has to be removed on each path where no terminal
 * starts.
 */
#include "class_runner.h"

#include "class_file.h"
#include "class_path.h"
#include "jdk_tools.h"
#include "package_root.h"
#include "platform/conventions.h"
#include "platform/program_start.h"
#include "platform/runtime_directory.h"
#include "platform/terminal.h"
#include "platform/utf8_locale.h"
#include "process/failure.h"
#include "run_script.h"
#include "workspace/file_error.h"
#include "workspace/missing_boxes.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace tamso {

namespace {

// Leaves the class name and root empty. The caption must not be empty, as runSelectedClass tells a
// failed launch by it.
ClassLaunch problem(const QString &caption, const QString &text) { return {{}, {}, caption, text}; }

// Called when info.problem is not None; the default branch therefore stands for NotAClassFile.
ClassLaunch unlaunchable(const QString &fileName, const ClassFileInfo &info) {
    switch (info.problem) {
    case ClassFileProblem::Unreadable:
        return problem(QCoreApplication::translate("ClassRunner", "Cannot read class file"),
                       QCoreApplication::translate("ClassRunner", "%1 cannot be read: %2.")
                           .arg(fileName, info.readError));
    case ClassFileProblem::BadName:
        return problem(QCoreApplication::translate("ClassRunner", "Class name not valid"),
                       QCoreApplication::translate(
                           "ClassRunner",
                           "The class in %1 has a name that is not a Java class name, so Tamso "
                           "does not run it.")
                           .arg(fileName));
    default:
        return problem(QCoreApplication::translate("ClassRunner", "Not a class file"),
                       QCoreApplication::translate(
                           "ClassRunner",
                           "%1 is not a Java class file, or it is damaged.\r\n\r\nCompile its "
                           "source file again.")
                           .arg(fileName));
    }
}

// Takes a copy because replace works in place: "pkg/sub/Main" becomes "pkg.sub.Main", while the
// "$" of a nested class stays.
QString dotted(QString name) { return name.replace(u'/', u'.'); }

void noTerminal(Prompter &prompter) {
    prompter.message(
        BoxKind::Error, QCoreApplication::translate("ClassRunner", "No terminal emulator found"),
        QCoreApplication::translate(
            "ClassRunner", "Tamso runs a class in a terminal window of its own, but none of the "
                           "terminals it knows is installed:\r\n%1.\r\n\r\nInstall one of them "
                           "(xterm will do) and run the class again.")
            .arg(platform::knownTerminals().join(QStringLiteral(", "))),
        BoxButtons::Ok);
}

// The script in the private directory; its path, or the empty text after the File Error box.
QString writeRunScript(const ClassLaunch &launch, const QStringList &classPath, const QString &args,
                       const QString &jdkPath, Prompter &prompter) {
    // The values are matched to RunScript's fields by position, so their order must follow its
    // declaration. The last one is true when the system environment's locale is not UTF-8.
    const RunScript script{launch.className,
                           launch.classPathRoot,
                           joinedClassPath(classPath),
                           runtimeFor(jdkPath),
                           launch.className,
                           argumentWords(args),
                           !platform::localeIsUtf8(QProcessEnvironment::systemEnvironment())};
    QString error;
    const QString path = platform::createRunScript(buildRunScript(script).toUtf8(), &error);
    // An empty path is the sign of failure for the caller too, which then starts no terminal.
    if (path.isEmpty())
        showFileError(prompter, error);
    return path;
}

// Detached: some terminals hand the command to a server and return at once, so how long the
// terminal process lives says nothing about the program. The script removes itself.
void startTerminal(const QString &title, const QString &scriptPath, Prompter &prompter) {
    const platform::TerminalCall terminal =
        platform::terminalFor(title, QStringLiteral("/bin/sh"), {scriptPath});
    // The script removes itself when it runs. Here it never will, so it is deleted before the box
    // is shown.
    if (terminal.program.isEmpty()) {
        QFile::remove(scriptPath);
        noTerminal(prompter);
        return;
    }
    // A result other than zero is the error of a failed start. The script goes first, since the
    // throw leaves this function and the caller does not clean up.
    if (const int error = platform::startDetached(terminal.program, terminal.arguments)) {
        QFile::remove(scriptPath);
        throw failedToExecute(terminal.program, error);
    }
}

} // namespace

// For /p/src/pkg/Main.class holding pkg/Main, the simple name is "Main", the class name
// "pkg.Main", the package "pkg" and the root /p/src. The steps go from the file's content to its
// name and then to its folder, so the box shown is about the first thing that does not fit.
ClassLaunch classLaunchFor(const QString &classFile) {
    const QString fileName = platform::lastPathElement(classFile);
    const ClassFileInfo info = readClassFile(classFile);
    if (info.problem != ClassFileProblem::None)
        return unlaunchable(fileName, info);
    const QString simpleName = info.binaryName.section(u'/', -1);
    const QString className = dotted(info.binaryName);
    // A renamed class file ends here. The comparison is case-sensitive, and a nested class keeps
    // its full simple name: Outer$Inner must be in Outer$Inner.class.
    if (fileName != simpleName + QStringLiteral(".class"))
        return problem(QCoreApplication::translate("ClassRunner", "Class name does not match file"),
                       QCoreApplication::translate(
                           "ClassRunner",
                           "The class file %1 holds the class %2, which the Java runtime looks "
                           "for in %3.class.\r\n\r\nCompile its source file again.")
                           .arg(fileName, className, simpleName));
    const QString directory = QFileInfo(classFile).absolutePath();
    // Everything before the last slash; a class in the unnamed package has no slash and gives an
    // empty name.
    const QString packageName = dotted(info.binaryName.section(u'/', 0, -2));
    const QString root = packageRootOf(directory, packageName);
    // No root means that the directory does not end in the package's folders, so no class path
    // entry could lead Java from the package name to this file.
    if (root.isEmpty()) {
        const Refusal mismatch = packageMismatch(className, packageName, directory);
        return problem(mismatch.caption, mismatch.text);
    }
    return {className, root, {}, {}};
}

// This value is stored in place of arguments and compared as a whole, so "//? x" is passed on as
// ordinary arguments.
QString askEveryRun() { return QStringLiteral("//?"); }

void runSelectedClass(const RunRequest &request, Prompter &prompter) {
    if (request.selectedCount != 1) {
        showNoFileSelected(prompter, SelectionList::CompiledClasses);
        return;
    }
    // Made absolute because the package's folders are matched against the directory, and a
    // relative path might not show them all.
    const QString classFile = QFileInfo(request.classFile).absoluteFilePath();
    const ClassLaunch launch = classLaunchFor(classFile);
    if (!launch.problemCaption.isEmpty()) {
        prompter.message(BoxKind::Error, launch.problemCaption, launch.problemText, BoxButtons::Ok);
        return;
    }
    // Checked before the arguments are asked for, so that nobody types them for a run that cannot
    // take place.
    const QStringList classPath = classPathEntries(launch.classPathRoot, request.classPathSources);
    if (refused(colonRefusal(classPath), prompter))
        return;
    QString args = request.commandLineArgs;
    // Works on a copy of the arguments, so what is typed here holds for this run and the request
    // keeps its marker. The typed text is not compared again: entering "//?" passes it to the
    // program.
    if (args == askEveryRun()) {
        const auto entered = prompter.input(
            QCoreApplication::translate("ClassRunner", "%1 arguments")
                .arg(platform::lastPathElement(request.classFile)),
            QCoreApplication::translate("ClassRunner", "Command line arguments:"), QString());
        // Cancelling ends the run, while an empty text that was confirmed runs the class without
        // arguments.
        if (!entered)
            return;
        args = *entered;
    }
    // The first step that leaves something on disk; it comes after the last question, so the
    // returns above have nothing to remove.
    const QString scriptPath = writeRunScript(launch, classPath, args, request.jdkPath, prompter);
    if (!scriptPath.isEmpty())
        startTerminal(launch.className, scriptPath, prompter);
}

// The present arguments are offered for editing, and cancelling leaves them as they were. Entering
// the askEveryRun word here makes runSelectedClass ask each time.
void setCommandLineArguments(QString &commandLineArgs, const QString &classFile,
                             Prompter &prompter) {
    const auto entered = prompter.input(
        QCoreApplication::translate("ClassRunner", "Set command line arguments: %1")
            .arg(platform::lastPathElement(classFile)),
        QCoreApplication::translate("ClassRunner", "Command line arguments:"), commandLineArgs);
    if (entered)
        commandLineArgs = *entered;
}

} // namespace tamso
