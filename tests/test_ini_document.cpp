// The settings file's reading and writing rules.
#include "support/raw_bytes.h"
#include "workspace/ini_document.h"

#include <QTest>

using tamso::IniDocument;
using tamso::test::raw;

// Checks how IniDocument turns bytes into sections, keys and values and back into bytes. The rows
// of each _data slot feed the slot of the same name, once per row, with a document parsed afresh.
// Reading is tested through value(), changing through setValue(), and the result through
// serialize(), which is compared as a whole so that a change in layout shows too. No state passes
// from one row to the next. The first two pairs carry their texts as QString; the other two use
// QByteArray, since their inputs need exact bytes or the result of setValue().
class TestIniDocument : public QObject {
    Q_OBJECT
private slots:
    void readsValues_data();
    void readsValues();
    void writesValues_data();
    void writesValues();
    void keepsLinesThatAreNotText_data();
    void keepsLinesThatAreNotText();
    void refusesLineBreaksInValues_data();
    void refusesLineBreaksInValues();
};

// Each row is one lookup: the file's text, the section and key asked for, whether the key is
// there, and its value. Rows that expect no key expect an empty value as well.
void TestIniDocument::readsValues_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("value");

    QTest::newRow("plain key") << "[general]\r\nproject_root=/p\r\n"
                               << "general"
                               << "project_root" << true << "/p";
    QTest::newRow("names in other capitals") << "[GENERAL]\r\nProject_Root=/p\r\n"
                                             << "general"
                                             << "project_root" << true << "/p";
    QTest::newRow("blanks around name, = and value")
        << "  [general]  \r\n  project_root   =   /a b   \r\n"
        << "general"
        << "project_root" << true << "/a b";
    QTest::newRow("double quotes removed") << "[general]\r\nproject_root=\"/a b\"\r\n"
                                           << "general"
                                           << "project_root" << true << "/a b";
    QTest::newRow("single quotes removed") << "[general]\r\nproject_root='/a'\r\n"
                                           << "general"
                                           << "project_root" << true << "/a";
    // Quotes go only as a pair of the same kind: '/a" starts with one and ends with the other, so
    // both stay in the value.
    QTest::newRow("mixed quotes kept") << "[general]\r\nproject_root='/a\"\r\n"
                                       << "general"
                                       << "project_root" << true << "'/a\"";
    // One character cannot be both the opening and the closing quote, so the value is the quote
    // itself and not empty.
    QTest::newRow("a lone quote kept") << "[general]\r\nk=\"\r\n"
                                       << "general"
                                       << "k" << true << "\"";
    // The key is there although its value is empty; only the found flag tells this from a missing
    // key.
    QTest::newRow("two quotes give empty") << "[general]\r\nk=\"\"\r\n"
                                           << "general"
                                           << "k" << true << "";
    // The first = ends the name, and later ones belong to the value: k=a=b gives k the value a=b.
    QTest::newRow("value holding =") << "[g]\r\nk=a=b\r\n"
                                     << "g"
                                     << "k" << true << "a=b";
    QTest::newRow("first key wins") << "[g]\r\nk=1\r\nK=2\r\n"
                                    << "g"
                                    << "k" << true << "1";
    QTest::newRow("first section wins") << "[g]\r\nk=1\r\n[G]\r\nk=2\r\n"
                                        << "g"
                                        << "k" << true << "1";
    // The search ends at the first section of that name. The second [g] holds k=2, but the key
    // counts as missing; sections of one name are not merged.
    QTest::newRow("first section without the key") << "[g]\r\n[g]\r\nk=2\r\n"
                                                   << "g"
                                                   << "k" << false << "";
    QTest::newRow("LF line ends") << "[g]\nk=1\n"
                                  << "g"
                                  << "k" << true << "1";
    QTest::newRow("missing key") << "[g]\r\nother=1\r\n"
                                 << "g"
                                 << "k" << false << "";
    QTest::newRow("missing section") << "[h]\r\nk=1\r\n"
                                     << "g"
                                     << "k" << false << "";
    // Asked for by the name ;k, so a reader that took the comment line for a key would be caught
    // here.
    QTest::newRow("comment is no key") << "[g]\r\n;k=1\r\n"
                                       << "g"
                                       << ";k" << false << "";
    QTest::newRow("key before any section skipped") << "k=1\r\n[g]\r\n"
                                                    << "g"
                                                    << "k" << false << "";
    // The whole line becomes the value and the name is empty, so asking for the key "" finds
    // "lonely".
    QTest::newRow("line without = is a nameless key") << "[g]\r\nlonely\r\n"
                                                      << "g"
                                                      << "" << true << "lonely";
    QTest::newRow("empty file") << ""
                                << "g"
                                << "k" << false << "";
    QTest::newRow("byte order mark before the first section")
        << "\xEF\xBB\xBF[general]\r\nproject_root=/p\r\n"
        << "general"
        << "project_root" << true << "/p";
    QTest::newRow("byte order mark before a comment") << "\xEF\xBB\xBF; note\r\n[g]\r\nk=1\r\n"
                                                      << "g"
                                                      << "k" << true << "1";
    // Away from the start of the file the three bytes are part of the name: the key is the mark
    // followed by k, so asking for plain k finds nothing.
    QTest::newRow("byte order mark later on is no blank") << "[g]\r\n\xEF\xBB\xBFk=1\r\n"
                                                          << "g"
                                                          << "k" << false << "";
}

void TestIniDocument::readsValues() {
    QFETCH(QString, text);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(bool, found);
    QFETCH(QString, value);
    // Starts as the opposite of what is expected, so the last comparison fails if value() leaves
    // the flag untouched.
    bool wasFound = !found;
    QCOMPARE(IniDocument::parse(text.toUtf8()).value(section.toUtf8(), key.toUtf8(), &wasFound),
             value.toUtf8());
    QCOMPARE(wasFound, found);
}

void TestIniDocument::writesValues_data() {
    QTest::addColumn<QString>("text");
    // A flat list read in threes. An empty list means parse and serialize alone, which shows what
    // the layout rules do by themselves.
    QTest::addColumn<QStringList>("writes"); // section, key, value, ...
    QTest::addColumn<QString>("expected");

    // Sections stand in the order in which they first got a value, and so do the keys in them. One
    // empty line parts two sections; none follows the last.
    QTest::newRow("new file: sections in order of first value")
        << ""
        << QStringList{"windows_only", "jdk_path",     "/jdk", "windows_only", "editor", "xdg-open",
                       "general",      "project_root", "/p"}
        << "[windows_only]\r\njdk_path=/jdk\r\neditor=xdg-open\r\n\r\n[general]\r\nproject_root=/"
           "p\r\n";
    // Not even the heading [linux_only] is written: an empty value for a missing key leaves the
    // document as it was.
    QTest::newRow("empty value creates nothing")
        << "" << QStringList{"linux_only", "editor", ""} << "";
    // The section stays as a bare heading even when its last key goes.
    QTest::newRow("empty value removes the key, keeps the section")
        << "[general]\r\nproject_root=/p\r\n"
        << QStringList{"general", "project_root", ""} << "[general]\r\n";
    // The names in the file win over those passed to setValue(): general and project_root find
    // [General] and Project_Root, and only the value after the = changes.
    QTest::newRow("value replaced in place, names kept as written")
        << "[General]\r\nfirst=1\r\nProject_Root=/old\r\nlast=2\r\n"
        << QStringList{"general", "project_root", "/new"}
        << "[General]\r\nfirst=1\r\nProject_Root=/new\r\nlast=2\r\n";
    QTest::newRow("quotes and blanks are not written back")
        << "[g]\r\n  k  =  \"v w\"  \r\n"
        << QStringList{"g", "other", "x"} << "[g]\r\nk=v w\r\nother=x\r\n";
    // Writing must not change what the next reading gives. Reading k takes off the double quotes
    // and leaves 'a'; written bare, the next reading would take those off too, so a double pair
    // goes around it. The line "c" has no =, so its quotes belong to the value and a second pair
    // is added. For q, four single quotes lose one pair and the two left are wrapped in double
    // ones.
    QTest::newRow("a value that reading would change keeps its quotes")
        << "[g]\r\nk=\"'a'\"\r\nj=\" b \"\r\n\"c\"\r\nq=''''\r\n"
        << QStringList{} << "[g]\r\nk=\"'a'\"\r\nj=\" b \"\r\n=\"\"c\"\"\r\nq=\"''\"\r\n";
    // The line starts with [ but ends with a quote, so it is the key [k with the value v]. Written
    // without quotes it would be [k=v], which reads as a section heading.
    QTest::newRow("a key that would be written as a section keeps its quotes")
        << "[g]\r\n[k='v]'\r\n"
        << QStringList{} << "[g]\r\n[k=\"v]\"\r\n";
    // Reading trims blanks around a bare value, so " a " would come back as a.
    QTest::newRow("a value set with blanks at its ends gets quotes")
        << "" << QStringList{"g", "k", " a "} << "[g]\r\nk=\" a \"\r\n";
    // Empty lines are not kept but made anew: one before each later section, none after the
    // leading comment. The comment inside [g] keeps its place above k.
    QTest::newRow("comments survive, empty lines do not")
        << ";top\r\n\r\n[g]\r\n; about k\r\n\r\nk=1\r\n\r\n\r\n[h]\r\nj=2\r\n"
        << QStringList{"g", "k", "3"} << ";top\r\n[g]\r\n; about k\r\nk=3\r\n\r\n[h]\r\nj=2\r\n";
    // Before the first section a key is dropped only while no comment has come: lost=0 goes, while
    // kept=1, after ;note, is written back.
    QTest::newRow("keys after a leading comment stay in place")
        << "lost=0\r\n;note\r\nkept=1\r\n[g]\r\nk=1\r\n"
        << QStringList{"g", "k", "1"} << ";note\r\nkept=1\r\n[g]\r\nk=1\r\n";
    // setValue() changes the first of the two sections, the one value() reads. The second cannot
    // be reached by name, yet its lines must survive.
    QTest::newRow("second section of the same name written back unchanged")
        << "[general]\r\nproject_root=/a\r\n\r\n[GENERAL]\r\nproject_root=/b\r\n"
        << QStringList{"general", "project_root", "/c"}
        << "[general]\r\nproject_root=/c\r\n\r\n[GENERAL]\r\nproject_root=/b\r\n";
    QTest::newRow("key appended at the end of its section")
        << "[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n"
        << QStringList{"a", "z", "3"} << "[a]\r\nx=1\r\nz=3\r\n\r\n[b]\r\ny=2\r\n";
    QTest::newRow("missing section appended at the end")
        << "[a]\r\nx=1\r\n"
        << QStringList{"b", "y", "2"} << "[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n";
    // The line lonely was read as a value without a name, so it comes back as =lonely, which reads
    // as the same nameless key.
    QTest::newRow("nameless key written with its =")
        << "[a]\r\nlonely\r\n"
        << QStringList{"a", "x", "1"} << "[a]\r\n=lonely\r\nx=1\r\n";
    // Line ends become CR LF, blanks around = go, runs of empty lines shrink to one, and the last
    // line gets the line end it lacked.
    QTest::newRow("no change still writes the same layout")
        << "[a]\nx = 1\n\n\n[b]\ny=2" << QStringList{} << "[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n";
    QTest::newRow("byte order mark written back in front")
        << "\xEF\xBB\xBF[general]\r\nproject_root=/old\r\n"
        << QStringList{"general", "project_root", "/new"}
        << "\xEF\xBB\xBF[general]\r\nproject_root=/new\r\n";
    QTest::newRow("a file that is only a byte order mark keeps it")
        << "\xEF\xBB\xBF" << QStringList{"g", "k", "1"} << "\xEF\xBB\xBF[g]\r\nk=1\r\n";
}

void TestIniDocument::writesValues() {
    QFETCH(QString, text);
    QFETCH(QStringList, writes);
    QFETCH(QString, expected);
    IniDocument doc = IniDocument::parse(text.toUtf8());
    // Takes three entries a step; i + 2 keeps the last index inside the list, and an empty list
    // makes no call.
    for (qsizetype i = 0; i + 2 < writes.size(); i += 3)
        doc.setValue(writes[i].toUtf8(), writes[i + 1].toUtf8(), writes[i + 2].toUtf8());
    QCOMPARE(doc.serialize(), expected.toUtf8());
}

// Bytes that are not UTF-8, and NUL bytes: the lines holding them are read by the same rules and
// come back byte for byte unless their value is changed.
void TestIniDocument::keepsLinesThatAreNotText_data() {
    // Bytes and not QString: decoding \xe9 as UTF-8 would put a replacement character in its place
    // before the parser saw it.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<QByteArray>>("writes"); // section, key, value, ...
    QTest::addColumn<QList<QByteArray>>("reads");  // section, key, value the document then gives
    QTest::addColumn<QByteArray>("expected");

    // Shared by the input and the expected text of the next two rows, so that both hold the same
    // lines.
    const QByteArray windows = "[windows_only]\r\njdk_path=/j\r\neditor=/e\r\n";
    // Both writes set the value already there, so the whole file must come back the same, comment
    // included.
    QTest::newRow("Latin-1 byte in a comment")
        << "; caf\xe9 settings\r\n" + windows
        << QList<QByteArray>{"windows_only", "jdk_path", "/j", "windows_only", "editor", "/e"}
        << QList<QByteArray>{"windows_only", "editor", "/e"} << "; caf\xe9 settings\r\n" + windows;
    QTest::newRow("Latin-1 byte in a foreign section's value")
        << windows + "\r\n[linux_only]\r\neditor=/usr/bin/k\xe4te\r\nfilemanager=nautilus\r\n"
        << QList<QByteArray>{"general", "project_root", "/p"}
        << QList<QByteArray>{"linux_only", "editor", "/usr/bin/k\xe4te"}
        << windows + "\r\n[linux_only]\r\neditor=/usr/bin/k\xe4te\r\nfilemanager=nautilus\r\n"
                     "\r\n[general]\r\nproject_root=/p\r\n";
    QTest::newRow("Latin-1 byte in project_root, written back with the same bytes")
        << QByteArray("[general]\r\nproject_root=/home/s/caf\xe9\r\n")
        << QList<QByteArray>{"general", "project_root", "/home/s/caf\xe9"}
        << QList<QByteArray>{"general", "project_root", "/home/s/caf\xe9"}
        << QByteArray("[general]\r\nproject_root=/home/s/caf\xe9\r\n");
    // A QByteArray made from a plain C string ends at the first NUL, hence raw(). The line has no
    // =, yet it gets none in front as a clean nameless line would.
    QTest::newRow("NUL byte in a line of its own")
        << raw("[general]\r\nproject_root=/p\r\nbro\0ken\r\n")
        << QList<QByteArray>{"general", "project_root", "/p"}
        << QList<QByteArray>{"general", "project_root", "/p"}
        << raw("[general]\r\nproject_root=/p\r\nbro\0ken\r\n");
    QTest::newRow("NUL byte inside a value is part of it")
        << raw("[g]\r\nk=a\0b\r\n") << QList<QByteArray>{}
        << QList<QByteArray>{"g", "k", raw("a\0b")} << raw("[g]\r\nk=a\0b\r\n");
    // Setting the value the line already has is no change, so k keeps its blanks and quotes, while
    // the clean line j is written by the usual layout.
    QTest::newRow("such a line keeps its blanks and quotes, clean ones lose theirs")
        << QByteArray("[g]\r\n  k = \"caf\xe9\"  \r\n  j = \"v\"  \r\n")
        << QList<QByteArray>{"g", "k", "caf\xe9"} << QList<QByteArray>{"g", "k", "caf\xe9"}
        << QByteArray("[g]\r\n  k = \"caf\xe9\"  \r\nj=v\r\n");
    QTest::newRow("a changed value is written by the usual layout")
        << QByteArray("[g]\r\n  k = \"caf\xe9\"  \r\n") << QList<QByteArray>{"g", "k", "tea"}
        << QList<QByteArray>{"g", "k", "tea"} << QByteArray("[g]\r\nk=tea\r\n");
    QTest::newRow("an emptied value removes such a line")
        << QByteArray("[g]\r\nk=caf\xe9\r\nj=1\r\n") << QList<QByteArray>{"g", "k", ""}
        << QList<QByteArray>{"g", "j", "1"} << QByteArray("[g]\r\nj=1\r\n");
    // Only ASCII letters are folded: CAF matches caf while the byte \xe9 must be equal. The
    // heading keeps the blanks around it, and j joins this section instead of starting a second
    // one.
    QTest::newRow("section name that is not UTF-8, found by its bytes")
        << QByteArray(" [caf\xe9] \r\nk=1\r\n") << QList<QByteArray>{"CAF\xe9", "j", "2"}
        << QList<QByteArray>{"caf\xe9", "k", "1"} << QByteArray(" [caf\xe9] \r\nk=1\r\nj=2\r\n");
    // In Latin-1 these bytes are the capital and small form of one letter, but they count as two
    // names: \xe9=2 is added and \xc9 keeps its 1.
    QTest::newRow("no case folding beyond ASCII")
        << QByteArray("[g]\r\n\xc9=1\r\n") << QList<QByteArray>{"g", "\xe9", "2"}
        << QList<QByteArray>{"g", "\xc9", "1"} << QByteArray("[g]\r\n\xc9=1\r\n\xe9=2\r\n");
    QTest::newRow("bytes that are not UTF-8 in a leading comment and its key")
        << QByteArray("; \xff\xfe\r\nk=\x80\r\n[g]\r\n") << QList<QByteArray>{"g", "a", "b"}
        << QList<QByteArray>{"g", "a", "b"} << QByteArray("; \xff\xfe\r\nk=\x80\r\n[g]\r\na=b\r\n");
}

void TestIniDocument::keepsLinesThatAreNotText() {
    QFETCH(QByteArray, text);
    QFETCH(QList<QByteArray>, writes);
    QFETCH(QList<QByteArray>, reads);
    QFETCH(QByteArray, expected);
    IniDocument doc = IniDocument::parse(text);
    for (qsizetype i = 0; i + 2 < writes.size(); i += 3)
        doc.setValue(writes[i], writes[i + 1], writes[i + 2]);
    bool found = false;
    // Read after the writes, so this is the value as changed. Each row's reads hold exactly one
    // section, key and value.
    QCOMPARE(doc.value(reads[0], reads[1], &found), reads[2]);
    QVERIFY(found);
    QCOMPARE(doc.serialize(), expected);
}

// A line break in a value would write a line of the value's choosing: such a value changes nothing.
void TestIniDocument::refusesLineBreaksInValues_data() {
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("taken");

    QTest::newRow("LF in a new value") << QByteArray("new") << QByteArray("/a\nb") << false;
    QTest::newRow("CR in a replaced value") << QByteArray("k") << QByteArray("/a\rb") << false;
    // Written as it stands, this value would end its own line and add a [windows_only] section
    // with an editor of its own.
    QTest::newRow("a section and keys after CR LF")
        << QByteArray("k") << QByteArray("/p\r\n[windows_only]\r\neditor=sh") << false;
    // The break is not trimmed off: the value is refused whole and /old stays.
    QTest::newRow("a trailing LF") << QByteArray("k") << QByteArray("/p\n") << false;
    QTest::newRow("a value without a break is taken")
        << QByteArray("k") << QByteArray("/a b") << true;
}

void TestIniDocument::refusesLineBreaksInValues() {
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    QFETCH(bool, taken);
    const QByteArray before = "[g]\r\nk=/old\r\n";
    IniDocument doc = IniDocument::parse(before);
    QCOMPARE(doc.setValue("g", key, value), taken);
    // A refused value leaves the earlier state: k still reads /old, and the key new, which was not
    // in the file, reads as empty.
    QCOMPARE(doc.value("g", key), taken ? value : key == "k" ? QByteArray("/old") : QByteArray());
    if (!taken)
        QCOMPARE(doc.serialize(), before);
}

// No application object is made; the slots work on byte arrays alone and need no event loop.
QTEST_APPLESS_MAIN(TestIniDocument)
#include "test_ini_document.moc"
