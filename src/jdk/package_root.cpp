/*
 * Derives the folder where packages begin by removing a package's path from the end of a
 * directory. sourcesPackageRoot does this for each source's declared package, stops with a refusal
 * at the first that does not fit, and otherwise keeps the first root.
 */
#include "package_root.h"

#include "source_package.h"

#include <QCoreApplication>
#include <QDir>

namespace tamso {

QString packageRootOf(const QString &directory, const QString &packageName) {
    if (packageName.isEmpty())
        return directory;
    // The leading slash makes whole folder names match: package b fits /x/b but not /x/ab.
    const QString folders = u'/' + QString(packageName).replace(u'.', u'/');
    if (!directory.endsWith(folders))
        return {};
    const QString root = directory.chopped(folders.size());
    // Package a.b in /a/b leaves nothing, and an empty result would read as a mismatch.
    return root.isEmpty() ? QStringLiteral("/") : root;
}

// The run's words serve the compile too: a source in the wrong folder gives a class that
// cannot run.
Refusal packageMismatch(const QString &className, const QString &packageName,
                        const QString &directory) {
    return {QCoreApplication::translate("ClassRunner", "Package does not match folder"),
            QCoreApplication::translate(
                "ClassRunner",
                "The class %1 is in the package %2, so its class file must be in the folder %3 "
                "below the class path; it is in %4.\r\n\r\nMove its source file into that "
                "folder, or change its package line, and compile again.")
                .arg(className, packageName, QString(packageName).replace(u'.', u'/'), directory)};
}

QStringList javaSourceNames(const QString &directory) {
    if (directory.isEmpty())
        return {};
    return QDir(directory).entryList({QStringLiteral("*.java")}, QDir::Files | QDir::CaseSensitive,
                                     QDir::Name);
}

SourcesRoot sourcesPackageRoot(const QString &directory, const QStringList &names) {
    SourcesRoot found;
    for (const QString &name : names) {
        const QString package = declaredPackageOfFile(directory + u'/' + name);
        const QString root = packageRootOf(directory, package);
        if (root.isEmpty()) {
            const QString className = package + u'.' + name.chopped(5); // ".java"
            return {{}, packageMismatch(className, package, directory)};
        }
        // Later sources are still checked but do not change the root. In /s/a/b, package a.b gives
        // /s and package b gives /s/a; both fit, and the first by order wins.
        if (found.root.isEmpty())
            found.root = root;
    }
    return found;
}

} // namespace tamso
