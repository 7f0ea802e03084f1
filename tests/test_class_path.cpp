// The class path of compiles and runs without a JDK: the package line of a source, the package
// root of a folder, the entries from lib/, the setting and $CLASSPATH, the colon refusal, the
// entries as Environment information lists them, and the hint for a missing library.
#include "compile/missing_library.h"
#include "jdk/class_path.h"
#include "jdk/junit_jar.h"
#include "jdk/package_root.h"
#include "jdk/source_package.h"
#include "support/file_tree.h"
#include "support/scoped_variable.h"
#include "support/user_folders_fixture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace tamso;

class TestClassPath : public QObject {
    Q_OBJECT
private slots:
    void declaredPackage_data();
    void declaredPackage();
    void packageRootOf_data();
    void packageRootOf();
    void sourcesPackageRoot_data();
    void sourcesPackageRoot();
    void classPathEntries_data();
    void classPathEntries();
    void findJUnitJar_data();
    void findJUnitJar();
    void colonRefusal_data();
    void colonRefusal();
    void describedEntries_data();
    void describedEntries();
    void missingLibraryHints_data();
    void missingLibraryHints();
};

void TestClassPath::declaredPackage_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("package");
    QTest::newRow("a plain line") << "package week1;\npublic class A {}\n"
                                  << "week1";
    QTest::newRow("dotted") << "package a.b.c;\n"
                            << "a.b.c";
    QTest::newRow("after a licence block and a javadoc")
        << "/* Licence\n * package wrong;\n */\n/** Doc */\npackage right;"
        << "right";
    QTest::newRow("after line comments, CR LF")
        << "// package wrong;\r\n// more\r\npackage right;\r\n"
        << "right";
    QTest::newRow("blanks and comments inside the name") << "package a /* x */ . // y\n b ;"
                                                         << "a.b";
    QTest::newRow("byte order mark first") << "\uFEFFpackage bom;"
                                           << "bom";
    QTest::newRow("letters beyond ASCII") << "package \u00fcbung.caf\u00e9;"
                                          << "\u00fcbung.caf\u00e9";
    QTest::newRow("no package line") << "import java.util.List;\npackage late;"
                                     << "";
    QTest::newRow("a class first") << "public class A { String s = \"package x;\"; }"
                                   << "";
    QTest::newRow("only in a comment") << "// package x;\nclass A {}"
                                       << "";
    QTest::newRow("a longer word") << "packagex y;"
                                   << "";
    QTest::newRow("no semicolon") << "package a.b\nclass A {}"
                                  << "";
    QTest::newRow("a dot at the end") << "package a.;"
                                      << "";
    QTest::newRow("a digit first") << "package 1a;"
                                   << "";
    QTest::newRow("unterminated comment") << "/* package a;"
                                          << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestClassPath::declaredPackage() {
    QFETCH(QString, text);
    QFETCH(QString, package);
    QCOMPARE(tamso::declaredPackage(text), package);
}

void TestClassPath::packageRootOf_data() {
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("package");
    QTest::addColumn<QString>("root");
    QTest::newRow("default package") << "/r/week2"
                                     << ""
                                     << "/r/week2";
    QTest::newRow("one folder") << "/r/week1"
                                << "week1"
                                << "/r";
    QTest::newRow("two folders") << "/r/c 1/a/b"
                                 << "a.b"
                                 << "/r/c 1";
    QTest::newRow("up to the system root") << "/a"
                                           << "a"
                                           << "/";
    QTest::newRow("wrong folder") << "/r/other"
                                  << "pkg"
                                  << "";
    QTest::newRow("a name ending in the package") << "/r/xpkg"
                                                  << "pkg"
                                                  << "";
    QTest::newRow("the folders in the other order") << "/r/b/a"
                                                    << "a.b"
                                                    << "";
}

void TestClassPath::packageRootOf() {
    QFETCH(QString, directory);
    QFETCH(QString, package);
    QFETCH(QString, root);
    QCOMPARE(tamso::packageRootOf(directory, package), root);
}

void TestClassPath::sourcesPackageRoot_data() {
    QTest::addColumn<QString>("directory"); // below the temporary folder
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("root");          // "@" the temporary folder
    QTest::addColumn<QString>("mismatchClass"); // empty when nothing is refused
    QTest::newRow("default package")
        << "week2" << QStringList{"week2/A.java = class A {}"} << "@/week2"
        << "";
    QTest::newRow("a package, the first by name decides")
        << "w/pkg" << QStringList{"w/pkg/B.java = package w.pkg;", "w/pkg/A.java = package pkg;"}
        << "@/w"
        << "";
    QTest::newRow("one source in the wrong folder refuses all")
        << "week1"
        << QStringList{"week1/A.java = package week1;", "week1/B.java = package week9;",
                       "week1/C.java = package other;"}
        << ""
        << "week9.B";
    QTest::newRow("upper-case names and other files are not sources")
        << "d"
        << QStringList{"d/A.JAVA = package x;", "d/B.java.txt = package x;", "d/sub/",
                       "d/C.java = class C {}"}
        << "@/d"
        << "";
    QTest::newRow("no sources") << "e" << QStringList{"e/"} << ""
                                << "";
}

void TestClassPath::sourcesPackageRoot() {
    QFETCH(QString, directory);
    QFETCH(QStringList, files);
    QFETCH(QString, root);
    QFETCH(QString, mismatchClass);
    const QTemporaryDir dir;
    test::layOut(dir.path(), files);
    const QString folder = dir.filePath(directory);
    const SourcesRoot found = tamso::sourcesPackageRoot(folder, javaSourceNames(folder));
    QCOMPARE(found.root, QString(root).replace(u'@', dir.path()));
    QCOMPARE(found.refusal.has_value(), !mismatchClass.isEmpty());
    if (found.refusal) {
        const QString package = mismatchClass.section(u'.', 0, -2);
        QCOMPARE(found.refusal->caption, QStringLiteral("Package does not match folder"));
        QCOMPARE(found.refusal->text,
                 "The class " + mismatchClass + " is in the package " + package +
                     ", so its class file must be in the folder " + package +
                     " below the class path; it is in " + folder +
                     ".\r\n\r\nMove its source file into that folder, or change its package "
                     "line, and compile again.");
    }
}

void TestClassPath::classPathEntries_data() {
    QTest::addColumn<QStringList>("files"); // below the project root "@"
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("variable");    // $CLASSPATH; null: unset
    QTest::addColumn<QString>("junit");       // the JUnit jar found; "@" the root
    QTest::addColumn<QStringList>("entries"); // "@" the root, "~" the home folder
    QTest::newRow("the package root alone")
        << QStringList{} << "" << QString() << "" << QStringList{"@/w"};
    QTest::newRow("lib as a wildcard, whatever it holds")
        << QStringList{"lib/"} << "" << QString() << "" << QStringList{"@/w", "@/lib/*"};
    QTest::newRow("a file named lib is no library folder")
        << QStringList{"lib = x"} << "" << QString() << "" << QStringList{"@/w"};
    QTest::newRow("setting: home, relative, absolute, wildcard, empty entries")
        << QStringList{"lib/"} << "~/jars/algs4.jar::extra/*:/opt/course.jar:./a/../b:" << QString()
        << ""
        << QStringList{"@/w", "@/lib/*", "~/jars/algs4.jar", "@/extra/*", "/opt/course.jar", "@/b"};
    QTest::newRow("a tilde not followed by a slash is a name")
        << QStringList{} << "~x" << QString() << "" << QStringList{"@/w", "@/~x"};
    QTest::newRow("CLASSPATH appended as written")
        << QStringList{"lib/"} << "x.jar"
        << "/usr/share/java/a.jar::."
        << "" << QStringList{"@/w", "@/lib/*", "@/x.jar", "/usr/share/java/a.jar", "."};
    QTest::newRow("CLASSPATH set but empty") << QStringList{} << ""
                                             << ""
                                             << "" << QStringList{"@/w"};
    QTest::newRow("JUnit after the setting, before CLASSPATH")
        << QStringList{"lib/"} << "x.jar"
        << "/c.jar"
        << "/usr/share/java/junit.jar"
        << QStringList{"@/w", "@/lib/*", "@/x.jar", "/usr/share/java/junit.jar", "/c.jar"};
    QTest::newRow("JUnit in lib/ comes with lib/* alone")
        << QStringList{"lib/"} << "" << QString() << "@/lib/junit.jar"
        << QStringList{"@/w", "@/lib/*"};
    QTest::newRow("JUnit in a folder below lib/ is no jar of lib/*")
        << QStringList{"lib/old/"} << "" << QString() << "@/lib/old/junit.jar"
        << QStringList{"@/w", "@/lib/*", "@/lib/old/junit.jar"};
}

void TestClassPath::classPathEntries() {
    QFETCH(QStringList, files);
    QFETCH(QString, setting);
    QFETCH(QString, variable);
    QFETCH(QString, junit);
    QFETCH(QStringList, entries);
    const test::UserFoldersFixture folders;
    const test::ScopedVariable scoped("CLASSPATH",
                                      variable.isNull() ? QByteArray() : variable.toUtf8());
    const QString root = folders.makeDirectory("java");
    test::layOut(root, files);
    for (QString &entry : entries) {
        if (entry.startsWith(u'~'))
            entry.replace(0, 1, folders.home());
        entry.replace(u'@', root);
    }
    QCOMPARE(tamso::classPathEntries(root + "/w", {root, setting, junit.replace(u'@', root)}),
             entries);
}

void TestClassPath::findJUnitJar_data() {
    QTest::addColumn<QStringList>("files"); // below the project root "@"; "~/": the home folder
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("systemJar"); // whether the system's jar is installed
    QTest::addColumn<QString>("found");  // "@" the root, "~" home, "=" the system's jar
    const QString stem = "lib/junit-platform-console-standalone";
    QTest::newRow("the setting, relative to the root")
        << QStringList{"tools/j.jar = x", stem + "-1.9.1.jar = x"} << "tools/j.jar" << true
        << "@/tools/j.jar";
    QTest::newRow("the setting in the home folder")
        << QStringList{"~/j.jar = x"} << "~/j.jar" << true << "~/j.jar";
    QTest::newRow("a setting that names no file: lib/ next")
        << QStringList{stem + "-1.9.1.jar = x", "dir/"} << "dir" << true
        << "@/" + stem + "-1.9.1.jar";
    QTest::newRow("the highest version, number by number")
        << QStringList{stem + "-1.9.1.jar = x", stem + "-1.10.0.jar = x", stem + "-1.8.2.jar = x"}
        << "" << true << "@/" + stem + "-1.10.0.jar";
    QTest::newRow("a version above none") << QStringList{stem + ".jar = x", stem + "-1.9.1.jar = x"}
                                          << "" << false << "@/" + stem + "-1.9.1.jar";
    QTest::newRow("an unversioned one alone")
        << QStringList{stem + ".jar = x"} << "" << true << "@/" + stem + ".jar";
    QTest::newRow("other names and a folder are not the launcher")
        << QStringList{"lib/JUnit-platform-console-standalone-2.jar = x", "lib/junit-4.13.jar = x",
                       stem + "-9.jar/"}
        << "" << true << "=";
    QTest::newRow("the system's jar") << QStringList{} << "missing.jar" << true << "=";
    QTest::newRow("none at all") << QStringList{"lib/"} << "missing.jar" << false << "";
}

void TestClassPath::findJUnitJar() {
    QFETCH(QStringList, files);
    QFETCH(QString, setting);
    QFETCH(bool, systemJar);
    QFETCH(QString, found);
    const test::UserFoldersFixture folders;
    const QString root = folders.makeDirectory("java");
    for (const QString &file : files)
        test::layOut(file.startsWith("~/") ? folders.home() : root,
                     {file.startsWith("~/") ? file.mid(2) : file});
    const QString system = folders.home() + "/share/junit.jar";
    if (systemJar)
        test::writeFile(system, "x");
    found.replace(u'~', folders.home()).replace(u'@', root).replace(u'=', system);
    QCOMPARE(tamso::findJUnitJar(root, setting, system), found);
}

void TestClassPath::colonRefusal_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("folder"); // empty: no refusal
    QTest::newRow("none") << QStringList{"/r/w", "/r/lib/*"} << "";
    QTest::newRow("in the project root")
        << QStringList{"/home/s/a:b/java/w", "/home/s/a:b/java/lib/*"} << "/home/s/a:b";
    QTest::newRow("in the last folder") << QStringList{"/r/w", "/r/week:2"} << "/r/week:2";
    QTest::newRow("in a jar's folder, the first entry with one")
        << QStringList{"/r/w", "/x:y/z/a.jar", "/p:q"} << "/x:y";
}

void TestClassPath::colonRefusal() {
    QFETCH(QStringList, entries);
    QFETCH(QString, folder);
    const std::optional<Refusal> refusal = tamso::colonRefusal(entries);
    QCOMPARE(refusal.has_value(), !folder.isEmpty());
    if (refusal) {
        QCOMPARE(refusal->caption, QStringLiteral("Colon in folder name"));
        QCOMPARE(refusal->text, "The folder " + folder +
                                    " has a colon (:) in its name, which Java cannot use in a "
                                    "class path.\r\n\r\nRename it and try again.");
    }
}

void TestClassPath::describedEntries_data() {
    QTest::addColumn<QStringList>("files"); // below the project root "@"
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("present and missing")
        << QStringList{"w/", "lib/", "a.jar = x"}
        << QStringList{"@/w", "@/lib/*", "@/a.jar", "@/gone.jar", "@/nolib/*"}
        << QStringList{"@/w", "@/lib/*", "@/a.jar", "@/gone.jar (missing)", "@/nolib/* (missing)"};
    QTest::newRow("relative entries of CLASSPATH, below the root")
        << QStringList{"a.jar = x"} << QStringList{".", "*", "a.jar", "b.jar"}
        << QStringList{".", "*", "a.jar", "b.jar (missing)"};
    QTest::newRow("a wildcard on a file")
        << QStringList{"f = x"} << QStringList{"@/f/*"} << QStringList{"@/f/* (missing)"};
}

void TestClassPath::describedEntries() {
    QFETCH(QStringList, files);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, lines);
    const QTemporaryDir dir;
    test::layOut(dir.path(), files);
    for (QStringList *list : {&entries, &lines})
        for (QString &text : *list)
            text.replace(u'@', dir.path());
    QCOMPARE(tamso::describedEntries(entries, dir.path()), lines);
}

void TestClassPath::missingLibraryHints_data() {
    QTest::addColumn<QString>("output");
    QTest::addColumn<QStringList>("packages");
    const QString one = "./week3/UseLib.java:1: error: package course does not exist\r\n"
                        "import course.Util;\r\n             ^\r\n1 error\r\n";
    QTest::newRow("one package") << one << QStringList{"course"};
    QTest::newRow("each package once, in order")
        << "./A.java:1: error: package edu.princeton.cs.algs4 does not exist\r\n"
           "./A.java:2: error: package org.junit does not exist\r\n"
           "./A.java:9: error: package edu.princeton.cs.algs4 does not exist\r\n"
        << QStringList{"edu.princeton.cs.algs4", "org.junit"};
    QTest::newRow("the JDK's own packages are typing errors")
        << "./A.java:1: error: package java.utl does not exist\r\n"
           "./A.java:2: error: package javax.swimg does not exist\r\n"
           "./A.java:3: error: package jdk.internal.x does not exist\r\n"
           "./A.java:4: error: package javafx.scene does not exist\r\n"
        << QStringList{"javafx.scene"};
    QTest::newRow("other errors") << "./A.java:1: error: cannot find symbol\r\n" << QStringList{};
    QTest::newRow("another language")
        << "./A.java:1: Fehler: Package course ist nicht vorhanden\r\n"
        << QStringList{};
}

void TestClassPath::missingLibraryHints() {
    QFETCH(QString, output);
    QFETCH(QStringList, packages);
    QStringList expected;
    for (const QString &package : packages)
        expected.append("Tamso: no library provides the package " + package +
                        ". Put its .jar file into /home/s/java/lib and compile again.");
    QCOMPARE(tamso::missingLibraryHints(output, "/home/s/java"), expected);
}

QTEST_GUILESS_MAIN(TestClassPath)
#include "test_class_path.moc"
