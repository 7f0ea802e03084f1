// javac's output read as diagnostics: captured outputs of real compiler runs, edge cases, and
// which files they may link to.
#include "jdk/diagnostics.h"
#include "jdk/source_link.h"
#include "support/file_tree.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace tamso;

namespace {

// One diagnostic as a sentence, so a mismatch shows every field at once.
QString describe(const Diagnostic &d) {
    // The kind's number indexes this array, so the words must stand in the order of
    // DiagnosticKind. A kind added to the enum needs its word here at the same place, or the index
    // reads the wrong word or runs past the end.
    static const char *const kinds[] = {"error", "warning", "other"};
    return QStringLiteral("%1 %2:%3:%4 at line %5, link %6")
        .arg(QLatin1String(kinds[int(d.kind)]), d.file)
        .arg(d.line)
        .arg(d.column)
        .arg(d.textLine)
        .arg(d.linkLength);
}

// Turns the whole result into a list of sentences in parse order. Comparing two such lists checks
// number, order and fields in one QCOMPARE, which then names the first index that differs. An
// empty result gives an empty list.
QStringList describe(const QList<Diagnostic> &list) {
    QStringList out;
    for (const Diagnostic &d : list)
        out << describe(d);
    return out;
}

// Reads a stored compiler output by its name below data/javac. A name that is not found gives a
// path that cannot be opened, and qFatal then ends the whole program instead of letting a row
// compare against empty text.
QString capture(const QString &name) {
    QFile file(QFINDTESTDATA("data/javac/" + name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing capture %s", qPrintable(name));
    // The file is opened without the Text flag, so line ends arrive as stored. Decoding as UTF-8
    // is what makes the Japanese and Chinese captures readable, and link lengths are then counted
    // in QString characters, not bytes.
    return QString::fromUtf8(file.readAll());
}

// Bad.java and Dep.java compiled together with -Xlint:all: three errors, five warnings, in every
// language the same places.
QStringList badAndDep(const QString &dir) {
    // Output lines count from 0 and source lines and columns from 1. The link covers the name, the
    // colon and the line number as printed: "Bad.java:3" is 8 + 1 + 1 = 10 characters.
    return {
        "error " + dir + "/Bad.java:3:17 at line 0, link 10",
        "error " + dir + "/Bad.java:4:9 at line 3, link 10",
        "error " + dir + "/Bad.java:5:20 at line 8, link 10",
        "warning " + dir + "/Bad.java:7:21 at line 11, link 10",
        "warning " + dir + "/Dep.java:3:5 at line 14, link 10",
        "warning " + dir + "/Dep.java:3:20 at line 20, link 10",
        "warning " + dir + "/Dep.java:4:23 at line 26, link 10",
        "warning " + dir + "/Dep.java:4:30 at line 31, link 10",
    };
}

// The same four places in Dep.java that badAndDep() ends with, for captures that begin with them.
// The output lines are therefore 14 lower: 14, 20, 26 and 31 become 0, 6, 12 and 17.
QStringList lintWarnings(const QString &dir) {
    return {
        "warning " + dir + "/Dep.java:3:5 at line 0, link 10",
        "warning " + dir + "/Dep.java:3:20 at line 6, link 10",
        "warning " + dir + "/Dep.java:4:23 at line 12, link 10",
        "warning " + dir + "/Dep.java:4:30 at line 17, link 10",
    };
}

// The project root of the captures, holding the sources they name: only a source that is there
// can be a link.
const QString &root() {
    // Both statics are made on the first call and shared by the data functions and the tests, so
    // expected and parsed paths name the same directory. It has to outlive a single test function,
    // since the rows are built before the tests run.
    static const QTemporaryDir dir;
    static const QString path = [] {
        // The parser reports real paths. If the temporary directory is itself reached through a
        // link, expected texts built from its plain path would not match, so the canonical one is
        // used throughout.
        const QString canonical = QFileInfo(dir.path()).canonicalFilePath();
        // The last entry is a directory whose name holds ".java:", with a source in it. The row in
        // shapes_data() about a later ".java:" needs it to get a link.
        test::layOut(canonical, {"Bad.java", "Dep.java", "Tab.java", "Args.java", "Fake.java",
                                 "Plain.java", "A.java", "x.java:y/A.java"});
        return canonical;
    }();
    return path;
}

} // namespace

// Two halves. capturedOutputs and shapes fix how text becomes kind, place and link length, and
// share the sources below root(). fileNames and linkTargetSwappedLater fix which files on disk a
// name may lead to, and lay out a fresh directory for each run. Qt runs a test once for each row
// that the function of the same name with _data adds.
class TestDiagnostics : public QObject {
    Q_OBJECT
private slots:
    void capturedOutputs_data();
    void capturedOutputs();
    void shapes_data();
    void shapes();
    void fileNames_data();
    void fileNames();
    void linkTargetSwappedLater();
};

void TestDiagnostics::capturedOutputs_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("expected");
    // The link length follows the printed text while the file is the cleaned path: "./Bad.java:3"
    // has 12 characters, although the "./" is gone from the reported file.
    QTest::newRow("errors and a warning, root compiled as ./Bad.java")
        << "errors.txt"
        << QStringList{
               "error " + root() + "/Bad.java:3:17 at line 0, link 12",
               "error " + root() + "/Bad.java:4:9 at line 3, link 12",
               "error " + root() + "/Bad.java:5:20 at line 8, link 12",
               "warning " + root() + "/Bad.java:7:21 at line 11, link 12",
           };
    QTest::newRow("-Xlint warnings with detail lines")
        << "lint-warnings.txt" << lintWarnings(root());
    QTest::newRow("-Werror: its error line names no file")
        << "werror.txt" << lintWarnings(root()) + QStringList{"error :0:0 at line 20, link 0"};
    QTest::newRow("notes only") << "notes.txt" << QStringList{};
    QTest::newRow("file not found, usage lines")
        << "file-not-found.txt" << QStringList{"error :0:0 at line 0, link 0"};
    QTest::newRow("a class name instead of a file")
        << "class-name.txt" << QStringList{"error :0:0 at line 0, link 0"};
    QTest::newRow("an absolute name with a blank, outside the root: counted, no link")
        << "blank-in-name.txt" << QStringList{"error :2:13 at line 0, link 40"};
    // The column is the caret's position in its line counted in characters, so a tab is one column
    // and is not widened to a tab stop.
    QTest::newRow("tabs before the error count one each")
        << "tab.txt" << QStringList{"error " + root() + "/Tab.java:3:11 at line 0, link 10"};
    QTest::newRow("required and found lines after the caret")
        << "method-arguments.txt"
        << QStringList{"error " + root() + "/Args.java:3:16 at line 0, link 11"};
    // The quoted source line belongs to the diagnostic above it. Reading it as a header would give
    // a second entry and would also lose the caret, and with it column 37, for the first.
    QTest::newRow("a source line shaped like a diagnostic")
        << "header-in-source.txt"
        << QStringList{"error " + root() + "/Fake.java:3:37 at line 0, link 11"};
    // A kind word that is neither an error's nor a warning's gives "other", with place and link as
    // usual. Two notes on the same place stay two entries, since nothing merges duplicates.
    QTest::newRow("an annotation processor's notes are other diagnostics")
        << "processor-notes.txt"
        << QStringList{
               "other " + root() + "/Plain.java:1:8 at line 0, link 12",
               "other " + root() + "/Plain.java:1:8 at line 3, link 12",
           };
    QTest::newRow("Japanese, JDK 17: no blank after the warning word")
        << "ja-17.txt" << badAndDep(root());
    QTest::newRow("Japanese, JDK 25") << "ja-25.txt" << badAndDep(root());
    QTest::newRow("Simplified Chinese, JDK 17") << "zh-17.txt" << badAndDep(root());
    QTest::newRow("Simplified Chinese, JDK 25") << "zh-25.txt" << badAndDep(root());
    QTest::newRow("German, JDK 25") << "de-25.txt" << badAndDep(root());
}

// Each capture as javac wrote it, and with the CR LF line ends that the process runner gives.
void TestDiagnostics::capturedOutputs() {
    QFETCH(QString, file);
    QFETCH(QStringList, expected);
    const QString output = capture(file);
    QCOMPARE(describe(parseDiagnostics(output, root())), expected);
    QString crlf = output;
    // The expected list stays the same for both line ends. A carriage return must therefore not
    // add a line, shift a column or stop a line from being taken as a caret line.
    crlf.replace(u'\n', QStringLiteral("\r\n"));
    QCOMPARE(describe(parseDiagnostics(crlf, root())), expected);
}

void TestDiagnostics::shapes_data() {
    QTest::addColumn<QString>("output");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("empty") << "" << QStringList{};
    // Column 0 means that no caret was found. The header alone is enough for a diagnostic, so text
    // that ends early still gives a link: "A.java:3" is 8 characters.
    QTest::newRow("last line without a break, no source shown")
        << "A.java:3: error: cut"
        << QStringList{"error " + root() + "/A.java:3:0 at line 0, link 8"};
    QTest::newRow("source line but no caret yet")
        << "A.java:3: error: cut\n  int x;\n"
        << QStringList{"error " + root() + "/A.java:3:0 at line 0, link 8"};
    // Four blanks stand before the caret, so its index is 4 and the column 5. The missing line
    // break at the end must not hide it.
    QTest::newRow("caret line without a break at the end")
        << "A.java:3: error: x\n  int x;\n    ^"
        << QStringList{"error " + root() + "/A.java:3:5 at line 0, link 8"};
    QTest::newRow("caret in the first column")
        << "A.java:1: error: x\nint x;\n^\n"
        << QStringList{"error " + root() + "/A.java:1:1 at line 0, link 8"};
    // Blanks and the caret alone make a caret line. With other text behind it the line is ignored
    // and the column stays 0, not 3.
    QTest::newRow("a caret line with more than the caret is not one")
        << "A.java:3: error: x\n  int x;\n  ^ here\n"
        << QStringList{"error " + root() + "/A.java:3:0 at line 0, link 8"};
    // The second header starts its own diagnostic and is not swallowed as the source line of the
    // first. The first keeps column 0, and the caret behind two blanks gives the second column 3.
    QTest::newRow("a header right after a header")
        << "A.java:3: error: x\nA.java:4: warning: y\n  int x;\n  ^\n"
        << QStringList{"error " + root() + "/A.java:3:0 at line 0, link 8",
                       "warning " + root() + "/A.java:4:3 at line 1, link 8"};
    QTest::newRow("an unknown kind word")
        << "A.java:3: erreur: x\n"
        << QStringList{"other " + root() + "/A.java:3:0 at line 0, link 8"};
    QTest::newRow("a kind word must end in a colon") << "A.java:3: error x\n" << QStringList{};
    QTest::newRow("a message without a kind word") << "A.java:3: x y: z\n" << QStringList{};
    // The word before the colon has a limited length, which keeps long text from passing as an
    // unknown kind. The row shows that 40 letters are too many, while "erreur" above is accepted.
    QTest::newRow("a word too long to be a kind") << "A.java:3: " + QString(40, u'w') + ": x\n"
                                                  << QStringList{};
    QTest::newRow("no blank after the line number") << "A.java:3:error: x\n" << QStringList{};
    QTest::newRow("no line number") << "A.java: error: x\n" << QStringList{};
    // Zero stands for "no line" in a result, as in the errors that name no file, so it is not
    // accepted as a line number in a header.
    QTest::newRow("line number zero") << "A.java:0: error: x\n" << QStringList{};
    // Ten digits are refused whatever their value. Nine digits, at most 999999999, fit a 32-bit
    // int, so the limit on length rules out overflow. The next row holds the longest number
    // accepted.
    QTest::newRow("line number past nine digits") << "A.java:1234567890: error: x\n"
                                                  << QStringList{};
    QTest::newRow("nine-digit line number")
        << "A.java:123456789: error: x\n"
        << QStringList{"error " + root() + "/A.java:123456789:0 at line 0, link 16"};
    QTest::newRow("not a .java file") << "A.txt:3: error: x\n" << QStringList{};
    QTest::newRow("a summary and a note") << "1 error\nNote: A.java uses unchecked operations.\n"
                                          << QStringList{};
    QTest::newRow("empty lines count as lines")
        << "\n\r\n\nA.java:2: warning: x\n"
        << QStringList{"warning " + root() + "/A.java:2:0 at line 3, link 8"};
    // The first ".java:" is followed by "y", not by a number, so the search goes on to the second.
    // The link then covers "x.java:y/A.java:2", 17 characters.
    QTest::newRow("a later .java: in the line when the first is no header")
        << "x.java:y/A.java:2: error: z\n"
        << QStringList{"error " + root() + "/x.java:y/A.java:2:0 at line 0, link 17"};
    QTest::newRow("an error naming no file") << "Note: x\r\nerror: invalid flag: --nonsense\r\n"
                                             << QStringList{"error :0:0 at line 1, link 0"};
    QTest::newRow("an error naming no file, in another catalogue's word")
        << "Fehler: Ung\u00fcltiges Flag: --nonsense\n"
        << QStringList{"error :0:0 at line 0, link 0"};
    QTest::newRow("a last line without a break")
        << "error: x" << QStringList{"error :0:0 at line 0, link 0"};
    // Without a file, errors and warnings are treated differently: the error rows above give an
    // entry with link 0, a warning gives none.
    QTest::newRow("a warning naming no file is not counted")
        << "warning: [options] bootstrap class path not set\n"
        << QStringList{};
    QTest::newRow("no blank after the error word") << "error:x\n" << QStringList{};
    QTest::newRow("the error word must start the line") << "  error: x\njavac: error: y\n"
                                                        << QStringList{};
    // Taken alone, the second line would count as an error that names no file. As the source line
    // under a header it must not, and the caret below it gives column 1.
    QTest::newRow("a source line that starts with the error word")
        << "A.java:3: error: x\nerror: while (true) { }\n^\n"
        << QStringList{"error " + root() + "/A.java:3:1 at line 0, link 8"};
}

void TestDiagnostics::shapes() {
    QFETCH(QString, output);
    QFETCH(QStringList, expected);
    QCOMPARE(describe(parseDiagnostics(output, root())), expected);
}

// What each file name links to: only a Java source whose real path lies below the work
// directory's; "@" the fixture's root (canonical), empty no link.
void TestDiagnostics::fileNames_data() {
    QTest::addColumn<QString>("workDir");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("plain name") << "@/p"
                                << "A.java"
                                << "@/p/A.java";
    QTest::newRow("./ dropped") << "@/p"
                                << "./A.java"
                                << "@/p/A.java";
    QTest::newRow("work directory ending in /") << "@/p/"
                                                << "A.java"
                                                << "@/p/A.java";
    QTest::newRow("subdirectory") << "@/p"
                                  << "sub/./B.java"
                                  << "@/p/sub/B.java";
    QTest::newRow("a parent directory within the root") << "@/p"
                                                        << "sub/../A.java"
                                                        << "@/p/A.java";
    QTest::newRow("a parent directory out of the root") << "@/p"
                                                        << "../B.java"
                                                        << "";
    QTest::newRow("absolute name below the root") << "@/p"
                                                  << "@/p//sub///B.java"
                                                  << "@/p/sub/B.java";
    QTest::newRow("absolute name outside the root") << "@/p"
                                                    << "@/B.java"
                                                    << "";
    // Comparing plain text would accept this one, because "@/p2/C.java" begins with "@/p". The
    // match has to end at a path separator.
    QTest::newRow("a root that is a prefix of another folder's name") << "@/p"
                                                                      << "@/p2/C.java"
                                                                      << "";
    // Qt reads file names that begin with a colon as resource paths. The name must be joined to
    // the work directory before the file system is asked about it.
    QTest::newRow("a name starting with a colon is below the root too") << "@/p"
                                                                        << ":a.java"
                                                                        << "@/p/:a.java";
    QTest::newRow("blank and non-ASCII letters") << "@/p"
                                                 << "my dir/Grüße.java"
                                                 << "@/p/my dir/Grüße.java";
    QTest::newRow("a link to a source in the root: its real path") << "@/p"
                                                                   << "In.java"
                                                                   << "@/p/sub/B.java";
    QTest::newRow("a link out of the root") << "@/p"
                                            << "Out.java"
                                            << "";
    // The name ends in .java but its real path ends in .txt. The ending has to be checked on the
    // resolved path, not just on the printed name.
    QTest::newRow("a link to a file that is no source") << "@/p"
                                                        << "Notes.java"
                                                        << "";
    QTest::newRow("a link to /etc/passwd") << "@/p"
                                           << "passwd.java"
                                           << "";
    QTest::newRow("a directory") << "@/p"
                                 << "D.java"
                                 << "";
    // Opening a FIFO for reading can block until something writes to it, so the kind of file has
    // to be settled without opening it.
    QTest::newRow("a FIFO") << "@/p"
                            << "F.java"
                            << "";
    QTest::newRow("a file not there") << "@/p"
                                      << "Gone.java"
                                      << "";
    QTest::newRow("a work directory through a link") << "@/plink"
                                                     << "A.java"
                                                     << "@/p/A.java";
    // The root's path already ends in its separator here, unlike "@/p", and the check for "below"
    // has to hold for both forms.
    QTest::newRow("the system root as work directory") << "/"
                                                       << "@/p/A.java"
                                                       << "@/p/A.java";
}

void TestDiagnostics::fileNames() {
    QFETCH(QString, workDir);
    QFETCH(QString, name);
    QFETCH(QString, file);
    const QTemporaryDir dir;
    const QString top = QFileInfo(dir.path()).canonicalFilePath();
    test::layOut(top, {"p/A.java", "p/:a.java", "p/sub/B.java", "p/my dir/Grüße.java", "B.java",
                       "p2/C.java", "p/notes.txt", "p/D.java/", "p/In.java -> sub/B.java",
                       "p/Out.java -> ../B.java", "p/Notes.java -> notes.txt",
                       "p/passwd.java -> /etc/passwd", "plink -> p"});
    // The FIFO is made by a system call after layOut(), because its directory p must exist first.
    // A result other than 0 stops the row before it can pass merely because F.java is absent.
    QCOMPARE(::mkfifo(QFile::encodeName(top + "/p/F.java").constData(), 0600), 0);
    // The rows are built before this directory exists, so they carry "@" in its place. All three
    // texts are changed, which keeps the expected path and the input on the same directory.
    for (QString *text : {&workDir, &name, &file})
        text->replace(u'@', top);
    // The name appears twice, so a second mention must give the same file as the first, or again
    // none.
    const QString output = name + ":1: error: x\n" + name + ":2: error: y\n";
    const QList<Diagnostic> found = parseDiagnostics(output, workDir);
    QCOMPARE(found.size(), 2); // counted as errors, links or not
    QCOMPARE(found[0].file.path(), file);
    QCOMPARE(found[1].file.path(), file);
    QCOMPARE(found[0].kind, DiagnosticKind::Error);
    // Name, colon and the single digit of the line number. This holds for refused names as well,
    // since the length describes the printed text and not the file.
    QCOMPARE(found[0].linkLength, name.size() + 2);
}

// A link's file checked again when it is opened: one swapped for a link since the compile, or
// gone, opens nothing.
void TestDiagnostics::linkTargetSwappedLater() {
    const QTemporaryDir dir;
    const QString top = QFileInfo(dir.path()).canonicalFilePath();
    test::layOut(top, {"A.java", "B.java"});
    // Both paths are worked out while the files are plain sources. What follows changes the disk
    // and leaves these strings as they are, so stillLinkTarget() can give the right answer only by
    // looking at the disk again.
    const QString a = sourceLinkTarget(top, "A.java"), b = sourceLinkTarget(top, "B.java");
    QCOMPARE(a, top + "/A.java");
    QVERIFY(stillLinkTarget(a));
    // The source has to go first so that a link can take its name. The path in a then leads to
    // /etc/passwd, although the text still looks like a source below top.
    QVERIFY(QFile::remove(a));
    test::layOut(top, {"A.java -> /etc/passwd"});
    QVERIFY(!stillLinkTarget(a));
    QVERIFY(QFile::remove(b));
    QVERIFY(!stillLinkTarget(b));
    // An empty path is the form of "no link" and must be refused too, so a caller may pass on such
    // a result unchecked.
    QVERIFY(!stillLinkTarget({}));
}

// No application object is created. The tests here need files and strings, but no event loop and
// no window.
QTEST_APPLESS_MAIN(TestDiagnostics)
#include "test_diagnostics.moc"
