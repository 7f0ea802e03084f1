/*
 * Turns each compile command into a CompileJob and hands it to a Compilation. A command makes sure
 * of the project root before it looks for sources, takes the package root from sourcesPackageRoot
 * and ends in startCompile, which adds the source path and class path. A check that fails ends the
 * command there, with a box or a text in the output window. Compilation itself ignores a start or
 * a failure text while a compile is running.
 */
#include "compile_commands.h"

#include "jdk/package_root.h"
#include "platform/conventions.h"
#include "process/command_line.h"
#include "workspace/missing_boxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace tamso {

// In compileProject this is only the job's label: the targets are the names listed from the root,
// so nothing has to expand the pattern.
QString wholeProjectTarget() { return QStringLiteral("*.java"); }

// Success has a lasting side effect, as the whole process has moved into the root. On failure the
// current directory is what it was before.
bool projectRootReady(const QString &projectRoot, Prompter &prompter) {
    if (projectRoot.isEmpty()) {
        prompter.message(BoxKind::Error,
                         QCoreApplication::translate("Compilation", "No project root"),
                         QCoreApplication::translate("Compilation",
                                                     "There is no project root to compile.\r\n\r\n"
                                                     "Choose one with File > Set project root "
                                                     "first."),
                         BoxButtons::Ok);
        return false;
    }
    if (!QFileInfo(projectRoot).isDir()) {
        showNoSuchDirectory(prompter, projectRoot);
        return false;
    }
    // Being a directory does not mean it can be entered: one without search permission passes the
    // check above and fails here.
    if (!QDir::setCurrent(projectRoot)) {
        // Read before any other call, since translating or showing the box may overwrite errno.
        const QString reason = qt_error_string(errno);
        prompter.message(BoxKind::Error,
                         QCoreApplication::translate("Compilation", "Project root not accessible"),
                         QCoreApplication::translate(
                             "Compilation",
                             "Tamso cannot enter the project root\r\n%1\r\nto compile there: "
                             "%2.\r\n\r\nAsk for access to this directory or choose another "
                             "one with File > Set project root.")
                             .arg(projectRoot, reason),
                         BoxButtons::Ok);
        return false;
    }
    return true;
}

namespace {

// The compiler reads a name starting with "-" as an option and one starting with "@" as a file of
// arguments: "./" keeps such a name a source. Other names go as `javac *.java` would give them,
// so that the output reads the same.
QString sourceArgument(const QString &name) {
    // "-A.java" becomes "./-A.java", while "Main.java" and "src/@A.java" stay as they are: only
    // the first character counts.
    return name.startsWith(u'-') || name.startsWith(u'@') ? QStringLiteral("./") + name : name;
}

// The class path, the package root first, is worked out at each compile: a jar dropped into
// lib/ since the last one counts, and JUnit's only when the sources of `folder` or of the package
// root use it.
void startCompile(Compilation &compilation, CompileJob job, const QString &packageRoot,
                  const QString &folder, const ClassPathSources &project, const QString &jdkPath,
                  Prompter &prompter) {
    job.sourcePath = packageRoot;
    job.classPath =
        classPathEntries(packageRoot, compileClassPathSources(project, {packageRoot, folder}));
    // A colon separates class path entries, so a directory named "/a:b" would be read as "/a" and
    // "b". The compile runs in the project root even when the package root is elsewhere, and
    // relative targets resolve there.
    if (!refused(colonRefusal(job.classPath), prompter))
        compilation.start(project.projectRoot, job, jdkPath);
}

// The compiler's own answer would be its usage text.
QString noRootSourcesText(const QString &projectRoot, const QString &activeDirectory) {
    const QString text =
        QCoreApplication::translate("Compilation",
                                    "There are no Java sources directly in the project root %1.")
            .arg(projectRoot);
    // When the active directory is the root itself this list is empty too, so the hint does not
    // send the user back to the same place.
    if (javaSourceNames(activeDirectory).isEmpty())
        return text;
    return text + QStringLiteral("\r\n") +
           QCoreApplication::translate(
               "Compilation", "Use Build > Compile directory (Shift+F9) for the sources of %1.")
               .arg(platform::lastPathElement(activeDirectory));
}

} // namespace

void compileProject(Compilation &compilation, const ClassPathSources &project,
                    const QString &activeDirectory, const QString &jdkPath, Prompter &prompter) {
    const QString &root = project.projectRoot;
    if (!projectRootReady(root, prompter))
        return;
    const QStringList names = javaSourceNames(root);
    if (names.isEmpty())
        return compilation.showFailure(noRootSourcesText(root, activeDirectory));
    const SourcesRoot found = sourcesPackageRoot(root, names);
    if (refused(found.refusal, prompter))
        return;
    QStringList targets;
    for (const QString &name : names)
        targets.append(sourceArgument(name));
    // The source path and class path stay empty here; startCompile sets both.
    startCompile(compilation, {wholeProjectTarget(), wholeProjectTarget(), targets, {}, {}},
                 found.root, root, project, jdkPath, prompter);
}

void compileSelectedFile(Compilation &compilation, int selectedCount, const QString &selectedFile,
                         const ClassPathSources &project, const QString &jdkPath,
                         Prompter &prompter) {
    // Checked before the root, so a selection of none or of several gets its own box even when no
    // root is set.
    if (selectedCount != 1) {
        showNoFileSelected(prompter, SelectionList::Sources);
        return;
    }
    if (!projectRootReady(project.projectRoot, prompter))
        return;
    const QFileInfo file(selectedFile);
    // Only the selected file's name is passed on, not those of its neighbours in the folder.
    const SourcesRoot found = sourcesPackageRoot(file.absolutePath(), {file.fileName()});
    // The quoted path is text for display; the target is the plain path.
    if (!refused(found.refusal, prompter))
        startCompile(compilation,
                     {file.fileName(), quoteArgument(selectedFile), {selectedFile}, {}, {}},
                     found.root, file.absolutePath(), project, jdkPath, prompter);
}

void compileDirectory(Compilation &compilation, const QString &directory,
                      const ClassPathSources &project, const QString &jdkPath, Prompter &prompter) {
    if (!projectRootReady(project.projectRoot, prompter))
        return;
    const QStringList names = javaSourceNames(directory);
    if (names.isEmpty())
        return compilation.showFailure(
            QCoreApplication::translate("Compilation",
                                        "There are no Java sources directly in the directory %1.")
                .arg(directory));
    const SourcesRoot found = sourcesPackageRoot(directory, names);
    if (refused(found.refusal, prompter))
        return;
    // Named below the root as F9's are, so that the diagnostics lead to them alike.
    const QDir root(project.projectRoot);
    QStringList targets;
    // With root "/p" and directory "/p/src/util", "A.java" becomes "src/util/A.java". The "./"
    // rule comes last because it depends on how the finished path begins: in the root itself,
    // "-A.java" stays bare and needs it.
    for (const QString &name : names)
        targets.append(sourceArgument(root.relativeFilePath(directory + u'/' + name)));
    const QString shown = platform::lastPathElement(directory);
    startCompile(compilation, {shown, shown, targets, {}, {}}, found.root, directory, project,
                 jdkPath, prompter);
}

} // namespace tamso
