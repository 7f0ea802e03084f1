/*
 * Turns the path of a class file into either a class name and class path root, or the caption and
 * text of an error box. The checks run in a fixed order, since each uses what the one before
 * established: the file parses, its name agrees with the class inside, and its directory yields a
 * root for the class's package. The first check that fails decides the box.
 */
#include "class_launch.h"

#include "class_file.h"
#include "package_root.h"
#include "platform/conventions.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tamso {

namespace {

// Name and root stay empty; a filled caption is what tells callers that the launch failed.
ClassLaunch problem(const QString &caption, const QString &text) { return {{}, {}, caption, text}; }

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
    // Takes NotAClassFile; None does not get here, as classLaunchFor calls this only for a
    // problem.
    default:
        return problem(QCoreApplication::translate("ClassRunner", "Not a class file"),
                       QCoreApplication::translate(
                           "ClassRunner",
                           "%1 is not a Java class file, or it is damaged.\r\n\r\nCompile its "
                           "source file again.")
                           .arg(fileName));
    }
}

QString dotted(QString name) { return name.replace(u'/', u'.'); }

} // namespace

ClassLaunch classLaunchFor(const QString &classFile) {
    const QString fileName = platform::lastPathElement(classFile);
    const ClassFileInfo info = readClassFile(classFile);
    if (info.problem != ClassFileProblem::None)
        return unlaunchable(fileName, info);
    // Only "/" separates: pkg/Outer$Inner gives Outer$Inner, so a nested class is matched against
    // its own file, Outer$Inner.class.
    const QString simpleName = info.binaryName.section(u'/', -1);
    const QString className = dotted(info.binaryName);
    if (fileName != simpleName + QStringLiteral(".class"))
        return problem(QCoreApplication::translate("ClassRunner", "Class name does not match file"),
                       QCoreApplication::translate(
                           "ClassRunner",
                           "The class file %1 holds the class %2, which the Java runtime looks "
                           "for in %3.class.\r\n\r\nCompile its source file again.")
                           .arg(fileName, className, simpleName));
    const QString directory = QFileInfo(classFile).absolutePath();
    // Everything before the last "/": pkg/sub/Main gives pkg.sub, and a plain Main gives an empty
    // package name.
    const QString packageName = dotted(info.binaryName.section(u'/', 0, -2));
    const QString root = packageRootOf(directory, packageName);
    if (root.isEmpty()) {
        const Refusal mismatch = packageMismatch(className, packageName, directory);
        return problem(mismatch.caption, mismatch.text);
    }
    return {className, root, {}, {}};
}

} // namespace tamso
