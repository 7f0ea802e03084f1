// What a runnable jar holds: the classes of a package root, the libraries merged into it, and
// the manifest that names its main class.
#pragma once

#include "jdk/class_path.h"

#include <QString>
#include <QStringList>

namespace tamso {

/// What goes into the jar before the libraries are merged in.
struct JarPlan {
    QString mainClass;       // dotted binary name
    QString packageRoot;     // where the classes' package folders begin
    QStringList files;       // below packageRoot: its class files (tests left out), and sources
    QStringList libraryJars; // lib/ and class_path= jars in class path order, JUnit's left out
    QStringList notes;       // sources newer than their classes, folders on the class path
};

/// The plan for a jar of `mainClass` in `packageRoot`: every class file below it that is no
/// test (nor nested in one), in name order, with the sources beside them when
/// `includeSources`; links and hidden folders left out.
JarPlan planJar(const QString &mainClass, const QString &packageRoot,
                const ClassPathSources &sources, bool includeSources);

/// The manifest's text: its version, Main-Class, Created-By with Tamso's version and, when
/// `multiRelease`, Multi-Release; lines longer than 72 bytes continued as manifests do.
QByteArray manifestText(const QString &mainClass, bool multiRelease);

/// True when a name a jar lists for one of its entries stays inside the folder it is unpacked
/// in: not absolute, no ".." part, no back-slash.
bool safeEntryName(const QString &name);

/// Merges the unpacked jars into one folder, the first entry of each name winning.
class JarMerge {
public:
    explicit JarMerge(QString staging) : staging_(std::move(staging)) {}

    /// Copies the files below `root` into the staging folder under their names there; what no
    /// jar may carry into another is left out: manifests, signatures, indexes, module
    /// descriptors. Service files are joined; a name taken already is noted, naming `jarName`.
    /// The system's words when a copy failed, else the empty text.
    QString add(const QString &root, const QString &jarName);
    /// A merged manifest said "Multi-Release: true".
    bool multiRelease() const { return multiRelease_; }
    QStringList notes() const { return notes_; }

private:
    QString addFile(const QString &from, const QString &name, const QString &jarName);

    QString staging_;
    bool multiRelease_ = false;
    QStringList notes_;
};

/// The class files below `folder`, counted.
int classFileCount(const QString &folder);

} // namespace tamso
