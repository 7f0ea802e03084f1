/*
 * Decides what a runnable jar holds and merges unpacked libraries into its folder. planJar walks
 * the package root, drops test classes and lists the library jars, but copies nothing; its notes
 * tell the user what may surprise in the result. JarMerge then takes one unpacked library per call
 * of add and copies it over the same staging folder, so the order of the calls decides which of
 * two equal names stays. Its multi-release flag and notes grow over these calls, and are complete
 * for manifestText and the user only after the last one.
 */
#include "jar_contents.h"

#include "build_settings.h"
#include "jdk/class_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace tamso {

namespace {

const QString classSuffix = QStringLiteral(".class"), sourceSuffix = QStringLiteral(".java");

// The regular files below `root`, by their names there, folder by folder in name order; links
// and hidden names are left out, so that nothing outside `root` comes in.
QStringList filesBelow(const QString &root) {
    // The empty name stands for `root` itself, so the loop starts there and names come out
    // relative to it.
    QStringList files, folders{QString()};
    const QDir base(root);
    while (!folders.isEmpty()) {
        const QString folder = folders.takeFirst();
        const QFileInfoList entries =
            QDir(base.filePath(folder))
                .entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        QStringList subfolders;
        for (const QFileInfo &entry : entries) {
            const QString name =
                folder.isEmpty() ? entry.fileName() : folder + u'/' + entry.fileName();
            if (entry.isSymLink())
                continue;
            if (entry.isDir())
                subfolders.append(name);
            else if (entry.isFile())
                files.append(name);
        }
        // Subfolders go in front of the folders still waiting, which finishes one branch before
        // the next. With B.class and a/A.class below the root, the result is B.class, then
        // a/A.class.
        folders = subfolders + folders;
    }
    return files;
}

bool isTestClassFile(const QString &path) {
    const TestTraits test = readClassFile(path).test;
    return test.marker || test.extendsTestCase;
}

// "Outer$Inner.class" belongs to Outer; a top-level class to itself.
QString outerName(const QString &classFile) {
    // The folder stays in the name: "p/Outer$Inner.class" gives "p/Outer". planJar compares this
    // with "p/Outer.java" less its suffix, so both must keep the same form.
    return classFile.chopped(classSuffix.size()).section(u'$', 0, 0);
}

// The empty text means there is nothing to tell: a nested class, no source of the same name beside
// the class, or a source no newer than it. Nested classes are passed over so that one changed
// source gives one note, not one for each class compiled from it.
QString staleNote(const QString &root, const QString &classFile) {
    const QFileInfo compiled(QDir(root).filePath(classFile));
    const QFileInfo source(compiled.dir(), compiled.completeBaseName() + sourceSuffix);
    if (classFile.contains(u'$') || !source.isFile() ||
        source.lastModified() <= compiled.lastModified())
        return {};
    return QCoreApplication::translate("JarJob", "Note: %1 was changed after it was compiled; the "
                                                 "jar holds the old class. Compile it first.")
        .arg(source.fileName());
}

// A path that does not resolve stands for itself, so the key is not empty for a jar that has
// vanished or cannot be reached.
QString canonical(const QString &path) {
    const QString resolved = QFileInfo(path).canonicalFilePath();
    return resolved.isEmpty() ? path : resolved;
}

// The jars of lib/ and of the setting, as the class path names them, each once.
QStringList libraryJars(const ClassPathSources &sources, QStringList &notes) {
    QStringList jars;
    auto addJarsIn = [&jars](const QString &folder) {
        for (const QFileInfo &jar :
             QDir(folder).entryInfoList({QStringLiteral("*.jar"), QStringLiteral("*.JAR")},
                                        QDir::Files | QDir::CaseSensitive, QDir::Name))
            jars.append(jar.filePath());
    };
    if (!sources.projectRoot.isEmpty())
        addJarsIn(sources.projectRoot + QStringLiteral("/lib"));
    // Entries of the setting come after lib/, and their order is kept because the first jar to
    // bring a name wins in the merge. A folder entry only earns a note, as its loose classes are
    // not merged.
    for (const QString &entry : sources.setting.split(u':', Qt::SkipEmptyParts)) {
        const QString path = settingPath(entry, sources.projectRoot);
        // The last character is the star; without it the path names the folder whose jars are
        // meant.
        if (entry == u'*' || entry.endsWith(QStringLiteral("/*")))
            addJarsIn(path.chopped(1));
        else if (QFileInfo(path).isDir())
            notes.append(QCoreApplication::translate(
                             "JarJob", "Note: the folder %1 on the class path is not in the jar.")
                             .arg(path));
        else if (QFileInfo(path).isFile())
            jars.append(path);
    }
    // Jars are compared by resolved path but kept under the name they were found by. A link in
    // lib/ to a jar that the setting names too therefore counts once, at its first place. JUnit's
    // jar is dropped by the same key, however it is reached.
    QStringList kept;
    QSet<QString> seen;
    const QString junit = sources.junitJar.isEmpty() ? QString() : canonical(sources.junitJar);
    for (const QString &jar : std::as_const(jars)) {
        const QString key = canonical(jar);
        if (key != junit && !seen.contains(key)) {
            seen.insert(key);
            kept.append(jar);
        }
    }
    return kept;
}

// A manifest line of at most 72 bytes, continued on lines that start with a blank.
QByteArray manifestLine(const QByteArray &line) {
    QByteArray out = line.left(72);
    // Continuation lines take 71 bytes, since their leading blank counts toward the 72. A line of
    // 150 bytes becomes 72, then 1 + 71, then 1 + 7.
    for (qsizetype at = 72; at < line.size(); at += 71)
        out += "\r\n " + line.mid(at, 71);
    return out + "\r\n";
}

// Expects the name in upper case. Only files directly in META-INF count, hence the single slash. A
// signature covers its own jar's entries and manifest, and an index describes its own jar, so
// neither would fit the merged one.
bool signatureOrIndex(const QString &upper) {
    if (!upper.startsWith(QStringLiteral("META-INF/")) || upper.count(u'/') != 1)
        return false;
    const QString name = upper.mid(9);
    return name == QStringLiteral("INDEX.LIST") || name.startsWith(QStringLiteral("SIG-")) ||
           name.endsWith(QStringLiteral(".SF")) || name.endsWith(QStringLiteral(".RSA")) ||
           name.endsWith(QStringLiteral(".DSA")) || name.endsWith(QStringLiteral(".EC"));
}

// Covers the versioned form too: "META-INF/versions/9/module-info.class" has three slashes. A
// descriptor speaks for one library's module, not for the merged jar.
bool moduleDescriptor(const QString &name) {
    return name == QStringLiteral("module-info.class") ||
           (name.startsWith(QStringLiteral("META-INF/versions/")) && name.count(u'/') == 3 &&
            name.endsWith(QStringLiteral("/module-info.class")));
}

QString copyFailure(const QString &from, const QString &to) {
    return QCoreApplication::translate("JarJob", "%1 could not be copied to %2.").arg(from, to);
}

} // namespace

JarPlan planJar(const QString &mainClass, const QString &packageRoot,
                const ClassPathSources &sources, bool includeSources) {
    JarPlan plan{mainClass, packageRoot, {}, {}, {}};
    const QDir root(packageRoot);
    const QStringList files = filesBelow(packageRoot);
    QSet<QString> tests; // outer classes that are tests, by their names below the root
    // Needs a pass of its own: a test found in a nested class rules out its outer class and all
    // the siblings, some of which may stand earlier in the list.
    for (const QString &file : files)
        if (file.endsWith(classSuffix) && isTestClassFile(root.filePath(file)))
            tests.insert(outerName(file));
    for (const QString &file : files) {
        if (file.endsWith(classSuffix) && !tests.contains(outerName(file))) {
            plan.files.append(file);
            if (const QString note = staleNote(packageRoot, file); !note.isEmpty())
                plan.notes.append(note);
        } else if (includeSources && file.endsWith(sourceSuffix) &&
                   !tests.contains(file.chopped(sourceSuffix.size()))) {
            plan.files.append(file);
        }
    }
    // Adds its folder notes behind the notes on stale classes.
    plan.libraryJars = libraryJars(sources, plan.notes);
    return plan;
}

// Every line, the last included, ends with a line break; the jar tool may ignore a last line
// without one.
QByteArray manifestText(const QString &mainClass, bool multiRelease) {
    QByteArray text = manifestLine("Manifest-Version: 1.0") +
                      manifestLine("Main-Class: " + mainClass.toUtf8()) +
                      manifestLine("Created-By: Tamso " + versionText().toUtf8());
    if (multiRelease)
        text += manifestLine("Multi-Release: true");
    return text;
}

bool safeEntryName(const QString &name) {
    return !name.isEmpty() && !name.startsWith(u'/') &&
           !name.split(u'/').contains(QStringLiteral(".."));
}

QString JarMerge::add(const QString &root, const QString &jarName) {
    const QDir base(root);
    // Hidden files are taken here, unlike in filesBelow, because a library may need them at run
    // time.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    QStringList names;
    while (it.hasNext()) {
        it.next();
        if (!it.fileInfo().isSymLink())
            names.append(base.relativeFilePath(it.filePath()));
    }
    // Sorted so that copies and notes come in the same order whatever order the disk lists them
    // in.
    names.sort();
    for (const QString &name : std::as_const(names)) {
        const QString from = base.filePath(name);
        const QString upper = name.toUpper();
        if (upper == QStringLiteral("META-INF/MANIFEST.MF")) {
            QFile manifest(from);
            // The manifest is read for this one line and not copied. Case and blanks are ignored,
            // so "Multi-Release: TRUE" counts, and one library that says it is enough: without the
            // line Java would not look into META-INF/versions of the merged jar.
            if (manifest.open(QIODevice::ReadOnly))
                for (const QByteArray &line : manifest.readAll().split('\n'))
                    multiRelease_ |=
                        line.trimmed().toLower().replace(' ', "") == "multi-release:true";
            continue;
        }
        if (signatureOrIndex(upper) || moduleDescriptor(name))
            continue;
        if (const QString failure = addFile(from, name, jarName); !failure.isEmpty())
            return failure;
    }
    return {};
}

// A service file lists providers, and each library's list must survive, so it is joined where any
// other taken name is left as it is. Files of the project already in staging win over a library's
// in the same way.
QString JarMerge::addFile(const QString &from, const QString &name, const QString &jarName) {
    const QString to = QDir(staging_).filePath(name);
    const bool service =
        name.startsWith(QStringLiteral("META-INF/services/")) && name.count(u'/') == 2;
    if (QFileInfo::exists(to) && !service) {
        notes_.append(QCoreApplication::translate("JarJob",
                                                  "Note: %1 of %2 is in the jar already; the "
                                                  "first one stays.")
                          .arg(name, jarName));
        return {};
    }
    if (!QDir().mkpath(QFileInfo(to).path()))
        return copyFailure(from, to);
    if (!service || !QFileInfo::exists(to))
        return QFile::copy(from, to) ? QString() : copyFailure(from, to);
    QFile in(from), out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::ReadWrite))
        return copyFailure(from, to);
    // Reading to the end also moves the write position there, so what follows is appended. The
    // line break keeps the last provider of one list from running into the first of the next.
    const QByteArray joined = out.readAll();
    const QByteArray more = in.readAll();
    if (!joined.isEmpty() && !joined.endsWith('\n') && out.write("\n") != 1)
        return copyFailure(from, to);
    // Without the flush, a full disk could go unnoticed until the file closes, after the result
    // was given.
    return out.write(more) == more.size() && out.flush() ? QString() : copyFailure(from, to);
}

int classFileCount(const QString &folder) {
    int count = 0;
    QDirIterator it(folder, {QStringLiteral("*.class")}, QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

} // namespace tamso
