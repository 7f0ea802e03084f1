// File masks and the file lists: what a list shows, in which order, and what it reports.
#include "platform/collation.h"
#include "support/file_tree.h"
#include "support/user_folders_fixture.h"
#include "workspace/file_list.h"
#include "workspace/file_mask.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <unistd.h>

using namespace tamso;
using tamso::test::writeFile;

class TestFileLists : public QObject {
    Q_OBJECT
private slots:
    void maskMatches_data();
    void maskMatches();
    void maskPieces();
    void fastOrderIsTheCollatorsOrder_data();
    void fastOrderIsTheCollatorsOrder();
    void listShowsMatchingFilesInOrder_data();
    void listShowsMatchingFilesInOrder();
    void missingOrEmptyDirectoryGivesNoEntries_data();
    void missingOrEmptyDirectoryGivesNoEntries();
    void selectionAndItsEvents();
    void sameDirectoryNeitherRereadsNorClears();
    void selectedFileNameJoinsDirectoryAndName();
    void rereadSeesEveryChange_data();
    void rereadSeesEveryChange();
    void listsShareOneReadOfTheirDirectory();
    void namesThatAreNotUtf8();
};

void TestFileLists::maskMatches_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("matches");

    const QString sources = sourcesMask();
    QTest::newRow("sources: .java") << sources << "Main.java" << true;
    QTest::newRow("sources: other capitals") << sources << "Shape.JaVa" << true;
    QTest::newRow("sources: .htm") << sources << "page.htm" << true;
    QTest::newRow("sources: backup copy") << sources << "Main.java~" << false;
    QTest::newRow("sources: no extension") << sources << "java" << false;
    QTest::newRow("sources: only the extension") << sources << ".java" << true;
    QTest::newRow("classes") << classesMask() << "Outer$Inner.class" << true;
    QTest::newRow("classes: capitals") << classesMask() << "A.CLASS" << true;
    QTest::newRow("classes: a source") << classesMask() << "A.java" << false;
    QTest::newRow("? is one character") << "?.txt"
                                        << "a.txt" << true;
    QTest::newRow("? is not zero characters") << "?.txt"
                                              << ".txt" << false;
    QTest::newRow("* matches the empty run") << "a*b"
                                             << "ab" << true;
    QTest::newRow("* in the middle") << "a*b*c"
                                     << "a-x-b-y-c" << true;
    QTest::newRow("whole name, not a part") << "*.java"
                                            << "A.java.bak" << false;
    QTest::newRow("non-ASCII letters are exact") << "É*"
                                                 << "é.txt" << false;
    QTest::newRow("no patterns match nothing") << " ; ;"
                                               << "a" << false;
    QTest::newRow("a tail beyond ASCII, an ASCII name") << "*.jav\u00e1"
                                                        << "x.java" << false;
    QTest::newRow("a tail beyond ASCII, its own name") << "*\u00e9.txt"
                                                       << "caf\u00e9.txt" << true;
    QTest::newRow("a tail longer than the name") << "*.java"
                                                 << "java" << false;
    QTest::newRow("a tail with punctuation and capitals") << "*_Test.Java"
                                                          << "Shape_test.JAVA" << true;
    QTest::newRow("a tail is no letter's other case") << "*[a].txt"
                                                      << "x{a}.txt" << false;
}

void TestFileLists::maskMatches() {
    QFETCH(QString, mask);
    QFETCH(QString, name);
    QFETCH(bool, matches);
    const FileMask fileMask(mask);
    QCOMPARE(fileMask.matches(name), matches);
    // Names of ASCII bytes are matched without a text, with the same answer.
    const QByteArray latin1 = name.toLatin1();
    if (std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; }))
        QCOMPARE(fileMask.matches(QLatin1StringView(latin1)), matches);
}

void TestFileLists::maskPieces() {
    QCOMPARE(
        FileMask(sourcesMask()).patterns(),
        QStringList({"*.java", "*.JAVA", "*.txt", "*.TXT", "*.html", "*.HTML", "*.htm", "*.HTM"}));
}

// Names of printable ASCII are sorted by a table taken from the collator: that order must be the
// collator's own, for every pair of characters and for names a user has.
void TestFileLists::fastOrderIsTheCollatorsOrder_data() {
    QTest::addColumn<QStringList>("texts");
    QStringList pairs;
    for (char16_t a = u' '; a <= u'~'; ++a) {
        pairs.append(QString(QChar(a)));
        for (char16_t b = u' '; b <= u'~'; ++b)
            pairs.append(QString(QChar(a)) + QChar(b));
    }
    std::reverse(pairs.begin(), pairs.end());
    QTest::newRow("every text of one or two characters") << pairs;
    QTest::newRow("names as a user has them") << QStringList{
        "b.java",        "A.java",       "a.java",      "Main.java",   "main.JAVA", "Main$1.class",
        "Main.class",    "Main_2.java",  "Main-2.java", "Main 2.java", "10.txt",    "9.txt",
        "_private.java", "~backup.java", "a.b.c.java",  "ab.java",     "a-b.java",  "Zeta.java",
        "zeta.java",     "#x.java",      "x@y.java"};
    QTest::newRow("long names that differ only after their first eight characters")
        << QStringList{"Abcdefghij.java", "abcdefgh",        "ABCDEFGHIJ.java", "abcdefghi",
                       "abcdefg",         "abcdefgh.java",   "Abcdefgh",        "abcdefghij.JAVA",
                       "abcdefghij.jav",  "abcdefghIj.java", "abcdefghi.java",  "S10000.class",
                       "S1000.class",     "S100.class",      "S10001.class",    "S9999.class"};
    QTest::newRow("one name outside ASCII: the collator's own keys")
        << QStringList{"b.java", "\u00e9t\u00e9.java", "e.java", "f.java", "A.java"};
}

void TestFileLists::fastOrderIsTheCollatorsOrder() {
    QFETCH(QStringList, texts);
    const platform::Collation collation(Qt::CaseInsensitive);
    const QCollator collator = platform::userCollator(Qt::CaseInsensitive);
    const std::vector<QString> list(texts.begin(), texts.end());
    std::vector<QString> expected = list;
    std::stable_sort(expected.begin(), expected.end(), [&](const QString &a, const QString &b) {
        return collator.compare(a, b) < 0;
    });
    std::vector<QString> sorted;
    for (int index : collation.order(list))
        sorted.push_back(list[std::size_t(index)]);
    QCOMPARE(QStringList(sorted.begin(), sorted.end()),
             QStringList(expected.begin(), expected.end()));

    // The same order straight from the bytes, as the lists sort their ASCII names.
    std::vector<QByteArray> bytes;
    for (const QString &text : list)
        bytes.push_back(text.toUtf8());
    std::vector<std::string_view> views;
    for (const QByteArray &name : bytes)
        views.emplace_back(name.constData(), std::size_t(name.size()));
    const std::optional<std::vector<int>> byBytes = collation.orderAscii(views);
    const bool allPrintable = std::all_of(list.begin(), list.end(), [](const QString &text) {
        return std::all_of(text.begin(), text.end(),
                           [](QChar c) { return c.unicode() >= u' ' && c.unicode() <= u'~'; });
    });
    QCOMPARE(byBytes.has_value(), allPrintable);
    if (byBytes)
        QCOMPARE(*byBytes, collation.order(list));
}

void TestFileLists::listShowsMatchingFilesInOrder_data() {
    QTest::addColumn<QStringList>("files"); // laid out in the listed directory
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QStringList>("shown");

    const QStringList example = {"Main.java",  "Shape.JAVA",   "notes.txt",
                                 "index.HTML", "page.htm",     "Main.class",
                                 "Main.java~", ".Hidden.java", "lib/"};
    QTest::newRow("example directory, sources")
        << example << sourcesMask()
        << QStringList{"index.HTML", "Main.java", "notes.txt", "page.htm", "Shape.JAVA"};
    QTest::newRow("example directory, classes")
        << example << classesMask() << QStringList{"Main.class"};
    QTest::newRow("letter case does not affect the order")
        << QStringList{"b.java", "A.java", "c.java"} << sourcesMask()
        << QStringList{"A.java", "b.java", "c.java"};
    QTest::newRow("a directory named like a source is no file")
        << QStringList{"pkg.java/", "A.java"} << sourcesMask() << QStringList{"A.java"};
}

void TestFileLists::listShowsMatchingFilesInOrder() {
    QFETCH(QStringList, files);
    QFETCH(QString, mask);
    QFETCH(QStringList, shown);
    QTemporaryDir dir;
    test::layOut(dir.path(), files);
    FileList list;
    list.setMask(mask);
    list.setDirectory(dir.path());
    QCOMPARE(list.entries(), shown);
}

void TestFileLists::missingOrEmptyDirectoryGivesNoEntries_data() {
    QTest::addColumn<QString>("directory");
    QTest::newRow("missing") << "/nonexistent/tamso";
    QTest::newRow("empty text, not the current directory") << "";
}

void TestFileLists::missingOrEmptyDirectoryGivesNoEntries() {
    QFETCH(QString, directory);
    QTemporaryDir dir;
    writeFile(dir.filePath("Here.java"));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    FileList list;
    list.setMask(sourcesMask());
    list.setDirectory(dir.path());
    list.setDirectory(directory);
    QDir::setCurrent(previous);
    QVERIFY(list.entries().isEmpty());
    QCOMPARE(list.selectedCount(), 0);
}

void TestFileLists::selectionAndItsEvents() {
    QTemporaryDir dir;
    writeFile(dir.filePath("A.java"));
    writeFile(dir.filePath("B.java"));
    FileList list;
    list.setMask(sourcesMask());
    list.setDirectory(dir.path());
    QSignalSpy changes(&list, &FileList::change);
    QSignalSpy clicks(&list, &FileList::click);

    list.userSelect(1);
    QCOMPARE(list.selectedCount(), 1);
    QCOMPARE(list.selectedFileName(), dir.path() + "/B.java");
    QCOMPARE(changes.size(), 1);
    QCOMPARE(clicks.size(), 1);

    list.userClick(); // nothing changed: a click, no change
    QCOMPARE(changes.size(), 1);
    QCOMPARE(clicks.size(), 2);

    list.userSelect(0);
    QCOMPARE(changes.size(), 2);
    QCOMPARE(clicks.size(), 3);

    list.reread();
    QCOMPARE(list.selectedCount(), 0);
    QCOMPARE(list.selectedFileName(), QString());
    QCOMPARE(changes.size(), 3); // back to the empty name
    list.reread();
    QCOMPARE(changes.size(), 3);
}

void TestFileLists::sameDirectoryNeitherRereadsNorClears() {
    QTemporaryDir dir;
    writeFile(dir.filePath("A.java"));
    FileList list;
    list.setMask(sourcesMask());
    list.setDirectory(dir.path());
    list.userSelect(0);
    writeFile(dir.filePath("B.java"));
    QSignalSpy rereads(&list, &FileList::entriesChanged);
    list.setDirectory(dir.path());
    list.setMask(sourcesMask());
    QCOMPARE(rereads.size(), 0);
    QCOMPARE(list.selectedCount(), 1);
    QCOMPARE(list.entries(), QStringList{"A.java"});
    list.setDirectory(dir.path() + "/");
    QCOMPARE(list.entries(), QStringList({"A.java", "B.java"}));
    QCOMPARE(list.selectedCount(), 0);
}

void TestFileLists::selectedFileNameJoinsDirectoryAndName() {
    QTemporaryDir dir;
    writeFile(dir.filePath("Main.java"));
    FileList list;
    list.setMask(sourcesMask());
    list.setDirectory(dir.path() + "/");
    list.userSelect(0);
    QCOMPARE(list.selectedFileName(), dir.path() + "//Main.java");
}

// A re-read that finds the same names keeps the entries it made: any change must still show.
void TestFileLists::rereadSeesEveryChange_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("nothing") << "" << QStringList{"A.java", "B.java"};
    QTest::newRow("a file added") << "add C.java" << QStringList{"A.java", "B.java", "C.java"};
    QTest::newRow("a file removed") << "remove B.java" << QStringList{"A.java"};
    QTest::newRow("a file renamed") << "rename B.java" << QStringList{"A.java", "Bb.java"};
    QTest::newRow("a file made a directory") << "directory B.java" << QStringList{"A.java"};
}

void TestFileLists::rereadSeesEveryChange() {
    QFETCH(QString, change);
    QFETCH(QStringList, shown);
    QTemporaryDir dir;
    writeFile(dir.filePath("A.java"));
    writeFile(dir.filePath("B.java"));
    FileList list;
    list.setMask(sourcesMask());
    list.setDirectory(dir.path());
    list.userSelect(1);
    const QString name = change.section(u' ', 1);
    if (change.startsWith("add"))
        writeFile(dir.filePath(name));
    if (change.startsWith("remove") || change.startsWith("directory"))
        QVERIFY(QFile::remove(dir.filePath(name)));
    if (change.startsWith("directory"))
        QVERIFY(QDir().mkdir(dir.filePath(name)));
    if (change.startsWith("rename"))
        QVERIFY(QFile::rename(dir.filePath(name), dir.filePath("Bb.java")));
    QSignalSpy rereads(&list, &FileList::entriesChanged);
    list.reread();
    QCOMPARE(rereads.size(), 1);
    QCOMPARE(list.entries(), shown);
    QCOMPARE(list.selectedCount(), 0);
    list.setMask(classesMask()); // the same listing under another mask
    QVERIFY(list.entries().isEmpty());
}

void TestFileLists::listsShareOneReadOfTheirDirectory() {
    QTemporaryDir dir;
    writeFile(dir.filePath("one/Main.java"));
    writeFile(dir.filePath("one/Main.class"));
    writeFile(dir.filePath("two/Other.java"));
    FileList sources, classes;
    sources.setMask(sourcesMask());
    classes.setMask(classesMask());
    setDirectoryOfLists(dir.filePath("one"), {&sources, &classes});
    QCOMPARE(sources.entries(), QStringList{"Main.java"});
    QCOMPARE(classes.entries(), QStringList{"Main.class"});
    sources.userSelect(0);
    classes.setDirectory(dir.filePath("two"));
    rereadLists({&sources, &classes}); // each list reads its own directory
    QCOMPARE(sources.entries(), QStringList{"Main.java"});
    QCOMPARE(sources.selectedCount(), 0);
    QVERIFY(classes.entries().isEmpty());
    classes.userSelect(0);
    QSignalSpy rereads(&sources, &FileList::entriesChanged);
    setDirectoryOfLists(dir.filePath("one"), {&sources, &classes}); // only the changed list reads
    QCOMPARE(rereads.size(), 0);
    QCOMPARE(classes.entries(), QStringList{"Main.class"});
}

// `a\xff.java` beside `a\xef\xbf\xbd.java`, the UTF-8 of U+FFFD: distinct texts, and only the
// name that is valid UTF-8 is exact, its file name naming the file it shows.
void TestFileLists::namesThatAreNotUtf8() {
    QTemporaryDir dir;
    const QByteArray base = QFile::encodeName(dir.path());
    const QByteArray odd = base + "/a\xff.java", lookAlike = base + "/a\xef\xbf\xbd.java";
    // Many ASCII names around them, so that some come before them in the listing and some after:
    // each entry keeps its own mark.
    QList<QByteArray> paths = {odd,
                               lookAlike,
                               base + "/\xc3\xa9t\xc3\xa9.java",
                               base + "/0.java",
                               base + "/z.java",
                               base + "/c.class"};
    for (int i = 0; i < 200; ++i)
        paths.append(base + "/b" + QByteArray::number(i) + ".java");
    for (const QByteArray &path : paths)
        QVERIFY(::close(::open(path.constData(), O_CREAT | O_WRONLY, 0644)) == 0);
    FileList list;
    list.setMask(sourcesMask());
    list.setDirectory(dir.path());
    ::unlink(odd.constData());
    const QStringList &entries = list.entries();
    QCOMPARE(entries.size(), 205);
    QCOMPARE(entries.mid(0, 3), QStringList({"0.java", "a\\xFF.java", u"a\uFFFD.java"_qs}));
    QCOMPARE(entries.mid(203), QStringList({u"\u00e9t\u00e9.java"_qs, "z.java"}));
    for (int row = 0; row < entries.size(); ++row)
        QCOMPARE(list.entryExact(row), row != 1);
    list.userSelect(1);
    QVERIFY(!list.selectionExact());
    list.userSelect(2);
    QVERIFY(list.selectionExact());
    QCOMPARE(QFile::encodeName(list.selectedFileName()), lookAlike);

    // A name beyond ASCII found after ASCII ones takes its own place among them.
    QTemporaryDir other;
    const QByteArray otherBase = QFile::encodeName(other.path());
    for (int i = 0; i < 200; ++i) {
        const QByteArray path = otherBase + "/b" + QByteArray::number(i) + ".java";
        QVERIFY(::close(::open(path.constData(), O_CREAT | O_WRONLY, 0644)) == 0);
    }
    const QByteArray accented = otherBase + "/\xc3\xa9t\xc3\xa9.java";
    QVERIFY(::close(::open(accented.constData(), O_CREAT | O_WRONLY, 0644)) == 0);
    list.setDirectory(other.path());
    QCOMPARE(list.entries().size(), 201);
    QCOMPARE(list.entries().mid(0, 2), QStringList({"b0.java", "b1.java"}));
    QCOMPARE(list.entries().back(), u"\u00e9t\u00e9.java"_qs);
    for (int row = 0; row < list.entries().size(); ++row)
        QVERIFY(list.entryExact(row));
}

QTEST_GUILESS_MAIN(TestFileLists)
#include "test_file_lists.moc"
