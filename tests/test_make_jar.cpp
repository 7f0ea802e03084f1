// Make jar file: a jar that runs alone with java -jar, its libraries merged in by the rules of
// a merge, its sources when asked for, tests and JUnit left out, and every refusal.
#include "build_settings.h"
#include "compile/jar_command.h"
#include "compile/jar_contents.h"
#include "jdk/jdk_tools.h"
#include "platform/conventions.h"
#include "support/file_tree.h"
#include "support/scripted_prompter.h"
#include "support/user_folders_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using namespace tamso;
using test::Asked;
using test::ScriptedPrompter;

namespace {

// The tests call the real compiler, jar tool and Java runtime of this JDK; initTestCase() stops
// the run early if it isn't installed.
const QString jdk = QStringLiteral("/usr/lib/jvm/java-17-openjdk-amd64");

// Takes the place of the output window and keeps what a job reports. Each new text replaces the
// one before, so text holds the window's full contents at any time, and of the diagnostics only
// the failure flag is kept. Showing and raising do nothing, which lets the tests run without a
// display.
class RecordingOutput final : public CompilerOutput {
public:
    QString text;
    bool failed = false;
    std::function<void()> stop;
    void setOutputText(const QString &t) override { text = t; }
    QString outputText() const override { return text; }
    void showOutput() override {}
    void raiseOutput() override {}
    void setDiagnostics(const QList<Diagnostic> &, bool f) override { failed = f; }
    void setStopper(const std::function<void()> &s) override { stop = s; }
};

// Runs a program to its end and returns what it printed, with errors and normal output merged in
// one text. The caller gets the exit code only if it passes status; a crash is reported as -1,
// since there is no valid exit code then.
QString run(const QString &folder, const QString &program, const QStringList &arguments,
            int *status = nullptr) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.waitForFinished(120000);
    if (status)
        *status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAll());
}

// A failed check here marks the test as failed but returns only from this helper, so the caller's
// next lines still run.
void compile(const QString &folder, const QStringList &arguments) {
    int status = -1;
    const QString printed = run(folder, javacPath(jdk), arguments, &status);
    QVERIFY2(status == 0, qPrintable(printed));
}

// The jar tool's list of entries, one a line.
QStringList entries(const QString &jar) {
    // The output ends in a newline, which would give an empty last entry if empty parts were kept.
    // Folders appear with a slash at the end.
    return run(QDir::currentPath(), jdk + "/bin/jar", {"--list", "--file", jar})
        .split('\n', Qt::SkipEmptyParts);
}

// One entry of `jar`, unpacked into a folder of its own.
QByteArray entry(const QString &jar, const QString &name) {
    // The folder is removed when the function returns, so the bytes are read before that. A new
    // folder for each call also keeps an earlier entry of the same name from being read by
    // mistake.
    QTemporaryDir out;
    run(out.path(), jdk + "/bin/jar", {"--extract", "--file", jar, name});
    return test::readFile(out.filePath(name));
}

// What `java -jar` prints for a copy of `jar` alone in an empty folder.
QString runAlone(const QString &jar) {
    // Moving the jar away from the course is the point: with lib/ out of reach, a class that was
    // not merged in would be missing when the program runs.
    QTemporaryDir empty;
    const QString copy = empty.filePath(QFileInfo(jar).fileName());
    if (!QFile::copy(jar, copy))
        return "not copied";
    return run(empty.path(), runtimePath(jdk), {"-jar", QFileInfo(jar).fileName()}).trimmed();
}

// The checksum that zip entries carry, worked out bit by bit without a table. The register starts
// with all bits set and is inverted at the end, so empty input gives 0.
quint32 crc32(const QByteArray &bytes) {
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        // The cast keeps a byte above 127 from being extended with ones into the upper bits where
        // char is signed.
        crc ^= quint8(byte);
        // Subtracting the lowest bit from 0 gives a mask: all ones if the bit is set, otherwise
        // zero. The polynomial is therefore mixed in only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
    }
    return ~crc;
}

// A zip whose entries (name, bytes) are stored as they are: names no jar tool would write.
QByteArray storedZip(const QList<std::pair<QByteArray, QByteArray>> &files) {
    // The zip is built in two strands, the entries with their bytes in zip and the table of
    // contents in directory, which is appended once all the entries are in place. Names go in
    // unchecked.
    QByteArray zip, directory;
    // Numbers in a zip have their low byte first: 0x1234 becomes 0x34, 0x12. The longer form below
    // writes its low half first for the same reason.
    auto u16 = [](QByteArray &to, quint16 v) { to.append(char(v & 0xFF)).append(char(v >> 8)); };
    auto u32 = [&](QByteArray &to, quint32 v) {
        u16(to, quint16(v & 0xFFFF));
        u16(to, quint16(v >> 16));
    };
    for (const auto &[name, bytes] : files) {
        // Taken before anything of this entry is written, so it points at the entry's header.
        // After ok.txt with its 2 bytes the next offset is 30 + 6 + 2 = 38.
        const quint32 offset = quint32(zip.size()), crc = crc32(bytes);
        u32(zip, 0x04034b50);
        // The version needed to read the entry, then flags, method, time and date. Method 0 means
        // stored, which is why the two sizes that follow are the same.
        for (int v : {20, 0, 0, 0, 0})
            u16(zip, quint16(v));
        u32(zip, crc);
        u32(zip, quint32(bytes.size()));
        u32(zip, quint32(bytes.size()));
        u16(zip, quint16(name.size()));
        u16(zip, 0);
        zip += name + bytes;
        u32(directory, 0x02014b50);
        for (int v : {20, 20, 0, 0, 0, 0})
            u16(directory, quint16(v));
        u32(directory, crc);
        u32(directory, quint32(bytes.size()));
        u32(directory, quint32(bytes.size()));
        u16(directory, quint16(name.size()));
        // No extra field, no comment, first disk and no internal attributes. Every field must be
        // written even when zero, since a reader finds the name by counting bytes.
        for (int v : {0, 0, 0, 0})
            u16(directory, quint16(v));
        u32(directory, 0);
        u32(directory, offset);
        directory += name;
    }
    // The closing record has to name where the table of contents starts, so the position is noted
    // before the table is appended.
    const quint32 at = quint32(zip.size());
    zip += directory;
    u32(zip, 0x06054b50);
    // Two disk numbers and then the number of entries twice, once for this disk and once in total;
    // the archive has only one disk, so they agree.
    for (int v : {0, 0, int(files.size()), int(files.size())})
        u16(zip, quint16(v));
    u32(zip, quint32(directory.size()));
    u32(zip, at);
    u16(zip, 0);
    return zip;
}

} // namespace

// One JarJob and one set of user folders serve the whole run, while init() prepares a small course
// with a library for each test. Most tests go through make(), which answers the save dialog, waits
// for the job and returns the output text; the resulting jar is then judged by listing, unpacking
// or running it with the JDK's own tools. The tests for refusals and cancelling call makeJar()
// directly, because there the dialog itself is what counts.
class TestMakeJar : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void runsAloneWithALibraryMerged();
    void packagedClassWithSourcesLeavesTestsAndJUnitOut();
    void librariesMergeByTheirRules();
    void entryLeadingOutIsRefused_data();
    void entryLeadingOutIsRefused();
    void staleSourceGivesANoteAndTheJarIsMade();
    void refusedBeforeAsking_data();
    void refusedBeforeAsking();
    void cancelledSaveMakesNothing();
    void longMainClassIsContinuedInTheManifest();

private:
    // Makes the jar of `classFile`, saved at `target`, sources included or not; the text of
    // the output window once it has finished.
    QString make(const QString &classFile, const QString &target, bool sources = false,
                 const QString &setting = {});

    std::unique_ptr<test::UserFoldersFixture> folders_;
    QString root_;
    RecordingOutput output_;
    std::unique_ptr<JarJob> job_;
    QList<Asked> asked_;
};

// A failure here skips all the tests, so a missing JDK or JUnit jar is reported once and by name.
void TestMakeJar::initTestCase() {
    QVERIFY2(QFileInfo(javacPath(jdk)).isFile(), "OpenJDK 17 below /usr/lib/jvm");
    QVERIFY2(QFileInfo(platform::systemJUnitJar()).isFile(), "Debian's junit5 package");
    folders_ = std::make_unique<test::UserFoldersFixture>();
    // The job keeps writing to output_, so that object must stay in place; init() only assigns it
    // a new value.
    job_ = std::make_unique<JarJob>(output_);
}

// A course with a library in lib/ and a week using it.
void TestMakeJar::init() {
    // Named after the test function, so tests don't see each other's files. The rows of one
    // function share the folder, and what they need is written again.
    root_ = folders_->makeDirectory(QStringLiteral("course-%1").arg(QTest::currentTestFunction()));
    const QString libSource = folders_->makeDirectory(
        QStringLiteral("libsrc-%1/course").arg(QTest::currentTestFunction()));
    test::writeFile(libSource + "/Tag.java", "package course;\npublic class Tag { public static "
                                             "String tag() { return \"tag-from-lib\"; } }\n");
    compile(libSource + "/..", {"course/Tag.java"});
    QDir().mkpath(root_ + "/lib");
    // Run from the folder above the package, so that the entry is called course/Tag.class and
    // matches the class's package.
    run(libSource + "/..", jdk + "/bin/jar",
        {"--create", "--file", root_ + "/lib/tag.jar", "course/Tag.class"});
    // The exit status of the jar tool was not asked for, so the file itself shows whether it
    // worked.
    QVERIFY(QFileInfo::exists(root_ + "/lib/tag.jar"));
    test::writeFile(root_ + "/week1/Main.java",
                    "public class Main {\n    public static void main(String[] a) { "
                    "System.out.println(\"main \" + course.Tag.tag()); }\n}\n");
    compile(root_ + "/week1", {"-cp", root_ + "/lib/tag.jar", "Main.java"});
    // Clears the text and the failure flag of the test before, which would otherwise pass for
    // results of this one.
    output_ = RecordingOutput();
}

// Returns "(not started)" when no job came of the call and "(not finished)" after two minutes, so
// that comparisons with the expected text fail with a readable reason.
QString TestMakeJar::make(const QString &classFile, const QString &target, bool sources,
                          const QString &setting) {
    ScriptedPrompter prompter;
    // Answers the save dialog: sets the check box through the pointer the dialog supplies, if
    // there is one, and gives the target as the chosen file.
    prompter.script.append([target, sources](Asked &asked) {
        if (asked.save.checked)
            *asked.save.checked = sources;
        return QVariant(target);
    });
    // Listens before the job starts, so that an end reached within makeJar() itself is counted as
    // well; waiting for it afterwards would then run into the time limit.
    QSignalSpy finished(job_.get(), &JarJob::finished);
    makeJar(*job_, {1, classFile, jdk, {root_, setting, platform::systemJUnitJar()}}, prompter);
    // The prompter ends with this function, so its record is copied for tests that look at the
    // questions.
    asked_ = prompter.asked;
    if (!job_->isRunning() && finished.isEmpty())
        return QStringLiteral("(not started)");
    if (finished.isEmpty() && !finished.wait(120000))
        return QStringLiteral("(not finished)");
    return output_.text;
}

void TestMakeJar::runsAloneWithALibraryMerged() {
    const QString jar = root_ + "/Main.jar";
    const QString text = make(root_ + "/week1/Main.class", jar);
    QCOMPARE(asked_.size(), 1);
    QCOMPARE(asked_[0].save.title, QString("Make jar file"));
    QCOMPARE(asked_[0].save.proposedName, QString("Main.jar"));
    QCOMPARE(asked_[0].save.directory, root_);
    QCOMPARE(asked_[0].save.defaultSuffix, QString("jar"));
    QCOMPARE(asked_[0].save.checkBox, QString("Include sources"));
    // Rounds up to whole KB: 1024 bytes give 1 and 1025 give 2.
    const qint64 kb = (QFileInfo(jar).size() + 1023) / 1024;
    // The two classes are Main from the course and Tag from the library; merged classes are
    // counted too.
    QCOMPARE(text, QString("Making Main.jar...\r\nMade Main.jar: 2 classes, %1 KB. Run it with "
                           "java -jar Main.jar")
                       .arg(kb));
    QVERIFY(!output_.failed);
    QCOMPARE(runAlone(jar), QString("main tag-from-lib"));
    const QByteArray manifest = entry(jar, "META-INF/MANIFEST.MF");
    QVERIFY2(manifest.contains("Main-Class: Main\r\n"), manifest.constData());
    QVERIFY2(manifest.contains("Created-By: Tamso " + versionText().toUtf8() + "\r\n"),
             manifest.constData());
    QVERIFY(!manifest.contains("Multi-Release"));
    const QStringList names = entries(jar);
    QVERIFY(names.contains("course/Tag.class"));
    QVERIFY(!names.contains("Main.java"));
    // The jar replaces an older one whole.
    QVERIFY(make(root_ + "/week1/Main.class", jar).endsWith("Run it with java -jar Main.jar"));
    QCOMPARE(runAlone(jar), QString("main tag-from-lib"));
}

void TestMakeJar::packagedClassWithSourcesLeavesTestsAndJUnitOut() {
    const QString week = root_ + "/week2";
    test::writeFile(week + "/shapes/Circle.java",
                    "package shapes;\npublic class Circle {\n    public static void main(String[] "
                    "a) { System.out.println(\"circle \" + new round.Disc().r()); }\n}\n");
    test::writeFile(week + "/round/Disc.java",
                    "package round;\npublic class Disc { public int r() { return 3; } }\n");
    // Both classes of this source must stay out, the inner one too, although its own code names no
    // test.
    test::writeFile(week + "/shapes/CircleTest.java",
                    "package shapes;\nimport org.junit.jupiter.api.Test;\nclass CircleTest {\n"
                    "    @Test void area() {}\n    class Inner {}\n}\n");
    // Neither a class in a hidden folder nor a loose text file belongs in the jar; the exact list
    // of entries below would show them.
    test::layOut(week, {".hidden/Secret.class = x", "notes.txt = notes"});
    compile(week, {"-cp", platform::systemJUnitJar(), "shapes/Circle.java", "round/Disc.java",
                   "shapes/CircleTest.java"});
    // Makes sure the inner test class was really compiled; if it had never existed, its absence
    // from the jar would prove nothing.
    QVERIFY(QFileInfo::exists(week + "/shapes/CircleTest$Inner.class"));
    const QString jar = root_ + "/Circle.jar";
    const QString text = make(week + "/shapes/Circle.class", jar, true);
    QVERIFY2(text.endsWith("Made Circle.jar: 3 classes, " +
                           QString::number((QFileInfo(jar).size() + 1023) / 1024) +
                           " KB. Run it with java -jar Circle.jar"),
             qPrintable(text));
    QCOMPARE(runAlone(jar), QString("circle 3"));
    QStringList names = entries(jar);
    // The tool may list folders as entries of their own; they are dropped so that only files are
    // compared.
    names.removeIf([](const QString &name) { return name.endsWith(u'/'); });
    names.sort();
    // Tag comes without a source even though sources were asked for, because its library jar holds
    // only the class.
    QCOMPARE(names, QStringList({"META-INF/MANIFEST.MF", "course/Tag.class", "round/Disc.class",
                                 "round/Disc.java", "shapes/Circle.class", "shapes/Circle.java"}));
    QVERIFY(entry(jar, "META-INF/MANIFEST.MF").contains("Main-Class: shapes.Circle\r\n"));
}

// Signatures, manifests and module descriptors stay out; services are joined; Multi-Release
// is kept; the first of two same names stays, with a note.
void TestMakeJar::librariesMergeByTheirRules() {
    const QString parts = folders_->makeDirectory("merge-parts");
    // The two jars clash on purpose in dup.txt and x.Service. The service file of a has no newline
    // at its end, so joining must add one, or the two names would run together as "onetwo".
    test::layOut(parts, {"a/dup.txt = from a", "a/META-INF/services/x.Service = one",
                         "a/META-INF/A.SF = signature", "a/META-INF/A.RSA = key",
                         "modsrc/module-info.java = module a {}\n", "b/dup.txt = from b",
                         "b/META-INF/services/x.Service = two\n", "b/only-b.txt = b",
                         "a.mf = Manifest-Version: 1.0\nMulti-Release: true\n"});
    compile(parts, {"-d", parts + "/a", "modsrc/module-info.java"});
    for (const char *name : {"a", "b"}) {
        QStringList arguments{"--create", "--file", QStringLiteral("%1/%2.jar").arg(root_, name)};
        // Only a.jar gets a manifest of its own, so Multi-Release in the result can only have come
        // from there.
        if (QString(name) == "a")
            arguments << "--manifest" << parts + "/a.mf";
        int status = -1;
        const QString printed =
            run(parts, jdk + "/bin/jar", arguments + QStringList{"-C", parts + u'/' + name, "."},
                &status);
        QVERIFY2(status == 0, qPrintable(printed));
    }
    const QString jar = root_ + "/Main.jar";
    // The order of the setting decides which file is first: with a.jar in front, its dup.txt stays
    // and b.jar is named in the note.
    const QString text = make(root_ + "/week1/Main.class", jar, false, "a.jar:b.jar");
    QVERIFY2(text.contains("\r\nNote: dup.txt of b.jar is in the jar already; the first one "
                           "stays.\r\n"),
             qPrintable(text));
    QVERIFY2(text.endsWith("Run it with java -jar Main.jar"), qPrintable(text));
    QCOMPARE(entry(jar, "dup.txt"), QByteArray("from a"));
    QCOMPARE(entry(jar, "only-b.txt"), QByteArray("b"));
    QCOMPARE(entry(jar, "META-INF/services/x.Service"), QByteArray("one\ntwo\n"));
    const QStringList names = entries(jar);
    QVERIFY(!names.contains("META-INF/A.SF"));
    QVERIFY(!names.contains("META-INF/A.RSA"));
    QVERIFY(!names.contains("module-info.class"));
    QVERIFY(entry(jar, "META-INF/MANIFEST.MF").contains("Multi-Release: true\r\n"));
    QCOMPARE(runAlone(jar), QString("main tag-from-lib"));
}

void TestMakeJar::entryLeadingOutIsRefused_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("up") << QByteArray("../escaped.txt");
    // Goes down one folder and up two, so it ends outside even though it doesn't begin with dots.
    QTest::newRow("up inside") << QByteArray("x/../../escaped.txt");
    QTest::newRow("absolute") << QByteArray("/tmp/escaped.txt");
    // Two dots lead upwards only as a whole part of the path; within a longer name they are
    // ordinary characters and must be accepted.
    QVERIFY(safeEntryName("a/b..c/d"));
    QVERIFY(safeEntryName("..a"));
}

void TestMakeJar::entryLeadingOutIsRefused() {
    QFETCH(QByteArray, name);
    // The jar lies in lib/, so it is merged without being named in a setting. The good entry in
    // front shows that one bad name is enough to refuse the whole jar.
    test::writeFile(root_ + "/lib/bad.jar", storedZip({{"ok.txt", "ok"}, {name, "escaped"}}));
    const QString jar = root_ + "/Main.jar";
    const QString text = make(root_ + "/week1/Main.class", jar);
    QVERIFY2(text.endsWith(root_ + "/lib/bad.jar holds an entry named " + QString(name) +
                           ", which would be unpacked outside its folder; Tamso does not merge "
                           "this jar."),
             qPrintable(text));
    QVERIFY(output_.failed);
    // The refusal must leave no partly made jar, and none of the places the names point to may
    // have received a file.
    QVERIFY(!QFileInfo::exists(jar));
    QVERIFY(!QFileInfo::exists(root_ + "/escaped.txt"));
    QVERIFY(!QFileInfo::exists("/tmp/escaped.txt"));
}

void TestMakeJar::staleSourceGivesANoteAndTheJarIsMade() {
    QFile source(root_ + "/week1/Main.java");
    // The file must be open for its time to be set, and opening it for reading and writing keeps
    // its contents.
    QVERIFY(source.open(QIODevice::ReadWrite));
    // A minute ahead is clearly later than the class file just compiled, even where file times are
    // coarse.
    source.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    source.close();
    const QString text = make(root_ + "/week1/Main.class", root_ + "/Main.jar");
    QVERIFY2(text.startsWith("Making Main.jar...\r\nNote: Main.java was changed after it was "
                             "compiled; the jar holds the old class. Compile it first.\r\n"),
             qPrintable(text));
    QVERIFY(text.endsWith("java -jar Main.jar"));
    QCOMPARE(runAlone(root_ + "/Main.jar"), QString("main tag-from-lib"));
}

void TestMakeJar::refusedBeforeAsking_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("classFile"); // below the root
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing selected") << 0 << ""
                                      << "No file selected"
                                      << "You must first select a file.";
    QTest::newRow("no main method") << 1 << "week1/Plain.class"
                                    << "No main method"
                                    << "Plain.class has no main method that Java can start, so a "
                                       "jar of it would not run.\r\n\r\nSelect a class that the "
                                       "Compiled classes list marks as runnable.";
    QTest::newRow("not a class file") << 1 << "week1/Junk.class"
                                      << "Not a class file"
                                      << "Junk.class is not a Java class file, or it is "
                                         "damaged.\r\n\r\nCompile its source file again.";
}

void TestMakeJar::refusedBeforeAsking() {
    QFETCH(int, selected);
    QFETCH(QString, classFile);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    test::writeFile(root_ + "/week1/Plain.java", "public class Plain {}\n");
    compile(root_ + "/week1", {"Plain.java"});
    test::writeFile(root_ + "/week1/Junk.class", "junk");
    ScriptedPrompter prompter;
    // The braces hold the number of selected files, the class file, the JDK and the places to
    // search, here without a library setting or a JUnit jar.
    makeJar(*job_, {selected, root_ + u'/' + classFile, jdk, {root_, {}, {}}}, prompter);
    // Exactly one question, the error box, means that the save dialog was never reached.
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(prompter.asked[0].what, QString("message"));
    QCOMPARE(prompter.asked[0].kind, BoxKind::Error);
    QCOMPARE(prompter.asked[0].caption, caption);
    QCOMPARE(prompter.asked[0].text, text);
    QVERIFY(!job_->isRunning());
}

void TestMakeJar::cancelledSaveMakesNothing() {
    ScriptedPrompter prompter;
    prompter.cancel();
    makeJar(*job_, {1, root_ + "/week1/Main.class", jdk, {root_, {}, {}}}, prompter);
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(prompter.asked[0].what, QString("save"));
    QVERIFY(!job_->isRunning());
    // Even the line that announces the jar must be missing, since the job has not begun.
    QCOMPARE(output_.text, QString());
    QVERIFY(!QFileInfo::exists(root_ + "/Main.jar"));
}

void TestMakeJar::longMainClassIsContinuedInTheManifest() {
    const QString name = "a.very.deep.package.name.that.goes.on.and.on.Main";
    const QByteArray text = manifestText(name, false);
    for (const QByteArray &line : text.split('\n'))
        QVERIFY(line.size() <= 73); // 72 and the CR
    QByteArray joined = text;
    // A manifest continues a long line after a line break and one space; removing these gives back
    // the whole header lines to compare.
    joined.replace("\r\n ", "");
    QVERIFY(joined.contains("Main-Class: " + name.toUtf8() + "\r\n"));
}

// No window is made here, so an application without a display is enough; its event loop is still
// needed for the job's signals.
QTEST_GUILESS_MAIN(TestMakeJar)
#include "test_make_jar.moc"
