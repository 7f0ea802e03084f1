// Reading class files compiled here by the real javac: names, damage, and which ones can be
// launched.
#include "jdk/class_file.h"
#include "jdk/tool_locations.h"
#include "support/class_file_shapes.h"
#include "support/user_folders_fixture.h"
#include "test/test_class.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace tamso;

namespace {

// Compiles `source` as `fileName` with `jdk`'s javac in a fresh folder of `dir`; the folder.
QString compile(const QTemporaryDir &dir, const QString &jdk, const QString &fileName,
                const QByteArray &source, const QStringList &options = {"--release", "17"}) {
    // One counter serves the whole process, so each call gets a folder of its own. Two rows that
    // both compile Outer.java therefore can't find each other's class files.
    static int serial = 0;
    const QString folder = dir.filePath(QString::number(++serial));
    // Nothing here creates the folder, so writeFile has to do it.
    test::writeFile(folder + u'/' + fileName, source);
    QProcess javac;
    javac.setWorkingDirectory(folder);
    // javac reports errors on standard error; merging the channels puts them into the warning's
    // readAll() below.
    javac.setProcessChannelMode(QProcess::MergedChannels);
    // With "-d ." javac builds the package folders below the working directory, so package pkg.sub
    // ends up in pkg/sub/Main.class. Without -d the class file would lie beside its source,
    // whatever its package.
    javac.start(jdk + "/bin/javac", options + QStringList{"-d", ".", fileName});
    // A failed compile only warns and the folder is still returned. Callers find out from the
    // absent class file, as compiledClasses() does, or from empty bytes, as damagedFiles_data()
    // does.
    if (!javac.waitForFinished(60000) || javac.exitCode() != 0)
        qWarning("javac: %s", javac.readAll().constData());
    return folder;
}

QString temurin25() {
    // A folder that matches by name may hold a runtime without a compiler, so the loop takes the
    // first one that has bin/javac.
    const QStringList found =
        QDir("/usr/lib/jvm").entryList({"temurin-25*"}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : found)
        if (QFileInfo::exists("/usr/lib/jvm/" + name + "/bin/javac"))
            return "/usr/lib/jvm/" + name;
    // An empty path makes compiledClasses() skip the rows that need JDK 25 instead of failing
    // them.
    return {};
}

// The class file of a public class Hello with a standard main, compiled once.
QByteArray helloBytes(const QTemporaryDir &dir, const QString &jdk) {
    static QByteArray bytes;
    // The bytes outlive the call, so `dir` and `jdk` matter only until a compile has succeeded.
    // After a failed one the bytes stay empty and the next call tries again.
    if (bytes.isEmpty())
        bytes = test::readFile(
            compile(dir, jdk, "Hello.java",
                    "public class Hello { public static void main(String[] a) {} }\n") +
            "/Hello.class");
    return bytes;
}

// Hello's class file with its name constant ("Hello", five bytes) replaced by `name`.
QByteArray renamed(QByteArray bytes, const QByteArray &name) {
    // A text constant is the tag 1, a two-byte length with the high byte first, then the text. The
    // length 3 is passed because the zero byte would otherwise end the literal. Matching tag and
    // length too leaves "Hello.java" alone, as its length is 10.
    const QByteArray from = QByteArray("\x01\x00\x05", 3) + "Hello";
    // The length is written anew to fit the name: "a//b" gives 01 00 04 and four bytes. With a
    // stale length the reader would lose its place in the constants, and the test would no longer
    // be about the name.
    const QByteArray to = QByteArray(1, '\x01') + char(name.size() >> 8) + char(name.size()) + name;
    // Constants are referred to by index and not by offset, so the rest of the file stays valid
    // when the new name is longer or shorter.
    return bytes.replace(from, to);
}

// Stand-ins for JUnit's annotations and JUnit 3's base class: only their names reach a class file.
const char *const junitStandIns[] = {"org/junit/jupiter/api/Test",
                                     "org/junit/jupiter/api/RepeatedTest",
                                     "org/junit/jupiter/api/TestFactory",
                                     "org/junit/jupiter/api/TestTemplate",
                                     "org/junit/jupiter/api/Nested",
                                     "org/junit/jupiter/api/Disabled",
                                     "org/junit/jupiter/params/ParameterizedTest",
                                     "org/junit/Test"};

// Test classes and others, compiled in one run with the stand-ins; the folder.
QString compileTestClasses(const QTemporaryDir &dir, const QString &jdk) {
    // The folder name is fixed, unlike in compile(), so this is meant to run once per
    // QTemporaryDir; testClasses() keeps the result in a static.
    const QString folder = dir.filePath("tests");
    QStringList files;
    for (const char *annotation : junitStandIns) {
        const QString name = QString::fromLatin1(annotation);
        files.append(name + ".java");
        // The path is split at its last slash: org/junit/Test becomes package org.junit and
        // annotation Test. RUNTIME retention matters because javac records such annotations as
        // runtime-visible ones, as the real JUnit annotations are; the default retention would put
        // them in a different attribute.
        test::writeFile(folder + u'/' + files.last(),
                        "package " + name.section(u'/', 0, -2).replace(u'/', u'.').toUtf8() +
                            "; @java.lang.annotation.Retention(java.lang.annotation."
                            "RetentionPolicy.RUNTIME) public @interface " +
                            name.section(u'/', -1).toUtf8() + " {}\n");
    }
    // Each source gives one reason for or against a test mark; testClasses_data() names the
    // resulting class files with the mark expected. Renaming a class here means changing its row
    // there.
    const QList<std::pair<QString, QByteArray>> sources = {
        {"junit/framework/TestCase.java", "package junit.framework; public class TestCase {}"},
        {"Calc.java", "class Calc { int add(int a, int b) { return a + b; } }"},
        {"Five.java", "import org.junit.jupiter.api.*; class Five { @Test void t() {} }"},
        {"Param.java", "class Param { @org.junit.jupiter.params.ParameterizedTest void t() {} }"},
        {"Again.java", "class Again { @org.junit.jupiter.api.RepeatedTest void t() {} }"},
        {"Factory.java", "class Factory { @org.junit.jupiter.api.TestFactory void t() {} }"},
        {"Template.java", "class Template { @org.junit.jupiter.api.TestTemplate void t() {} }"},
        {"Four.java", "public class Four { @org.junit.Test public void t() {} }"},
        {"Three.java", "public class Three extends junit.framework.TestCase { public void "
                       "testIt() {} }"},
        {"Outer.java", "import org.junit.jupiter.api.*; class Outer { @Nested class Inner { "
                       "@Test void t() {} } }"},
        {"Deep.java", "import org.junit.jupiter.api.*; class Deep { @Nested class A { @Nested "
                      "class B { @Test void t() {} } } }"},
        {"Holder.java", "class Holder { class Inner { int x; } static class Other {} }"},
        {"Base.java", "abstract class Base { @org.junit.jupiter.api.Test void t() {} }"},
        {"Contract.java", "interface Contract { @org.junit.jupiter.api.Test default void t() {} }"},
        {"Both.java", "public class Both { public static void main(String[] a) {} "
                      "@org.junit.jupiter.api.Test void t() {} }"},
        {"Main.java", "public class Main { public static void main(String[] a) {} }"},
        {"Off.java", "class Off { @org.junit.jupiter.api.Disabled void t() {} }"},
        {"pkg/InPackage.java", "package pkg; class InPackage { @org.junit.Test public void t() "
                               "{} }"}};
    for (const auto &[file, text] : sources) {
        files.append(file);
        test::writeFile(folder + u'/' + file, text + '\n');
    }
    QProcess javac;
    javac.setWorkingDirectory(folder);
    javac.setProcessChannelMode(QProcess::MergedChannels);
    javac.start(jdk + "/bin/javac", QStringList{"--release", "17"} + files);
    if (!javac.waitForFinished(60000) || javac.exitCode() != 0)
        qWarning("javac: %s", javac.readAll().constData());
    return folder;
}

} // namespace

// Qt Test calls initTestCase() first and then the other slots in their declared order, running
// each test once per row of its _data function. The tests share one temporary folder, so those
// that use a fixed file name either overwrite it or remove it afterwards.
class TestClassFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void compiledClasses_data();
    void compiledClasses();
    void damagedFiles_data();
    void damagedFiles();
    void unreadableFile();
    void costlyShapes_data();
    void costlyShapes();
    void notRegularFiles_data();
    void notRegularFiles();
    void fileSwappedForAPipe();
    void modifiedUtf8_data();
    void modifiedUtf8();
    void binaryNames_data();
    void binaryNames();
    void testClasses_data();
    void testClasses();

private:
    // Deleted with its content when the test object goes. The folders remembered in static
    // variables lie inside it and are of use only as long as it exists.
    QTemporaryDir dir_;
    // Set by initTestCase(), before any _data function needs it to compile something.
    QString jdk_;
};

void TestClassFile::initTestCase() {
    // The JDK must be 17 or newer, since the compiles with it pass --release 17.
    jdk_ = findJdk("/usr/lib/jvm");
    // A failure in initTestCase() makes Qt Test leave out the other tests, so they needn't check
    // jdk_ again.
    QVERIFY2(!jdk_.isEmpty(), "a JDK below /usr/lib/jvm");
}

void TestClassFile::compiledClasses_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("classFile"); // relative to the output folder
    QTest::addColumn<QString>("binaryName");
    // The two runsOn columns are what isRunnable() should answer for a Java 17 and a Java 25
    // runtime. They differ where the newer launch rules accept more kinds of main, or where the
    // class file itself is too new.
    QTest::addColumn<bool>("runsOn17");
    QTest::addColumn<bool>("runsOn25");
    // These rows are compiled without --release, so the class file carries JDK 25's own version,
    // which a Java 17 runtime refuses.
    QTest::addColumn<bool>("needs25"); // compiled by a JDK 25

    QTest::newRow("default package, standard main")
        << "Hello.java"
        << QByteArray("public class Hello { public static void main(String[] a) {} }")
        << "Hello.class"
        << "Hello" << true << true << false;
    QTest::newRow("in a package")
        << "Main.java"
        << QByteArray(
               "package pkg.sub; public class Main { public static void main(String[] a) {} }")
        << "pkg/sub/Main.class"
        << "pkg/sub/Main" << true << true << false;
    QTest::newRow("nested class with main")
        << "Outer.java"
        << QByteArray("public class Outer { public static class Inner {"
                      " public static void main(String[] a) {} } }")
        << "Outer$Inner.class"
        << "Outer$Inner" << true << true << false;
    // Outer's class file mentions Inner but has no main method itself. A reader that took the
    // nested class's main for the outer one's would fail here.
    QTest::newRow("outer class of a nested main has none")
        << "Outer.java"
        << QByteArray("public class Outer { static class Inner {"
                      " public static void main(String[] a) {} } }")
        << "Outer.class"
        << "Outer" << false << false << false;
    QTest::newRow("no main at all")
        << "Plain.java" << QByteArray("class Plain { int x; }") << "Plain.class"
        << "Plain" << false << false << false;
    QTest::newRow("main with other parameters")
        << "Odd.java" << QByteArray("public class Odd { public static void main(int a) {} }")
        << "Odd.class"
        << "Odd" << false << false << false;
    // Java 17 wants main to be public and static. Java 25 takes any main that isn't private, hence
    // false and true here, and false twice in the next row.
    QTest::newRow("package-private static main")
        << "Quiet.java" << QByteArray("class Quiet { static void main(String[] a) {} }")
        << "Quiet.class"
        << "Quiet" << false << true << false;
    QTest::newRow("private main never")
        << "Hidden.java" << QByteArray("class Hidden { private static void main(String[] a) {} }")
        << "Hidden.class"
        << "Hidden" << false << false << false;
    // For an instance main, Java 25 first creates an object with the constructor that takes no
    // arguments. This row has the default constructor; the next three fail because it is private,
    // absent, or belongs to an abstract class.
    QTest::newRow("instance main without parameters")
        << "Inst.java" << QByteArray("public class Inst { void main() {} }") << "Inst.class"
        << "Inst" << false << true << false;
    QTest::newRow("instance main, private constructor")
        << "Closed.java" << QByteArray("public class Closed { private Closed() {} void main() {} }")
        << "Closed.class"
        << "Closed" << false << false << false;
    QTest::newRow("instance main, constructor with arguments")
        << "Args.java" << QByteArray("public class Args { Args(int x) {} void main() {} }")
        << "Args.class"
        << "Args" << false << false << false;
    QTest::newRow("instance main of an abstract class")
        << "Abs.java" << QByteArray("public abstract class Abs { public void main(String[] a) {} }")
        << "Abs.class"
        << "Abs" << false << false << false;
    QTest::newRow("static main without parameters")
        << "Bare.java" << QByteArray("class Bare { static void main() {} }") << "Bare.class"
        << "Bare" << false << true << false;
    // The first letter is four bytes in the UTF-8 source, but the class file stores it as two
    // surrogates of three bytes each. The row therefore checks the decoding of names on javac's
    // real output.
    QTest::newRow("letters outside the BMP")
        << "\U0001D538lpha.java"
        << QByteArray(
               "public class \xF0\x9D\x94\xB8lpha { public static void main(String[] a) {} }")
        << "\U0001D538lpha.class"
        << "\U0001D538lpha" << true << true << false;
    // The source literal is split after \x9F because a hex escape takes as many hex digits as
    // follow, and the "e" of the name would become part of it. The row above needs no split, since
    // "l" is not a hex digit.
    QTest::newRow("accented letters")
        << "Gr\u00FC\u00DFe.java"
        << QByteArray("package \xC3\xA4; public class Gr\xC3\xBC\xC3\x9F"
                      "e { public static void main(String[] a) {} }")
        << "\u00E4/Gr\u00FC\u00DFe.class"
        << "\u00E4/Gr\u00FC\u00DFe" << true << true << false;
    QTest::newRow("compact source file of JDK 25")
        << "Compact.java" << QByteArray("void main() { IO.println(\"hi\"); }") << "Compact.class"
        << "Compact" << false << true << true;
    // The main is the standard one, so the class file's version alone makes the answer for 17
    // false.
    QTest::newRow("JDK 25 class is too new for 17")
        << "New.java" << QByteArray("public class New { public static void main(String[] a) {} }")
        << "New.class"
        << "New" << false << true << true;
}

void TestClassFile::compiledClasses() {
    QFETCH(QString, fileName);
    QFETCH(QByteArray, source);
    QFETCH(QString, classFile);
    QFETCH(QString, binaryName);
    QFETCH(bool, runsOn17);
    QFETCH(bool, runsOn25);
    QFETCH(bool, needs25);
    // A missing JDK 25 skips just the current row; the rows compiled with jdk_ still run.
    const QString jdk = needs25 ? temurin25() : jdk_;
    if (jdk.isEmpty())
        QSKIP("no JDK 25 below /usr/lib/jvm");
    const QString path = compile(dir_, jdk, fileName, source,
                                 needs25 ? QStringList() : QStringList{"--release", "17"}) +
                         u'/' + classFile;
    // Shows the path when javac failed or put the class elsewhere, before the reader is blamed for
    // it.
    QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    const ClassFileInfo info = readClassFile(path);
    QCOMPARE(info.problem, ClassFileProblem::None);
    QCOMPARE(info.binaryName, binaryName);
    QCOMPARE(isRunnable(info, 17), runsOn17);
    QCOMPARE(isRunnable(info, 25), runsOn25);
    // The shortcut that takes a path must agree with reading the file and asking isRunnable().
    QCOMPARE(classFileRunnable(path, 25), runsOn25);
    if (!needs25) // an unknown runtime is taken as an older one
        QCOMPARE(isRunnable(info, 0), runsOn17);
}

void TestClassFile::damagedFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ClassFileProblem>("problem");
    const QByteArray hello = helloBytes(dir_, jdk_);
    // The rows below cut these bytes and write to index 10, so an empty result of a failed compile
    // has to stop here.
    QVERIFY(hello.size() > 100);
    QTest::newRow("empty file") << QByteArray() << ClassFileProblem::NotAClassFile;
    QTest::newRow("text") << QByteArray("public class Hello {}\n")
                          << ClassFileProblem::NotAClassFile;
    QTest::newRow("magic alone") << QByteArray("\xCA\xFE\xBA\xBE")
                                 << ClassFileProblem::NotAClassFile;
    // The header is ten bytes: magic 4, minor and major version 2 each, constant count 2. A cut at
    // 9 falls inside the count and one at 30 among the constants, while the last cut lacks a
    // single byte.
    for (const qsizetype cut : {qsizetype(9), qsizetype(30), hello.size() / 2, hello.size() - 1})
        QTest::addRow("truncated to %d bytes", int(cut))
            << hello.left(cut) << ClassFileProblem::NotAClassFile;
    // Index 10 is the first byte after the header. The size of a constant follows from its tag, so
    // a reader can't step over a kind it doesn't know.
    QByteArray unknownTag = hello;
    unknownTag[10] = char(99); // the first constant's tag
    QTest::newRow("unknown constant kind") << unknownTag << ClassFileProblem::NotAClassFile;
    QTest::newRow("bytes after the end") << hello + '\0' << ClassFileProblem::NotAClassFile;
    // "-ello" is as long as "Hello", so the file stays well formed and only the name is at fault.
    // That is the difference between BadName and NotAClassFile.
    QTest::newRow("name starts with a dash")
        << renamed(hello, "-ello") << ClassFileProblem::BadName;
    QTest::newRow("name holds a control character")
        << renamed(hello, "He\x1Blo") << ClassFileProblem::BadName;
    QTest::newRow("name holds a blank") << renamed(hello, "He lo") << ClassFileProblem::BadName;
    QTest::newRow("empty package part") << renamed(hello, "a//b") << ClassFileProblem::BadName;
    // Here the text constant itself breaks the encoding, as a zero byte is not allowed in it, so
    // the file is damaged and not just badly named. The length 5 keeps the literal from ending at
    // the zero. The next row fails likewise, through a four-byte sequence.
    QTest::newRow("name holds a zero byte")
        << renamed(hello, QByteArray("He\0lo", 5)) << ClassFileProblem::NotAClassFile;
    QTest::newRow("name in plain UTF-8 beyond the BMP")
        << renamed(hello, "\xF0\x9D\x94\xB8") << ClassFileProblem::NotAClassFile;
    // The control row: renamed() with the old name must give a readable file, or the failures
    // above could come from the helper.
    QTest::newRow("unchanged name still reads")
        << renamed(hello, "Hello") << ClassFileProblem::None;
}

void TestClassFile::damagedFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(ClassFileProblem, problem);
    const ClassFileInfo info = parseClassFile(bytes);
    QCOMPARE(info.problem, problem);
    // A bad name is reported through `problem` and not handed out, so callers can't use it by
    // mistake.
    QCOMPARE(info.binaryName.isEmpty(), problem != ClassFileProblem::None);
    // Hello has a standard main, so whether it can be launched depends on the problem alone.
    QCOMPARE(isRunnable(info, 25), problem == ClassFileProblem::None);
    // The same bytes go through a file too, so that readClassFile() and parseClassFile() must
    // report the same problem. Each row overwrites the file of the one before.
    const QString path = dir_.filePath("damaged.class");
    test::writeFile(path, bytes);
    QCOMPARE(readClassFile(path).problem, problem);
}

void TestClassFile::unreadableFile() {
    // The folder "none" doesn't exist, so opening fails. This is the case that sets Unreadable and
    // an error text; the directory and the pipe below exist and count as NotAClassFile.
    const ClassFileInfo missing = readClassFile(dir_.filePath("none/Gone.class"));
    QCOMPARE(missing.problem, ClassFileProblem::Unreadable);
    QVERIFY(!missing.readError.isEmpty());
    QVERIFY(!classFileRunnable(dir_.filePath("none/Gone.class"), 25));
    QCOMPARE(readClassFile(dir_.path()).problem, ClassFileProblem::NotAClassFile); // a directory
    const QString pipe = dir_.filePath("Pipe.class");
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here. A reader that opened it that way would hang the test.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QCOMPARE(readClassFile(pipe).problem, ClassFileProblem::NotAClassFile); // and no wait for it
    QFile::remove(pipe);
}

void TestClassFile::costlyShapes_data() {
    QTest::addColumn<int>("constantBytes");
    QTest::addColumn<int>("fields");
    QTest::addColumn<int>("methods");
    QTest::addColumn<qint64>("attributeLength");
    QTest::addColumn<qint64>("size"); // of the sparse file; 0: just the class file
    QTest::addColumn<ClassFileProblem>("problem");
    // The two rows about the limit subtract this from maxClassFileBytes, so it must equal the size
    // of the head they write, with a one-byte constant and no fields or methods. Then head plus
    // attribute is exactly the limit, or one byte more.
    const qint64 head = test::classFileHead({}).size();
    // Decoded afresh at each use, the long constant would come to 8 GB of text.
    QTest::newRow("65,535 methods with one 65,535-byte type")
        << 65535 << 0 << 65534 << qint64(0) << qint64(0) << ClassFileProblem::None;
    QTest::newRow("65,535 fields with one 65,535-byte name and type")
        << 65535 << 65535 << 0 << qint64(0) << qint64(0) << ClassFileProblem::None;
    QTest::newRow("as large as a class file may be")
        << 1 << 0 << 0 << maxClassFileBytes - head << qint64(0) << ClassFileProblem::None;
    QTest::newRow("one byte larger") << 1 << 0 << 0 << maxClassFileBytes - head + 1 << qint64(0)
                                     << ClassFileProblem::NotAClassFile;
    // The attribute length still fits in 32 unsigned bits, which end at 4,294,967,295, but not in
    // 31. Being larger than head plus attribute, the 6 GiB decide the size of the file.
    QTest::newRow("6 GiB with a 4 GB attribute")
        << 1 << 0 << 0 << qint64(4'000'000'000) << qint64(6) * 1024 * 1024 * 1024
        << ClassFileProblem::NotAClassFile;
}

// Shapes that cost a reader more than their bytes: many members naming one long constant, and
// sizes around the largest one read (sparse files: holes cost no disc).
void TestClassFile::costlyShapes() {
    QFETCH(int, constantBytes);
    QFETCH(int, fields);
    QFETCH(int, methods);
    QFETCH(qint64, attributeLength);
    QFETCH(qint64, size);
    QFETCH(ClassFileProblem, problem);
    const QString path = dir_.filePath("Foo.class");
    QFile file(path);
    // A failed comparison returns before the file is removed, so truncating gives the next row a
    // fresh start.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QByteArray head =
        test::classFileHead({constantBytes, fields, methods, quint32(attributeLength)});
    QCOMPARE(file.write(head), head.size());
    // Just the head is written; the attribute's bytes are a hole that reads as zeros. For the
    // method and field rows both terms leave the file at the length of the head.
    QVERIFY(file.resize(std::max(size, head.size() + attributeLength)));
    file.close();
    const ClassFileInfo info = readClassFile(path);
    QCOMPARE(info.problem, problem);
    QCOMPARE(isRunnable(info, 17), problem == ClassFileProblem::None);
    if (problem == ClassFileProblem::None)
        QCOMPARE(info.binaryName, QStringLiteral("Foo"));
    QFile::remove(path);
}

void TestClassFile::notRegularFiles_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("a regular file that says it is empty and never ends") << "/proc/self/pagemap";
    QTest::newRow("a device that never ends") << "/dev/zero";
    QTest::newRow("a device that is empty") << "/dev/null";
}

// A link to something that is not a class file is read no further than a class file would be.
void TestClassFile::notRegularFiles() {
    QFETCH(QString, target);
    // /proc/self/pagemap depends on the system, so its absence skips the row.
    if (!QFileInfo::exists(target))
        QSKIP("this machine has no such file");
    const QString link = dir_.filePath("Link.class");
    QVERIFY(QFile::link(target, link));
    const ClassFileInfo info = readClassFile(link);
    // Removed before the comparison, which returns when it fails. A link left behind would make
    // QFile::link() fail for the next row.
    QFile::remove(link);
    QCOMPARE(info.problem, ClassFileProblem::NotAClassFile);
}

// A class file swapped for a pipe while it is read: every read ends at once, on whichever it
// opened. A reader that opened the pipe and waits on it shows as a reader this thread can write to.
void TestClassFile::fileSwappedForAPipe() {
    const QByteArray classFile = QFile::encodeName(dir_.filePath("Swap.class"));
    const QByteArray pipe = QFile::encodeName(dir_.filePath("swap.fifo"));
    test::writeFile(QFile::decodeName(classFile), test::classFileHead({}));
    QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
    // Shared by the two threads: the reader sets `done` after its last read, and the main thread
    // looks at it to stop swapping.
    std::atomic<bool> done = false;
    std::atomic<int> wrong = 0;
    std::thread reader([&] {
        for (int i = 0; i < 2000; ++i) {
            const ClassFileProblem problem = readClassFile(QFile::decodeName(classFile)).problem;
            // Either answer is right, depending on which file the name stood for when it was
            // opened. Mistakes are counted because a QCOMPARE in here would only return from the
            // lambda; the main thread checks the count after the join.
            if (problem != ClassFileProblem::None && problem != ClassFileProblem::NotAClassFile)
                ++wrong;
        }
        done = true;
    });
    // RENAME_EXCHANGE swaps the two names in one step, so both exist at every moment. With two
    // plain renames the reader could find no file and report Unreadable, which counts as wrong.
    // The limit on swaps ends the loop even if the reader is stuck and never sets `done`.
    for (int swaps = 0; !done && swaps < 100000; ++swaps)
        QCOMPARE(::renameat2(AT_FDCWD, classFile.constData(), AT_FDCWD, pipe.constData(),
                             RENAME_EXCHANGE),
                 0);
    bool waited = false;
    while (!done) { // release a reader that waits for a writer
        for (const QByteArray &name : {classFile, pipe})
            if (const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK); fd >= 0) {
                waited = true;
                ::close(fd);
            }
        QThread::msleep(1);
    }
    // Joined before the checks below, which return on failure: destroying a thread that is still
    // joinable ends the program.
    reader.join();
    // After an odd number of swaps each name stands for the other file, so both are removed
    // without asking which is which.
    QFile::remove(QFile::decodeName(classFile));
    QFile::remove(QFile::decodeName(pipe));
    QVERIFY2(!waited, "a read waited on a pipe");
    QCOMPARE(wrong.load(), 0);
}

void TestClassFile::modifiedUtf8_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");
    QTest::newRow("ASCII") << QByteArray("pkg/Main") << true << "pkg/Main";
    QTest::newRow("two-byte letters")
        << QByteArray("Gr\xC3\xBC\xC3\x9F") << true << "Gr\u00FC\u00DF";
    // The one way to write U+0000 in this encoding: C0 80 carries eleven zero bits. The expected
    // text appends QChar(0) because a plain literal would end at the zero.
    QTest::newRow("zero as two bytes")
        << QByteArray("a\xC0\x80") << true << QStringLiteral("a") + QChar(0);
    QTest::newRow("three-byte letter") << QByteArray("\xE2\x82\xAC") << true << "\u20AC";
    // ED A0 B5 decodes to D835 and ED B4 B8 to DD38, and this pair of surrogates is U+1D538. The
    // next row has the same letter as ordinary UTF-8, which must be refused.
    QTest::newRow("outside the BMP as two surrogates")
        << QByteArray("\xED\xA0\xB5\xED\xB4\xB8") << true << "\U0001D538";
    QTest::newRow("plain UTF-8 four-byte form") << QByteArray("\xF0\x9D\x94\xB8") << false << "";
    QTest::newRow("a zero byte") << QByteArray("a\0b", 3) << false << "";
    QTest::newRow("lone continuation byte") << QByteArray("a\x80") << false << "";
    // E2 announces three bytes and only two are there. The decoder must neither read past the end
    // nor return the "a" it already had.
    QTest::newRow("cut sequence") << QByteArray("a\xE2\x82") << false << "";
}

void TestClassFile::modifiedUtf8() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QFETCH(QString, text);
    // Starts as the opposite of what is expected, so a decoder that never sets the flag fails in
    // either case.
    bool decoded = !ok;
    QCOMPARE(decodeModifiedUtf8(bytes, &decoded), text);
    QCOMPARE(decoded, ok);
}

void TestClassFile::binaryNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    // Binary names separate packages with slashes, as class files do, which is why "a.b" is
    // refused below.
    QTest::newRow("plain") << "Main" << true;
    QTest::newRow("package") << "pkg/sub/Main" << true;
    QTest::newRow("nested") << "Outer$Inner" << true;
    QTest::newRow("underscores and digits") << "_a1/b_2" << true;
    QTest::newRow("outside the BMP") << "\U0001D538lpha" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("leading dash") << "-version" << false;
    // module-info is the name of a compiled module descriptor, which is no class to launch. The
    // dash rules it out, as it can't be part of a Java identifier.
    QTest::newRow("dash inside") << "module-info" << false;
    QTest::newRow("leading digit") << "1Main" << false;
    QTest::newRow("empty part") << "a//b" << false;
    QTest::newRow("leading slash") << "/a" << false;
    QTest::newRow("trailing slash") << "a/" << false;
    QTest::newRow("dot") << "a.b" << false;
    QTest::newRow("tab") << "a\tb" << false;
    // Escape followed by "]" begins a terminal control sequence, so such a name could do more than
    // show up as text when printed.
    QTest::newRow("escape") << "a\x1B]0;x" << false;
    // This character reverses the order in which the following text is displayed, so the name
    // would look different from what it is.
    QTest::newRow("right-to-left override") << "a\u202Eb" << false;
    QTest::newRow("lone surrogate") << QString(QChar(0xD835)) + "a" << false;
}

void TestClassFile::binaryNames() {
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(isBinaryName(name), valid);
}

void TestClassFile::testClasses_data() {
    QTest::addColumn<QString>("classFile"); // below the compiled folder
    QTest::addColumn<ClassMark>("mark");
    QTest::newRow("no test") << "Calc.class" << ClassMark::Plain;
    QTest::newRow("JUnit 5 @Test") << "Five.class" << ClassMark::Test;
    QTest::newRow("@ParameterizedTest") << "Param.class" << ClassMark::Test;
    QTest::newRow("@RepeatedTest") << "Again.class" << ClassMark::Test;
    QTest::newRow("@TestFactory") << "Factory.class" << ClassMark::Test;
    QTest::newRow("@TestTemplate") << "Template.class" << ClassMark::Test;
    QTest::newRow("JUnit 4 @Test") << "Four.class" << ClassMark::Test;
    // No annotation here: the mark comes from the superclass junit.framework.TestCase.
    QTest::newRow("JUnit 3 TestCase") << "Three.class" << ClassMark::Test;
    QTest::newRow("in a package") << "pkg/InPackage.class" << ClassMark::Test;
    // Outer has no test method of its own. The mark depends on the @Nested class, whose methods
    // are in Outer$Inner.class beside it; Deep below needs the same step twice, through Deep$A to
    // Deep$A$B.
    QTest::newRow("tests in a nested class") << "Outer.class" << ClassMark::Test;
    // It does hold a @Test method, yet the mark belongs to the outer class, so that the tests are
    // not offered twice.
    QTest::newRow("the nested class itself") << "Outer$Inner.class" << ClassMark::Plain;
    QTest::newRow("tests two levels down") << "Deep.class" << ClassMark::Test;
    QTest::newRow("nested classes without tests") << "Holder.class" << ClassMark::Plain;
    // Base and Contract both have a @Test method, but neither an abstract class nor an interface
    // can be instantiated to run it.
    QTest::newRow("abstract") << "Base.class" << ClassMark::Plain;
    QTest::newRow("interface") << "Contract.class" << ClassMark::Plain;
    QTest::newRow("a main and tests: the test mark") << "Both.class" << ClassMark::Test;
    QTest::newRow("a main alone") << "Main.class" << ClassMark::Runnable;
    QTest::newRow("another JUnit annotation") << "Off.class" << ClassMark::Plain;
    // The class file holds the annotation's name as its own name. Finding that text among the
    // constants must not be enough for a mark.
    QTest::newRow("the annotation itself")
        << "org/junit/jupiter/api/Test.class" << ClassMark::Plain;
    QTest::newRow("JUnit 3's base class itself")
        << "junit/framework/TestCase.class" << ClassMark::Plain;
    // The source lies in the same folder, and a file that can't be read as a class gets the plain
    // mark instead of an error.
    QTest::newRow("not a class file") << "Calc.java" << ClassMark::Plain;
}

void TestClassFile::testClasses() {
    QFETCH(QString, classFile);
    QFETCH(ClassMark, mark);
    // Static, so the first row compiles the whole set and the later ones reuse the folder.
    static const QString folder = compileTestClasses(dir_, jdk_);
    const QString path = folder + u'/' + classFile;
    QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    // 17 matches the --release of the compile; for an older runtime Main would be too new to count
    // as Runnable.
    QCOMPARE(classFileMark(path, 17), mark);
    QCOMPARE(classFileIsTest(path), mark == ClassMark::Test);
}

// No window is needed, so this runs without a display. The .moc include has to follow because the
// Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TestClassFile)
#include "test_class_file.moc"
