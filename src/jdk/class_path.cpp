/*
 * Builds the ordered list of class path entries and reshapes it for its different readers.
 * classPathEntries makes the list; joinedClassPath turns it into one argument, expandedEntries
 * into existing files and folders, and describedEntries into lines for display. Since the joined
 * form cannot carry a ":" inside an entry, colonRefusal has to see the list before it is joined.
 */
#include "class_path.h"

#include "junit_mention.h"
#include "platform/user_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tamso {

namespace {

constexpr QChar separator = u':';

QStringList entriesOf(const QString &list) { return list.split(separator, Qt::SkipEmptyParts); }

// "DIR/*" names the jars in DIR: it is there when DIR is a directory.
bool present(const QString &entry, const QString &projectRoot) {
    const QDir base(projectRoot);
    if (entry == u'*' || entry.endsWith(QStringLiteral("/*")))
        return QFileInfo(base, entry.chopped(1) + u'.').isDir();
    return QFileInfo(base, entry).exists();
}

} // namespace

QString settingPath(const QString &entry, const QString &projectRoot) {
    // mid(1) keeps the slash, so ~/jars/a.jar becomes the home folder plus /jars/a.jar. A bare ~
    // or ~name/x is taken as a relative path.
    if (entry.startsWith(QStringLiteral("~/")))
        return QDir::cleanPath(platform::homeFolder() + entry.mid(1));
    return QDir::cleanPath(QDir(projectRoot).absoluteFilePath(entry));
}

QStringList classPathEntries(const QString &packageRoot, const ClassPathSources &sources) {
    QStringList entries{packageRoot};
    const QString lib = sources.projectRoot + QStringLiteral("/lib");
    const bool withLib = !sources.projectRoot.isEmpty() && QFileInfo(lib).isDir(); // not /lib
    if (withLib)
        entries.append(lib + QStringLiteral("/*"));
    for (const QString &entry : entriesOf(sources.setting))
        entries.append(settingPath(entry, sources.projectRoot));
    if (!sources.junitJar.isEmpty() && !(withLib && QFileInfo(sources.junitJar).path() == lib))
        entries.append(sources.junitJar);
    // Appended by hand: a -classpath option makes Java ignore the variable.
    if (qEnvironmentVariableIsSet("CLASSPATH"))
        entries += entriesOf(qEnvironmentVariable("CLASSPATH"));
    return entries;
}

ClassPathSources compileClassPathSources(ClassPathSources sources, const QStringList &folders) {
    // The sources are searched last, only when a jar was found that no setting names. The
    // parameter is a copy, so clearing the jar leaves the caller's sources as they were.
    if (!sources.junitJar.isEmpty() && !sources.junitJarNamed && !sourcesMentionJUnit(folders))
        sources.junitJar.clear();
    return sources;
}

QString joinedClassPath(const QStringList &entries) { return entries.join(separator); }

std::optional<Refusal> colonRefusal(const QStringList &entries) {
    for (const QString &entry : entries) {
        const qsizetype colon = entry.indexOf(separator);
        if (colon < 0)
            continue;
        // Cuts the entry after the folder at fault: /a/b:c/d.jar is shown as /a/b:c. When no "/"
        // follows the colon, the whole entry is shown.
        const qsizetype end = entry.indexOf(u'/', colon);
        return Refusal{QCoreApplication::translate("ClassPath", "Colon in folder name"),
                       QCoreApplication::translate(
                           "ClassPath", "The folder %1 has a colon (:) in its name, which Java "
                                        "cannot use in a class path.\r\n\r\nRename it and try "
                                        "again.")
                           .arg(end < 0 ? entry : entry.left(end))};
    }
    return std::nullopt;
}

QStringList expandedEntries(const QStringList &entries, const QString &baseDirectory) {
    const QDir base(baseDirectory);
    QStringList expanded;
    for (const QString &entry : entries) {
        if (QFileInfo(base, entry).exists())
            expanded.append(entry);
        else if (entry == u'*' || entry.endsWith(QStringLiteral("/*")))
            for (const QString &jar :
                 QDir(base.filePath(entry.chopped(1) + u'.'))
                     .entryList({QStringLiteral("*.jar"), QStringLiteral("*.JAR")},
                                QDir::Files | QDir::CaseSensitive, QDir::Name))
                expanded.append(entry.chopped(1) + jar);
    }
    return expanded;
}

QStringList describedEntries(const QStringList &entries, const QString &projectRoot) {
    QStringList lines;
    for (const QString &entry : entries)
        lines.append(present(entry, projectRoot)
                         ? entry
                         : QCoreApplication::translate("ClassPath", "%1 (missing)").arg(entry));
    return lines;
}

} // namespace tamso
