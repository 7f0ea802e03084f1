/*
 * Turns a request for tests into a TestJob and starts it, or stops before that, mostly with a box
 * that tells why. The class files come from the chosen methods, the selected class or the active
 * directory; from them follow the package root, the class path and the folders whose sources are
 * checked for age. The job is filled along the way and handed to the TestRun as the last step, so
 * an earlier exit leaves no run to undo.
 */
#include "test_commands.h"

#include "jdk/class_launch.h"
#include "jdk/jdk_tools.h"
#include "jdk/stale_sources.h"
#include "platform/conventions.h"
#include "test_class.h"
#include "test_helpers.h"
#include "test_picks.h"
#include "test_summary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tamso {

namespace {

void noJUnit(Prompter &prompter) {
    prompter.message(
        BoxKind::Error, QCoreApplication::translate("TestRun", "JUnit not found"),
        QCoreApplication::translate(
            "TestRun", "Tamso runs tests with JUnit 5, which is not installed.\r\n\r\nInstall the "
                       "Debian package junit5, or put junit-platform-console-standalone.jar into "
                       "the project's lib folder, and run the tests again."),
        BoxButtons::Ok);
}

void noTestClasses(const QString &directory, Prompter &prompter) {
    prompter.message(BoxKind::Information,
                     QCoreApplication::translate("TestRun", "No test classes"),
                     QCoreApplication::translate(
                         "TestRun", "There is no compiled test class in %1.\r\n\r\nA test class "
                                    "has methods marked @Test. Compile it (F9, F6 or Shift+F9) "
                                    "and run the tests again.")
                         .arg(directory),
                     BoxButtons::Ok);
}

// "pkg.CalculatorTest#adds()" leads to pkg/CalculatorTest.class below the package root.
// methodClassFiles and runTests both build the path here, so runTests can match files by plain
// string comparison.
QString methodClassFile(const TestRequest &request, const QString &method) {
    return QDir(request.packageRoot)
        .absoluteFilePath(selectorClass(method).replace(u'.', u'/') + QStringLiteral(".class"));
}

// The class files of the chosen methods that are still there.
QStringList methodClassFiles(const TestRequest &request) {
    // Several methods of one class give one file. A class file that has gone is passed over; when
    // none is left, runTests shows the "No test classes" box.
    QStringList files;
    for (const QString &method : request.methods) {
        const QString file = methodClassFile(request, method);
        if (QFileInfo(file).isFile() && !files.contains(file))
            files.append(file);
    }
    return files;
}

// The chosen methods' classes; else the selected class when it is a test class, else those of
// the directory, by name.
QStringList testClassFiles(const TestRequest &request) {
    // Methods win over the selection, and their classes are not put through classFileIsTest.
    if (!request.methods.isEmpty())
        return methodClassFiles(request);
    // A selected class that is no test class falls through to the whole directory, as does a
    // selection of none or several.
    if (request.selectedCount == 1) {
        const QString selected = QFileInfo(request.selectedClassFile).absoluteFilePath();
        if (classFileIsTest(selected))
            return {selected};
    }
    QStringList files;
    const QDir directory(request.activeDirectory);
    for (const QString &name : directory.entryList({QStringLiteral("*.class")},
                                                   QDir::Files | QDir::CaseSensitive, QDir::Name))
        if (const QString path = directory.absoluteFilePath(name); classFileIsTest(path))
            files.append(path);
    return files;
}

// The sources of the active directory and of the test classes' folders that their classes no
// longer match: the run would test the old code.
QStringList staleSourcesFor(const TestRequest &request, const QStringList &files) {
    // The active directory is checked even when none of the test classes lies in it, since the
    // tests may use its classes.
    QStringList folders{QFileInfo(request.activeDirectory).absoluteFilePath()};
    for (const QString &file : files)
        if (const QString folder = QFileInfo(file).absolutePath(); !folders.contains(folder))
            folders.append(folder);
    QStringList names;
    for (const QString &folder : folders)
        for (const QString &name : staleSources(folder))
            if (!names.contains(name))
                names.append(name);
    return names;
}

QString staleNote(const QStringList &names) {
    return QCoreApplication::translate("TestRun", "Note: %1 was changed after it was compiled; the "
                                                  "tests use the old class. Compile it first.")
        .arg(names.join(QStringLiteral(", ")));
}

// Only a Yes compiles; after another answer the run goes on with the text of staleNote.
bool compilesFirst(const QStringList &names, Prompter &prompter) {
    return prompter.message(BoxKind::Confirmation,
                            QCoreApplication::translate("TestRun", "Compile first?"),
                            QCoreApplication::translate(
                                "TestRun", "%1 was changed after it was compiled; the tests "
                                           "would use the old class.\r\n\r\nCompile the "
                                           "directory (Shift+F9) before the tests run?")
                                .arg(names.join(QStringLiteral(", "))),
                            BoxButtons::YesNo) == BoxAnswer::Yes;
}

QString titleFor(const QStringList &classNames, bool selected, const QString &directory,
                 const QStringList &methods) {
    // Methods are handled first because runTests leaves classNames empty for them, and front()
    // below needs an element.
    if (methods.size() == 1)
        return selectorTitle(methods.front());
    if (!methods.isEmpty())
        return failedTestsText(methods.size());
    if (selected)
        return classNames.front();
    // The count fills %n and picks the plural form; arg then fills %1.
    return QCoreApplication::translate("TestRun", "%n test classes in %1", nullptr,
                                       int(classNames.size()))
        .arg(directory);
}

} // namespace

void runTests(TestRun &run, const TestRequest &request, Prompter &prompter) {
    // Ends without a box, and before the class files are read.
    if (run.isRunning())
        return;
    if (request.classPathSources.junitJar.isEmpty())
        return noJUnit(prompter);
    const QStringList files = testClassFiles(request);
    // Chosen methods are looked up below packageRoot, so the box names that folder instead of the
    // active directory.
    if (files.isEmpty())
        return noTestClasses(
            request.methods.isEmpty() ? request.activeDirectory : request.packageRoot, prompter);
    TestJob job;
    for (const QString &file : files) {
        const ClassLaunch launch = classLaunchFor(file);
        // The first class that cannot be launched stops the whole run, even when others could
        // start. The cast to void drops the box's answer, which this function has no use for.
        if (!launch.problemCaption.isEmpty())
            return void(prompter.message(BoxKind::Error, launch.problemCaption, launch.problemText,
                                         BoxButtons::Ok));
        // Each class overwrites the root and the last one's stays, so the job relies on its
        // classes sharing one package root.
        job.packageRoot = launch.classPathRoot;
        // The job carries class names or methods, not both; otherwise the whole class would be
        // asked for beside its chosen methods.
        if (request.methods.isEmpty())
            job.classNames.append(launch.className);
    }
    // Drops the methods whose class file was missing. As `files` is not empty, at least one method
    // remains.
    for (const QString &method : request.methods)
        if (files.contains(methodClassFile(request, method)))
            job.methods.append(method);
    // Has to follow the loop, which sets the package root.
    job.classPath = classPathEntries(job.packageRoot, request.classPathSources);
    if (refused(colonRefusal(job.classPath), prompter))
        return;
    if (const QStringList stale = staleSourcesFor(request, files); !stale.isEmpty()) {
        // compileFirst asks for the tests again after compiling. Without this exit, a compile that
        // leaves sources stale would bring up the same question once more.
        if (request.afterCompile)
            return;
        if (request.compileFirst && compilesFirst(stale, prompter))
            return request.compileFirst();
        job.notes.append(staleNote(stale));
    }
    // A count of 1 does not prove that the selected class is the one to run, since testClassFiles
    // may have fallen back to the directory; hence the comparison of paths. It works on strings
    // because both sides are absolute.
    const bool selected = request.selectedCount == 1 &&
                          files.front() == QFileInfo(request.selectedClassFile).absoluteFilePath();
    job.title = titleFor(job.classNames, selected && files.size() == 1, request.activeDirectory,
                         job.methods);
    job.junitJar = request.classPathSources.junitJar;
    job.timeoutSeconds = request.timeoutSeconds;
    // aheadServerKey finds the helpers and the runtime by the same calls; keep both in step, or a
    // runner started ahead will not fit this run's key.
    job.watchJar = testWatchJar(QCoreApplication::applicationDirPath());
    job.subreaper = testSubreaper(QCoreApplication::applicationDirPath());
    run.start(job, runtimeFor(request.jdkPath));
}

} // namespace tamso
