/*
 * Checks a request for a runnable jar, asks for a target and hands the work to the job. makeJar
 * tests one condition after another, and the first that fails ends the call, with a box unless the
 * reason is a job already running. Only when the user has named a target does planJar collect the
 * contents, so a cancelled dialog costs no walk through the folders.
 */
#include "jar_command.h"

#include "jdk/class_file.h"
#include "jdk/class_launch.h"
#include "jdk/jdk_tools.h"
#include "workspace/missing_boxes.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tamso {

namespace {

void notRunnable(const QString &fileName, Prompter &prompter) {
    prompter.message(BoxKind::Error, QCoreApplication::translate("JarJob", "No main method"),
                     QCoreApplication::translate(
                         "JarJob",
                         "%1 has no main method that Java can start, so a jar of it would not "
                         "run.\r\n\r\nSelect a class that the Compiled classes list marks as "
                         "runnable.")
                         .arg(fileName),
                     BoxButtons::Ok);
}

} // namespace

void makeJar(JarJob &job, const JarRequest &request, Prompter &prompter) {
    if (job.isRunning())
        return;
    if (request.selectedCount != 1)
        return showNoFileSelected(prompter, SelectionList::CompiledClasses);
    const QFileInfo classFile(request.classFile);
    const ClassLaunch launch = classLaunchFor(classFile.absoluteFilePath());
    if (!launch.problemCaption.isEmpty())
        return void(prompter.message(BoxKind::Error, launch.problemCaption, launch.problemText,
                                     BoxButtons::Ok));
    // The runtime's feature version takes part in the test, so the answer belongs to the chosen
    // JDK and not to the class file alone.
    if (!isRunnable(readClassFile(classFile.absoluteFilePath()),
                    runtimeFeature(runtimeFor(request.jdkPath))))
        return notRunnable(classFile.fileName(), prompter);
    const QString &root = request.classPathSources.projectRoot;
    bool includeSources = false;
    // The prompter gets the address of includeSources, so the flag counts only once the dialog has
    // returned. Main.class proposes Main.jar.
    const auto target = prompter.saveFileName(
        {QCoreApplication::translate("JarJob", "Make jar file"), QStringLiteral("jar"),
         classFile.completeBaseName() + QStringLiteral(".jar"),
         root.isEmpty() ? launch.classPathRoot : root,
         QCoreApplication::translate("JarJob", "Include sources"), &includeSources});
    if (!target)
        return;
    job.start(
        planJar(launch.className, launch.classPathRoot, request.classPathSources, includeSources),
        *target, jarToolPath(request.jdkPath));
}

} // namespace tamso
