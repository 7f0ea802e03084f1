// The one class path of compiling, running and Environment information, worked out afresh each
// time.
#pragma once

#include "refusal.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tamso {

/// Where a class path's entries come from besides the package root.
struct ClassPathSources {
    QString projectRoot;
    QString setting;            // the [general] class_path value, ":"-separated
    QString junitJar{};         // JUnit's console launcher; empty: none found
    bool junitJarNamed = false; // `junit_jar=` names it: on every compile's class path
};

/// The package root, then ROOT/lib/* when ROOT/lib is a directory, then the setting's entries
/// ("~/" the home folder, a relative one below the root), then the JUnit jar unless lib/* holds
/// it already, then those of $CLASSPATH when it is set; empty entries left out.
QStringList classPathEntries(const QString &packageRoot, const ClassPathSources &sources);

/// `sources` as a compile of the sources directly in `folders` uses them: the JUnit jar only when
/// `junit_jar=` names it or one of those sources mentions JUnit (sourcesMentionJUnit), so that a
/// compile without tests does not pay for indexing it.
ClassPathSources compileClassPathSources(ClassPathSources sources, const QStringList &folders);

/// A path of a setting as the class path reads it: "~/" the home folder, a relative one below
/// `projectRoot`; clean.
QString settingPath(const QString &entry, const QString &projectRoot);

/// The entries as Java reads them: joined by ":".
QString joinedClassPath(const QStringList &entries);

/// The "Colon in folder name" box for the first entry with a folder whose name holds a ":",
/// which Java would read as two entries; nullopt when there is none.
std::optional<Refusal> colonRefusal(const QStringList &entries);

/// The entries for a program that refuses a missing one and reads no wildcard: "DIR/*" (and "*")
/// as the .jar and .JAR files in DIR, by name, and whatever names nothing left out; a relative
/// entry is looked for below `baseDirectory`.
QStringList expandedEntries(const QStringList &entries, const QString &baseDirectory);

/// Each entry as Environment information shows it: one that names nothing (for "DIR/*": no
/// directory DIR) is marked "(missing)"; a relative one is looked for below `projectRoot`.
QStringList describedEntries(const QStringList &entries, const QString &projectRoot);

} // namespace tamso
