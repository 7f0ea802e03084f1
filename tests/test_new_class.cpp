// New class: each kind's source compiles with the JDK, the test kind runs with JUnit, the
// package line follows the folder, every name the dialog refuses, and the command's steps.
#include "jdk/class_file.h"
#include "jdk/jdk_tools.h"
#include "platform/conventions.h"
#include "sources/class_template.h"
#include "sources/source_files.h"
#include "support/fake_program.h"
#include "support/file_tree.h"
#include "support/scripted_prompter.h"
#include "support/user_folders_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

using namespace tamso;
using test::ScriptedPrompter;

// Registers ClassKind with Qt's meta-type system, through which the kind column of
// everyKindCompiles_data() is stored and QFETCH gets it back. The macro belongs at global scope,
// hence its place before the unnamed namespace and the qualified name.
Q_DECLARE_METATYPE(tamso::ClassKind)

namespace {

// jdk17 serves every test that compiles or runs Java; jdk25 appears just in everyKindCompiles(),
// which skips a JDK that has no javac.
const QString jdk17 = QStringLiteral("/usr/lib/jvm/java-17-openjdk-amd64");
const QString jdk25 = QStringLiteral("/usr/lib/jvm/temurin-25-jdk-amd64");

// Runs `program` in `folder`; its output, with the test failed when it does not end with 0
// and `mustPass`.
QString run(const QString &folder, const QString &program, const QStringList &arguments,
            int *exitCode = nullptr) {
    QProcess process;
    process.setWorkingDirectory(folder);
    // javac prints its errors on standard error. Merged with standard output, they reach the text
    // that QVERIFY2 shows when a compile fails.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        qWarning("%s did not end", qPrintable(program));
    // Judging the exit code is left to the caller. compiles() asks for it; the two JUnit runs
    // leave the pointer null and look at the printed report instead.
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAll());
}

// Runs javac inside `folder`, so `sources` are paths relative to it, and without -d, so each class
// file lands beside its source. The -cp option replaces the default class path: only JUnit is on
// it, and classes compiled earlier in the folder are not found. Sources that need each other must
// go in one call. The fixed encoding keeps the result independent of the machine's locale.
bool compiles(const QString &jdk, const QString &folder, const QStringList &sources,
              QString *printed) {
    int status = -1;
    *printed = run(folder, javacPath(jdk),
                   QStringList{"-encoding", "UTF-8", "-cp", platform::systemJUnitJar()} + sources,
                   &status);
    return status == 0;
}

// Shared by the method list test and the JUnit run. A further public method here changes both the
// expected list, which is in order of declaration, and the count in "3 tests failed".
const char calculator[] = "public class Calculator {\n"
                          "    public int add(int a, int b) { return a + b; }\n"
                          "    public double add(double a, double b) { return a + b; }\n"
                          "    public static int twice(int a) { return 2 * a; }\n"
                          "    public String toString() { return \"calc\"; }\n"
                          "    int hidden() { return 0; }\n"
                          "    private int secret() { return 1; }\n"
                          "    public Calculator() {}\n"
                          "    public static void main(String[] args) {}\n"
                          "}\n";

} // namespace

class TestNewClass : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase() before the tests and a slot ending in _data() before the test
    // of the same name, once for its whole table. The pairs are matched by name alone, so rename
    // both together.
    void initTestCase();
    void everyKindCompiles_data();
    void everyKindCompiles();
    void sourceIsHeaderPackageAndSkeleton();
    void testOfASourceListsItsPublicMethods();
    void testTemplateRunsWithJUnit();
    void exampleTestWithoutAClassFile();
    void packageLine_data();
    void packageLine();
    void refusedNames_data();
    void refusedNames();
    void recordsFrom16On();
    void createSelectsAndOpensTheNewSource();
    void failedWriteShowsTheFileErrorBox();

private:
    // Empty until initTestCase() has run; the tests use it without a check.
    std::unique_ptr<test::UserFoldersFixture> folders_;
};

void TestNewClass::initTestCase() {
    folders_ = std::make_unique<test::UserFoldersFixture>();
    // A failure in initTestCase() makes Qt Test pass over the remaining tests, so a missing jar is
    // reported once, here, and not as a compile error in test after test.
    QVERIFY2(QFileInfo(platform::systemJUnitJar()).isFile(), "Debian's junit5 package");
}

// Two JDKs times seven kinds give fourteen rows. The record kind can stand in both halves because
// 17 and 25 are past the limit of 16 that recordsFrom16On() checks.
void TestNewClass::everyKindCompiles_data() {
    QTest::addColumn<QString>("jdk");
    QTest::addColumn<ClassKind>("kind");
    const std::pair<const char *, ClassKind> kinds[] = {
        {"class with main", ClassKind::ClassWithMain},
        {"class", ClassKind::Class},
        {"abstract class", ClassKind::AbstractClass},
        {"interface", ClassKind::Interface},
        {"enum", ClassKind::Enum},
        {"record", ClassKind::Record},
        {"test class", ClassKind::Test}};
    for (const QString &jdk : {jdk17, jdk25})
        for (const auto &[name, kind] : kinds)
            QTest::addRow("%s, JDK %d", name, jdkFeature(jdk)) << jdk << kind;
}

// In a package's folder too, so that the package line is part of what compiles.
void TestNewClass::everyKindCompiles() {
    QFETCH(QString, jdk);
    QFETCH(ClassKind, kind);
    // QSKIP leaves just the current row, so the rows of the other JDK still run.
    if (!QFileInfo(javacPath(jdk)).isFile())
        QSKIP(qPrintable(jdk + " is not installed"));
    // The JDK and the kind are both in the folder's name, so a Made.class left by one row cannot
    // satisfy the check at the end of another.
    const QString root =
        folders_->makeDirectory(QStringLiteral("kinds-%1-%2").arg(jdkFeature(jdk)).arg(int(kind)));
    // makeDirectory() is given paths below the home, so the root is turned back into a relative
    // one first. With week4 as the folder under the root, the package line to expect is "shapes".
    const QString folder =
        folders_->makeDirectory(QDir(folders_->home()).relativeFilePath(root) + "/week4/shapes");
    QString failure;
    // The method list is empty for each kind, so the test kind is written here with its example
    // test.
    writeNewClass(folder, root, {"Made", kind, {}}, &failure);
    QCOMPARE(failure, QString());
    QString printed;
    // Compiled from week4, the folder in which the package shapes starts.
    QVERIFY2(compiles(jdk, root + "/week4", {"shapes/Made.java"}, &printed), qPrintable(printed));
    // An exit code of 0 does not show what the type is called. The test kind's class is not
    // public, so javac would accept it under another name than its file's; the class file's name
    // settles it.
    QVERIFY(QFileInfo::exists(folder + "/Made.class"));
}

// Compares whole texts, so line ends and blank lines count: CRLF throughout, one blank line
// between the parts, and a blank line after the opening brace of a class but not of an enum or a
// record. An empty package leaves out its line together with the blank line after it.
void TestNewClass::sourceIsHeaderPackageAndSkeleton() {
    // A fixed author and date keep the expected text the same on every run. The header ends
    // without a line break, which is why the expected texts go on with two. classSource() puts it
    // in front as given, so one header does for types of other names.
    const QString header = buildSourceHeader("Greeter.java", "ana", "1/2/27 9:05:00");
    QCOMPARE(classSource(header, {}, {"Greeter", ClassKind::ClassWithMain, {}}),
             header + "\r\n\r\npublic class Greeter {\r\n\r\n"
                      "    public static void main(String[] args) {\r\n    }\r\n}\r\n");
    QCOMPARE(classSource(header, "shapes", {"Shape", ClassKind::AbstractClass, {}}),
             header + "\r\n\r\npackage shapes;\r\n\r\npublic abstract class Shape {\r\n\r\n}\r\n");
    QCOMPARE(classSource(header, {}, {"Colour", ClassKind::Enum, {}}),
             header + "\r\n\r\npublic enum Colour {\r\n}\r\n");
    QCOMPARE(classSource(header, {}, {"Point", ClassKind::Record, {}}),
             header + "\r\n\r\npublic record Point() {\r\n}\r\n");
    // One tested method gives one @Test method of that name, and both JUnit imports come after the
    // package line, where Java requires them.
    QCOMPARE(classSource(header, "shapes", {"CircleTest", ClassKind::Test, {"area"}}),
             header + "\r\n\r\npackage shapes;\r\n\r\n"
                      "import org.junit.jupiter.api.Test;\r\n\r\n"
                      "import static org.junit.jupiter.api.Assertions.*;\r\n\r\n"
                      "class CircleTest {\r\n\r\n"
                      "    @Test\r\n    void area() {\r\n"
                      "        fail(\"Write this test\");\r\n    }\r\n}\r\n");
    // Written with the header New source file writes: its name, this user, the date.
    const QString folder = folders_->makeDirectory("written");
    QString failure;
    const QString path =
        writeNewClass(folder, folders_->home(), {"Greeter", ClassKind::Class, {}}, &failure);
    QCOMPARE(path, folder + "/Greeter.java");
    const QString text = QString::fromUtf8(test::readFile(path));
    // The creation date is that of the run, so the text is checked up to "created: " and again
    // from the end of the header, with the date between them left open.
    QVERIFY(text.startsWith("/*\r\n * Greeter.java\r\n * \r\n * author:  " + getUserName() +
                            "\r\n * created: "));
    QVERIFY(text.endsWith(" */\r\n\r\npublic class Greeter {\r\n\r\n}\r\n"));
    // Equal counts mean that no line feed stands without its carriage return.
    QCOMPARE(text.count("\r\n"), text.count('\n'));
}

// Overloads once; main, constructors, package-private and private methods left out; a test
// named toString would clash with Object's.
void TestNewClass::testOfASourceListsItsPublicMethods() {
    const QString folder = folders_->makeDirectory("calc");
    test::writeFile(folder + "/Calculator.java", calculator);
    QString printed;
    // The method names come from the class file, so the source has to be compiled before
    // proposedTestClass() is asked.
    QVERIFY2(compiles(jdk17, folder, {"Calculator.java"}, &printed), qPrintable(printed));
    QCOMPARE(readPublicMethodNames(folder + "/Calculator.class"),
             QStringList({"add", "twice", "toString"}));
    // Takes the source's path, not the class file's, and puts Test after its base name:
    // Calculator.java gives CalculatorTest.
    const NewClass proposed = proposedTestClass(folder + "/Calculator.java");
    QCOMPARE(proposed.name, QString("CalculatorTest"));
    QCOMPARE(proposed.kind, ClassKind::Test);
    QCOMPARE(proposed.testedMethods, QStringList({"add", "twice", "toString"}));
    // The proposal still holds toString; the change to toStringTest happens when classSource()
    // writes the method. Code that reads testedMethods therefore sees the names as the class has
    // them.
    const QString text = classSource({}, {}, proposed);
    QVERIFY(text.contains("    void add() {"));
    QVERIFY(text.contains("    void toStringTest() {"));
    // A file that is not a class file gives an empty list.
    QCOMPARE(readPublicMethodNames(folder + "/Calculator.java"), QStringList());
}

// Each proposed test fails with the text that says to write it.
void TestNewClass::testTemplateRunsWithJUnit() {
    const QString folder = folders_->makeDirectory("calc-run");
    test::writeFile(folder + "/Calculator.java", calculator);
    QString printed;
    QVERIFY2(compiles(jdk17, folder, {"Calculator.java"}, &printed), qPrintable(printed));
    QString failure;
    // The folder lies directly below the root, so no package line is written, and JUnit can be
    // asked for plain CalculatorTest further down.
    writeNewClass(folder, folders_->home(), proposedTestClass(folder + "/Calculator.java"),
                  &failure);
    QCOMPARE(failure, QString());
    // compiles() does not put this folder on the class path, so this also shows that the skeleton
    // gets by without naming Calculator.
    QVERIFY2(compiles(jdk17, folder, {"CalculatorTest.java"}, &printed), qPrintable(printed));
    // The launcher ends with a failure code when tests fail, as they are meant to here, so the
    // code is not asked for. The tree details print the method names looked for below. The -cp
    // after the jar is an option of the launcher, and "." is the folder that run() starts it in.
    const QString report = run(folder, runtimePath(jdk17),
                               {"-jar", platform::systemJUnitJar(), "--disable-banner",
                                "--details=tree", "-cp", ".", "--select-class=CalculatorTest"});
    QVERIFY2(report.contains("3 tests failed"), qPrintable(report));
    for (const char *test : {"add()", "twice()", "toStringTest()"})
        QVERIFY2(report.contains(test), test);
    QVERIFY(report.contains("AssertionFailedError: Write this test"));
}

// Counter.java is never compiled, so there are no method names to read. The proposal then has an
// empty list, and the source written from it holds one example test, which passes, unlike the
// tests written for known methods.
void TestNewClass::exampleTestWithoutAClassFile() {
    const QString folder = folders_->makeDirectory("fresh");
    test::writeFile(folder + "/Counter.java", "public class Counter {}\n");
    const NewClass proposed = proposedTestClass(folder + "/Counter.java");
    QCOMPARE(proposed.name, QString("CounterTest"));
    QCOMPARE(proposed.testedMethods, QStringList());
    QString failure;
    writeNewClass(folder, folders_->home(), proposed, &failure);
    QString printed;
    QVERIFY2(compiles(jdk17, folder, {"CounterTest.java"}, &printed), qPrintable(printed));
    const QString report = run(folder, runtimePath(jdk17),
                               {"-jar", platform::systemJUnitJar(), "--disable-banner", "-cp", ".",
                                "--select-class=CounterTest"});
    QVERIFY2(report.contains("1 tests successful"), qPrintable(report));
}

// The first folder below the root is not part of the package, and the folders under it are joined
// with dots: week4/shapes/round gives shapes.round, while week4 alone gives an empty package.
void TestNewClass::packageLine_data() {
    QTest::addColumn<QStringList>("tree");
    QTest::addColumn<QString>("directory"); // below the root
    QTest::addColumn<QString>("package");
    QTest::newRow("week4/shapes") << QStringList{"week4/shapes/"} << "week4/shapes"
                                  << "shapes";
    QTest::newRow("two folders deep") << QStringList{"week4/shapes/round/"} << "week4/shapes/round"
                                      << "shapes.round";
    QTest::newRow("the week itself") << QStringList{"week4/"} << "week4"
                                     << "";
    QTest::newRow("the root") << QStringList{} << ""
                              << "";
    // What the sources in the folder declare goes before the folder's own name, which would have
    // given geo.
    QTest::newRow("what its sources declare")
        << QStringList{"week4/geo/Circle.java = package figures.geo;\npublic class Circle {}\n"}
        << "week4/geo"
        << "figures.geo";
    // The same rule with nothing declared: the folder would give shapes, but its source is in the
    // unnamed package, and a new class joins it there.
    QTest::newRow("sources without a package line")
        << QStringList{"week4/shapes/Circle.java = public class Circle {}\n"} << "week4/shapes"
        << "";
    // A hyphen cannot stand in a Java name, so the line is left out; "package my-shapes;" would
    // not compile.
    QTest::newRow("a folder that names no package")
        << QStringList{"week4/my-shapes/"} << "week4/my-shapes"
        << "";
}

void TestNewClass::packageLine() {
    QFETCH(QStringList, tree);
    QFETCH(QString, directory);
    QFETCH(QString, package);
    // A root for each row, because sources decide the answer: two rows use week4/shapes, and the
    // Circle.java of one would turn the other's "shapes" into an empty package.
    const QString root = folders_->makeDirectory("packages-" + QString(QTest::currentDataTag()));
    test::layOut(root, tree);
    const QString folder = directory.isEmpty() ? root : root + u'/' + directory;
    QCOMPARE(newClassPackage(folder, root), package);
}

// An empty problem means that the name is accepted. The other rows fix the exact sentence, since
// it is what the dialog shows.
void TestNewClass::refusedNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("problem");
    QTest::newRow("empty") << ""
                           << "Type the name of the class.";
    QTest::newRow("starts with a digit")
        << "4Shapes"
        << "4Shapes is not a Java name: it starts with a letter and holds only letters, digits "
           "and _.";
    QTest::newRow("a hyphen") << "My-Class"
                              << "My-Class is not a Java name: it starts with a letter and holds "
                                 "only letters, digits and _.";
    QTest::newRow("a blank") << "My Class"
                             << "My Class is not a Java name: it starts with a letter and holds "
                                "only letters, digits and _.";
    QTest::newRow("a file name") << "Greeter.java"
                                 << "Greeter.java is not a Java name: it starts with a letter and "
                                    "holds only letters, digits and _.";
    QTest::newRow("a keyword") << "class"
                               << "class is a word of the Java language and cannot name a class.";
    QTest::newRow("a literal") << "null"
                               << "null is a word of the Java language and cannot name a class.";
    // Java allows record as the name of a variable but not of a type, so a list of the plain
    // keywords alone would let it through.
    QTest::newRow("a name types cannot have")
        << "record"
        << "record is a word of the Java language and cannot name a class.";
    QTest::newRow("in the folder already") << "Shape"
                                           << "Shape.java is in this folder already.";
    // On a file system that ignores case, SHAPE.java and Shape.java are the same file. The message
    // names the file that is there first, then the one that was asked for.
    QTest::newRow("differs only in case")
        << "SHAPE"
        << "Shape.java is in this folder, a name that differs from SHAPE.java only in case.";
    // figures.java is a folder here: whatever has the name takes it, not just a source.
    QTest::newRow("a folder of that name, in other capitals")
        << "Figures"
        << "figures.java is in this folder, a name that differs from Figures.java only in case.";
    QTest::newRow("a good name") << "Circle"
                                 << "";
    // Java takes Unicode letters in names, so "letter" in the messages above is wider than A to Z.
    QTest::newRow("letters beyond ASCII") << "Übung"
                                          << "";
}

void TestNewClass::refusedNames() {
    QFETCH(QString, name);
    QFETCH(QString, problem);
    const QString folder = folders_->makeDirectory("names");
    // The slash at the end makes figures.java a folder, while Shape.java is a file.
    test::layOut(folder, {"Shape.java", "figures.java/"});
    QCOMPARE(classNameProblem(name, folder), problem);
}

// 15 and 16 are the two sides of the limit: records became a standard part of Java with 16. 0 is
// refused as well.
void TestNewClass::recordsFrom16On() {
    QVERIFY(!recordsAllowed(0));
    QVERIFY(!recordsAllowed(15));
    QVERIFY(recordsAllowed(16));
    QVERIFY(recordsAllowed(25));
}

// Follows createNewClass() through a run that succeeds: the source is written, the callback gets
// its bare file name, and the editor is started with the full path. The prompter must not have
// been asked anything.
void TestNewClass::createSelectsAndOpensTheNewSource() {
    const QString folder = folders_->makeDirectory("create");
    test::FakeProgram editor(folders_->home() + "/bin/editor");
    ScriptedPrompter prompter;
    QStringList shown;
    createNewClass(folder, folders_->home(), editor.path(),
                   {"Greeter", ClassKind::ClassWithMain, {}}, prompter, [&](const QString &name) {
                       // A failed QVERIFY leaves just this lambda, so the name is not appended and
                       // the comparison after the call fails too.
                       QVERIFY(QFileInfo::exists(folder + u'/' + name)); // written before
                       shown.append(name);
                   });
    QCOMPARE(shown, QStringList{"Greeter.java"});
    QCOMPARE(prompter.asked.size(), 0);
    // The editor is a process of its own and may record its arguments after createNewClass() has
    // returned, so the comparison is retried for a while.
    QTRY_COMPARE(editor.call(), QStringList{folder + "/Greeter.java"});
}

void TestNewClass::failedWriteShowsTheFileErrorBox() {
    // This folder is never created, which is what makes the write fail.
    const QString missing = folders_->home() + "/gone";
    ScriptedPrompter prompter;
    bool shown = false;
    createNewClass(missing, folders_->home(), "/bin/true", {"Greeter", ClassKind::Class, {}},
                   prompter, [&](const QString &) { shown = true; });
    // The callback belongs to a source that was written. After a failure it is not called, and the
    // user sees one box.
    QVERIFY(!shown);
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(prompter.asked[0].caption, QString("File Error"));
    QVERIFY(prompter.asked[0].text.contains("Possible reasons include:"));
}

// Runs with a QCoreApplication, so no display is needed: the scripted prompter takes the place of
// the message boxes.
QTEST_GUILESS_MAIN(TestNewClass)
#include "test_new_class.moc"
