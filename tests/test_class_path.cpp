// The class path of compiles and runs without a JDK: the package line of a source, the package
// root of a folder, the entries from lib/, the setting and $CLASSPATH, the colon refusal, the
// entries as Environment information lists them, and the hint for a missing library.
#include "compile/missing_library.h"
#include "jdk/class_path.h"
#include "jdk/junit_jar.h"
#include "jdk/junit_mention.h"
#include "jdk/package_root.h"
#include "jdk/source_package.h"
#include "jdk/source_tokens.h"
#include "support/file_tree.h"
#include "support/scoped_variable.h"
#include "support/user_folders_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tamso;

// Qt Test runs each slot here once for every row its partner ending in _data() adds. A QFETCH in
// the slot must use the name and the type of a column added there, or the row fails at run time
// and not when compiling. Each row starts with fresh local objects, so folders and variables set
// up for one row do not reach the next.
class TestClassPath : public QObject {
    Q_OBJECT
private slots:
    void declaredPackage_data();
    void declaredPackage();
    void packageLines_data();
    void packageLines();
    void packageOfFiles_data();
    void packageOfFiles();
    void packageRootAtEveryLineEnd_data();
    void packageRootAtEveryLineEnd();
    void junitMentions_data();
    void junitMentions();
    void compileClassPathSources_data();
    void compileClassPathSources();
    void junitJarNamed_data();
    void junitJarNamed();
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

// The expected value is the empty string both for a text without a package line and for one whose
// line is malformed, so the caller cannot tell these two cases apart.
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
    // Blanks and comments between the parts are dropped and the parts joined with a dot. The line
    // comment ends at \n, so b still belongs to the name and the result is a.b.
    QTest::newRow("blanks and comments inside the name") << "package a /* x */ . // y\n b ;"
                                                         << "a.b";
    // toUtf8() turns this character into three bytes ahead of the word package. They have to be
    // skipped, or the first token would not be package.
    QTest::newRow("byte order mark first") << "\uFEFFpackage bom;"
                                           << "bom";
    QTest::newRow("letters beyond ASCII") << "package \u00fcbung.caf\u00e9;"
                                          << "\u00fcbung.caf\u00e9";
    // The package line has to come first. An import ends the search, so the valid line after it
    // does not count.
    QTest::newRow("no package line") << "import java.util.List;\npackage late;"
                                     << "";
    QTest::newRow("a class first") << "public class A { String s = \"package x;\"; }"
                                   << "";
    QTest::newRow("only in a comment") << "// package x;\nclass A {}"
                                       << "";
    QTest::newRow("a longer word") << "packagex y;"
                                   << "";
    // Without the semicolon the word class follows the name. The result is empty rather than the
    // part a.b read so far.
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
    // The slot has the same name as the function under test and hides it inside the class. Without
    // tamso:: this would call the slot, which takes no arguments, and would not compile. The same
    // holds for the other qualified calls whose slot shares the name.
    QCOMPARE(tamso::declaredPackage(text.toUtf8()), package);
}

// What javac allows before a package line, every line end it knows, and where reading stops.
void TestClassPath::packageLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("package");
    // If a lone CR did not end the line comment, the whole text would be one comment and the
    // result would be empty instead of pk.
    QTest::newRow("CR alone ends a line comment") << "// Week 1\rpackage pk;\rclass B {}\r"
                                                  << "pk";
    QTest::newRow("CR alone, the name on the next line") << "// a\r// package no;\rpackage\ryes;"
                                                         << "yes";
    QTest::newRow("a form feed is a blank") << "\fpackage ff;"
                                            << "ff";
    // Brackets inside string and character literals must not be counted. In the last annotation
    // the depth goes 1, 2, 3, 2, 1, the quoted ')' is passed over, and only the final bracket
    // brings it to 0, after which the package line is read.
    QTest::newRow("annotations, dotted and with arguments")
        << "@Deprecated @java.lang.SuppressWarnings(value = {\"a)\", \"(\"}) "
           "@A(x = ((1)), c = ')') package annotated;"
        << "annotated";
    // The text block holds a closing bracket and an escaped quote followed by two more. The
    // backslash takes the first quote, the two left are too few to end the block, and so it closes
    // only at the three quotes on the last line.
    QTest::newRow("a text block in an annotation") << "@A(\"\"\"\n  )\\\"\"\"\n\"\"\") package tb;"
                                                   << "tb";
    // The @ here starts a type declaration and not an annotation, so the search ends even though a
    // package line follows.
    QTest::newRow("an annotation type declares no package") << "@interface A {}\npackage no;"
                                                            << "";
    QTest::newRow("an annotation without a name") << "@ (x) package no;"
                                                  << "";
    QTest::newRow("unbalanced arguments run to the end") << "@A(( package no;"
                                                         << "";
    QTest::newRow("a string is no package line") << "\"package no;\"\npackage no2;"
                                                 << "";
    // The NUL is built with QChar(0) because a NUL at the start of a plain literal would end the C
    // string there, and the row would only test an empty text.
    QTest::newRow("a NUL first") << QString(QChar(0)) + "package no;"
                                 << "";
}

void TestClassPath::packageLines() {
    QFETCH(QString, text);
    QFETCH(QString, package);
    QCOMPARE(tamso::declaredPackage(text.toUtf8()), package);
}

// Files read with no more than their head, and things that are no files read not at all: a FIFO
// would block an open without O_NONBLOCK, and the others would take Tamso's memory when read
// whole.
void TestClassPath::packageOfFiles_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("package");
    QTest::newRow("a plain file") << "plain"
                                  << "plain";
    QTest::newRow("a link to a file") << "link"
                                      << "plain";
    // The package line is in the first bytes, so it is found however long the file is. Size alone
    // must not cause a file to be turned away.
    QTest::newRow("a sparse 6 GB file with its package line first") << "sparse"
                                                                    << "big";
    QTest::newRow("a package line after 64 KiB of comment") << "late"
                                                            << "";
    QTest::newRow("a package line just within 64 KiB") << "within"
                                                       << "edge";
    QTest::newRow("a FIFO without a writer") << "fifo"
                                             << "";
    QTest::newRow("a FIFO that holds a package line") << "written fifo"
                                                      << "";
    QTest::newRow("a directory") << "directory"
                                 << "";
    // The proc file system presents this as a regular file, so a check of the file type alone does
    // not rule it out as it does a FIFO or a device.
    QTest::newRow("a link to /proc/self/pagemap") << "pagemap"
                                                  << "";
    QTest::newRow("a link to a character device") << "device"
                                                  << "";
    QTest::newRow("a dangling link") << "dangling"
                                     << "";
}

// Builds the one file that the row's kind names, asks for its package and compares. In the strings
// for test::layOut, " = " gives a file its text, " -> " makes a link and a slash at the end makes
// a folder.
void TestClassPath::packageOfFiles() {
    QFETCH(QString, kind);
    QFETCH(QString, package);
    const QTemporaryDir dir;
    const QString path = dir.filePath("Zz.java");
    const QByteArray line = "package edge;";
    // The comment is four bytes longer than sourceReadLimit, so in the "late" file the package
    // line starts after the last byte that may be read.
    const QByteArray comment = "/*" + QByteArray(sourceReadLimit, '*') + "*/";
    if (kind == "plain" || kind == "link")
        test::layOut(dir.path(), {"P.java = package plain;"});
    if (kind == "link")
        test::layOut(dir.path(), {"Zz.java -> P.java"});
    if (kind == "sparse") {
        test::writeFile(path, "package big;");
        // 6LL << 30 is 6442450944 bytes. The LL is needed because the value does not fit in a
        // 32-bit int. Growing the file this way writes no data, so the row needs hardly any disk
        // space where the file system supports holes.
        QVERIFY(QFile::resize(path, 6LL << 30));
    }
    if (kind == "late")
        test::writeFile(path, comment + "package late;");
    // The file is exactly sourceReadLimit bytes long: 2 for the opening of the comment, the limit
    // less 4 less 13 stars, 2 for its end and 13 for the line. The semicolon is the last byte
    // within the limit, so a limit one byte shorter would lose the package.
    if (kind == "within")
        test::writeFile(path,
                        "/*" + QByteArray(sourceReadLimit - 4 - line.size(), '*') + "*/" + line);
    // Matches both "fifo" and "written fifo"; only the second gets a writer below.
    if (kind.endsWith("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // Held open for writing, so that a read would find the line.
    const int writer = kind == "written fifo"
                           ? ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK)
                           : -1;
    // 13 is the length of the text without its closing NUL. So few bytes fit into the pipe's
    // buffer, and the write does not wait for a reader.
    if (writer >= 0)
        QCOMPARE(::write(writer, "package fifo;", 13), 13);
    if (kind == "directory")
        test::layOut(dir.path(), {"Zz.java/"});
    if (kind == "pagemap")
        test::layOut(dir.path(), {"Zz.java -> /proc/self/pagemap"});
    if (kind == "device")
        test::layOut(dir.path(), {"Zz.java -> /dev/zero"});
    if (kind == "dangling")
        test::layOut(dir.path(), {"Zz.java -> gone.java"});
    // Only the "plain" row reads P.java itself. The "link" row creates the same file but reaches
    // it through Zz.java, and both expect the package plain.
    const QString found = declaredPackageOfFile(kind == "plain" ? dir.filePath("P.java") : path);
    // Closed before the comparison, because a failing QCOMPARE returns from the slot at once and
    // would leave the descriptor open for the rows after it.
    if (writer >= 0)
        ::close(writer);
    QCOMPARE(found, package);
}

// A package root as F6 and Shift+F9 see it, the same for each line end javac knows.
void TestClassPath::packageRootAtEveryLineEnd_data() {
    QTest::addColumn<QString>("end");
    QTest::newRow("LF") << "\n";
    QTest::newRow("CR LF") << "\r\n";
    QTest::newRow("CR") << "\r";
}

void TestClassPath::packageRootAtEveryLineEnd() {
    QFETCH(QString, end);
    const QTemporaryDir dir;
    const QString folder = dir.filePath("week1/pk");
    // The comment comes first so that the line end matters. If CR were not taken as one, the
    // package line would be part of the comment, B would count as in the default package, and the
    // root would be week1/pk instead of week1.
    test::writeFile(
        folder + "/B.java",
        QString("// Week 1" + end + "package pk;" + end + "public class B {}" + end).toUtf8());
    const SourcesRoot found = tamso::sourcesPackageRoot(folder, {"B.java"});
    QCOMPARE(found.root, dir.filePath("week1"));
    QVERIFY(!found.refusal);
}

void TestClassPath::junitMentions_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("mentions");
    QTest::newRow("JUnit 5 imports")
        << "package p;\nimport static org.junit.jupiter.api.Assertions.assertEquals;\n"
        << true;
    QTest::newRow("a JUnit 4 import after other imports")
        << "import java.util.List;\nimport org.junit.Test;\nclass A {}" << true;
    QTest::newRow("a qualified name in the code")
        << "class A { @org.junit.jupiter.api.Test void t() {} }" << true;
    QTest::newRow("JUnit 3's base class by its full name")
        << "class A extends junit.framework.TestCase {}" << true;
    // The name is compared token by token, not as text: blanks and both kinds of comment may stand
    // between org, the dot and junit, and the CR ends the line comment.
    QTest::newRow("blanks and comments between the parts")
        << "import org /* x */ . // y\r junit.Test;" << true;
    QTest::newRow("after a CR-only line comment") << "// Week 1\rimport org.junit.Test;" << true;
    QTest::newRow("only in comments")
        << "// import org.junit.Test;\n/* junit.framework */ /** {@link org.junit.Test} */"
        << false;
    QTest::newRow("only in literals")
        << "class A { String s = \"org.junit.Test\"; char c = '.'; String t = \"\"\"\n"
           "junit.x\"\"\"; }"
        << false;
    // Each name part has to match as a whole, so myjunit, junity and junitx do not count. Neither
    // does junit alone, as the name of a variable.
    QTest::newRow("a longer name") << "import myjunit.Helper; import org.junity.X; import "
                                      "org.junitx.Y; class A { int junit; }"
                                   << false;
    QTest::newRow("none") << "public class A { }" << false;
    // A comment without an end runs to the end of the text, so the import inside it stays hidden.
    QTest::newRow("cut off inside a comment") << "class A {} /* import org.junit.Test;" << false;
}

void TestClassPath::junitMentions() {
    QFETCH(QString, text);
    QFETCH(bool, mentions);
    QCOMPARE(tamso::mentionsJUnit(text.toUtf8()), mentions);
}

// Which compiles get the JUnit jar: those whose package root or folder holds a source that
// mentions JUnit, or all when junit_jar= names it.
void TestClassPath::compileClassPathSources_data() {
    QTest::addColumn<QStringList>("files"); // below the project root
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<bool>("named");
    QTest::addColumn<bool>("withJar");
    QTest::newRow("a week without tests")
        << QStringList{"w/A.java = class A {}"} << QStringList{"w"} << false << false;
    QTest::newRow("a test in the folder")
        << QStringList{"w/A.java = class A {}", "w/ATest.java = import org.junit.Test;"}
        << QStringList{"w"} << false << true;
    // The folders are the package root first and then the compiled folder. The only mention is in
    // the root, so the jar is lost if just the compiled folder is searched.
    QTest::newRow("a test in the package root, the folder a package below it")
        << QStringList{"w/T.java = import org.junit.Test;", "w/pk/A.java = package pk;"}
        << QStringList{"w", "w/pk"} << false << true;
    QTest::newRow("a test in another folder does not count")
        << QStringList{"w/A.java = class A {}", "v/T.java = import org.junit.Test;"}
        << QStringList{"w"} << false << false;
    // The search looks at the files directly in each given folder and does not go down into sub.
    QTest::newRow("a test below the folder does not count")
        << QStringList{"w/A.java = class A {}", "w/sub/T.java = import org.junit.Test;"}
        << QStringList{"w"} << false << false;
    QTest::newRow("a mention in a file that is no source")
        << QStringList{"w/A.java = class A {}", "w/T.txt = import org.junit.Test;"}
        << QStringList{"w"} << false << false;
    // Opening this FIFO in the ordinary way would wait for a writer that never comes, and the test
    // would hang here rather than fail.
    QTest::newRow("a FIFO source is not read")
        << QStringList{"w/A.java = class A {}", "fifo:w/Zz.java"} << QStringList{"w"} << false
        << false;
    QTest::newRow("named by junit_jar=: always")
        << QStringList{"w/A.java = class A {}"} << QStringList{"w"} << true << true;
}

void TestClassPath::compileClassPathSources() {
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(bool, named);
    QFETCH(bool, withJar);
    const QTemporaryDir dir;
    // The files are made one at a time and in order, since mkfifo does not create folders. The
    // FIFO row therefore lists w/A.java first, which brings the folder w into being. mid(5) cuts
    // off the prefix "fifo:".
    for (const QString &file : files)
        if (file.startsWith("fifo:"))
            QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(file.mid(5))).constData(), 0600), 0);
        else
            test::layOut(dir.path(), {file});
    // Changes the list in place, so that the calls below receive absolute paths.
    for (QString &folder : folders)
        folder = dir.filePath(folder);
    const QString jar = "/usr/share/java/junit.jar";
    // The values in braces are, in order, the project root, the setting, the JUnit jar and whether
    // junit_jar= named it. The result has the same type with junitJar emptied when no source needs
    // it, while the setting must come through unchanged.
    const ClassPathSources sources =
        tamso::compileClassPathSources({dir.path(), "x.jar", jar, named}, folders);
    QCOMPARE(sources.junitJar, withJar ? jar : QString());
    QCOMPARE(sources.setting, QStringLiteral("x.jar"));
    // Checks that the decision reaches the final list as well: an emptied junitJar must leave no
    // JUnit entry behind. folders[0] is the package root.
    QCOMPARE(tamso::classPathEntries(folders[0], sources).contains(jar), withJar);
}

// Only a jar that junit_jar= names is on every compile's class path.
void TestClassPath::junitJarNamed_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("named");
    QTest::newRow("named") << "tools/j.jar" << true;
    // The jar in lib/ is still found, but it is not the one the setting asked for, so it must not
    // count as named. Otherwise a mistyped setting would put JUnit on the class path of every
    // compile.
    QTest::newRow("a setting that names no file") << "missing.jar" << false;
    QTest::newRow("no setting") << "" << false;
}

void TestClassPath::junitJarNamed() {
    QFETCH(QString, setting);
    QFETCH(bool, named);
    const QTemporaryDir dir;
    test::layOut(dir.path(), {"tools/j.jar", "lib/junit-platform-console-standalone-1.9.jar"});
    const ClassPathSources sources = classPathSourcesOf(dir.path(), "c.jar", setting, {});
    QCOMPARE(sources.projectRoot, dir.path());
    QCOMPARE(sources.setting, QStringLiteral("c.jar"));
    QCOMPARE(sources.junitJar,
             dir.filePath(named ? "tools/j.jar" : "lib/junit-platform-console-standalone-1.9.jar"));
    QCOMPARE(sources.junitJarNamed, named);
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
    // The root is "/" and not an empty string, because an empty result is how a mismatch is told.
    QTest::newRow("up to the system root") << "/a"
                                           << "a"
                                           << "/";
    QTest::newRow("wrong folder") << "/r/other"
                                  << "pkg"
                                  << "";
    // Whole folder names are compared. A mere test for the ending would accept xpkg for the
    // package pkg.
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
    // Both packages fit the folder w/pkg: pkg gives the root w, and w.pkg would give the folder
    // above it. A.java comes first by name and decides, although B.java is created first, so the
    // result does not hang on the order of creation.
    QTest::newRow("a package, the first by name decides")
        << "w/pkg" << QStringList{"w/pkg/B.java = package w.pkg;", "w/pkg/A.java = package pkg;"}
        << "@/w"
        << "";
    // A.java fits, while B.java and C.java both do not. The refusal names B, the first mismatch in
    // name order, and its class name is the package with the file's base name added, week9.B.
    QTest::newRow("one source in the wrong folder refuses all")
        << "week1"
        << QStringList{"week1/A.java = package week1;", "week1/B.java = package week9;",
                       "week1/C.java = package other;"}
        << ""
        << "week9.B";
    // The two odd files declare the package x, which does not fit the folder d. If either were
    // taken as a source, the row would end in a refusal instead of the root d.
    QTest::newRow("upper-case names and other files are not sources")
        << "d"
        << QStringList{"d/A.JAVA = package x;", "d/B.java.txt = package x;", "d/sub/",
                       "d/C.java = class C {}"}
        << "@/d"
        << "";
    // The root is empty here without a refusal, so callers have to allow for an empty root on its
    // own.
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
        // Takes all parts but the last, so week9.B gives week9.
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
    // Entries of the variable are not resolved against the project root, so "." stays as it is,
    // unlike x.jar from the setting. The empty part between the two colons is dropped here too.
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
    // The wildcard already covers a jar directly in lib/, so naming it again would list it twice.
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
    // A null byte array stands for an unset variable and an empty one for a variable set to
    // nothing. classPathEntries() is not handed the value and reads it from the environment, so
    // this object has to live until the call below.
    const test::ScopedVariable scoped("CLASSPATH",
                                      variable.isNull() ? QByteArray() : variable.toUtf8());
    const QString root = folders.makeDirectory("java");
    test::layOut(root, files);
    // Only a tilde at the start stands for the home folder. The expected "@/~x" starts with @, so
    // its tilde stays part of the name.
    for (QString &entry : entries) {
        if (entry.startsWith(u'~'))
            entry.replace(0, 1, folders.home());
        entry.replace(u'@', root);
    }
    // The folder w is never created in these rows, yet it always comes first in the list: the
    // package root is entered without a check that it exists.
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
    // The setting names a folder that does exist, so the check has to ask for a file and not just
    // for something at that path.
    QTest::newRow("a setting that names no file: lib/ next")
        << QStringList{stem + "-1.9.1.jar = x", "dir/"} << "dir" << true
        << "@/" + stem + "-1.9.1.jar";
    // Compared as text, 1.9.1 would beat 1.10.0, because 9 sorts after 1. Compared as numbers, 10
    // is greater than 9.
    QTest::newRow("the highest version, number by number")
        << QStringList{stem + "-1.9.1.jar = x", stem + "-1.10.0.jar = x", stem + "-1.8.2.jar = x"}
        << "" << true << "@/" + stem + "-1.10.0.jar";
    QTest::newRow("a version above none") << QStringList{stem + ".jar = x", stem + "-1.9.1.jar = x"}
                                          << "" << false << "@/" + stem + "-1.9.1.jar";
    QTest::newRow("an unversioned one alone")
        << QStringList{stem + ".jar = x"} << "" << true << "@/" + stem + ".jar";
    // None of the three qualifies: the first differs in case, the second is another library, and
    // the third has the right name but is a folder. The search then falls through to the system's
    // jar.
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
    // The path is handed to findJUnitJar() even when no file is written there, so the rows without
    // a system jar check that it must exist. It lies in the fixture's home folder, so a JUnit
    // installed on the machine has no effect.
    const QString system = folders.home() + "/share/junit.jar";
    if (systemJar)
        test::writeFile(system, "x");
    found.replace(u'~', folders.home()).replace(u'@', root).replace(u'=', system);
    QCOMPARE(tamso::findJUnitJar(root, setting, system), found);
}

// On Unix the colon separates the entries of a class path, and Java offers no way to escape it, so
// such a folder cannot be passed on at all.
void TestClassPath::colonRefusal_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("folder"); // empty: no refusal
    QTest::newRow("none") << QStringList{"/r/w", "/r/lib/*"} << "";
    // The path is cut after the folder that holds the colon, since that is the one to rename:
    // /home/s/a:b and not the java/w below it.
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
    // Relative entries are looked up below the folder given as second argument but listed as
    // written. "*" stands for the jars of that folder itself, which exists.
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
    // Loops over pointers to the two lists, because a braced list of the lists themselves would
    // hold copies and the replacements would be lost.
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
    // The package is reported by two of the three errors but listed once, at the place of its
    // first error.
    QTest::newRow("each package once, in order")
        << "./A.java:1: error: package edu.princeton.cs.algs4 does not exist\r\n"
           "./A.java:2: error: package org.junit does not exist\r\n"
           "./A.java:9: error: package edu.princeton.cs.algs4 does not exist\r\n"
        << QStringList{"edu.princeton.cs.algs4", "org.junit"};
    // The prefixes java, javax and jdk count only as whole name parts. javafx.scene starts with
    // the same letters but comes from a separate library, so it still gets a hint.
    QTest::newRow("the JDK's own packages are typing errors")
        << "./A.java:1: error: package java.utl does not exist\r\n"
           "./A.java:2: error: package javax.swimg does not exist\r\n"
           "./A.java:3: error: package jdk.internal.x does not exist\r\n"
           "./A.java:4: error: package javafx.scene does not exist\r\n"
        << QStringList{"javafx.scene"};
    QTest::newRow("other errors") << "./A.java:1: error: cannot find symbol\r\n" << QStringList{};
    // After the first "error: package " there is a blank and no name, so the search goes on within
    // the same line and finds org.x. The text about org.y is broken by a line end and does not
    // count, while org.z counts although no line end follows.
    QTest::newRow("a start that is no hint, then one on the same line")
        << "./A.java:1: error: package  error: package org.x does not exist\r\n"
           "error: package org.y does not\r\nexist error: package org.z does not exist"
        << QStringList{"org.x", "org.z"};
    // Only javac's English wording is recognised; output in another language gives no hints rather
    // than wrong ones.
    QTest::newRow("another language")
        << "./A.java:1: Fehler: Package course ist nicht vorhanden\r\n"
        << QStringList{};
}

// The folder in each hint is the given project root with /lib added. The root is only a name here,
// and nothing is created on disk.
void TestClassPath::missingLibraryHints() {
    QFETCH(QString, output);
    QFETCH(QStringList, packages);
    QStringList expected;
    for (const QString &package : packages)
        expected.append("Tamso: no library provides the package " + package +
                        ". Put its .jar file into /home/s/java/lib and compile again.");
    QCOMPARE(tamso::missingLibraryHints(output, "/home/s/java"), expected);
}

// Creates a main() with a QCoreApplication, so the test needs no display. The moc file has to be
// included after it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestClassPath)
#include "test_class_path.moc"
