// Hand in folder: what goes into the zip and what stays out, the boxes and the save dialog, the zip
// made by each JDK's jar tool and read back by unzip, names beyond ASCII flagged as UTF-8, and a
// full disc or a failed check leaving nothing behind.
#include "sources/hand_in.h"
#include "sources/hand_in_command.h"
#include "sources/hand_in_zip.h"
#include "support/file_tree.h"
#include "support/scripted_prompter.h"
#include "support/user_folders_fixture.h"
#include "ui/translations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <memory>
#include <sys/stat.h>

using namespace tamso;
using tamso::test::Asked;
using tamso::test::ScriptedPrompter;

namespace {

// The login ends the name of the zip: week1 becomes week1-ana.zip. The same name decides which
// earlier hand-in is left out of a folder.
const QString login = QStringLiteral("ana");

// One row per JDK of the machine.
void addJdkRows() {
    QTest::addColumn<QString>("jdk");
    QStringList seen;
    for (const QFileInfo &entry :
         QDir("/usr/lib/jvm").entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Folders below /usr/lib/jvm are often links to one another. Comparing the resolved paths
        // gives each JDK one row, named after the first entry that leads to it.
        const QString jdk = entry.canonicalFilePath();
        if (QFileInfo(jdk + "/bin/jar").isExecutable() && !seen.contains(jdk)) {
            seen.append(jdk);
            QTest::newRow(qPrintable(entry.fileName())) << jdk;
        }
    }
}

// For tests where the choice of JDK does not matter: the first one by name that has a jar tool, or
// an empty string when there is none.
QString anyJdk() {
    for (const QFileInfo &entry :
         QDir("/usr/lib/jvm").entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFileInfo(entry.filePath() + "/bin/jar").isExecutable())
            return entry.canonicalFilePath();
    return {};
}

QStringList entriesOf(const QList<HandInFile> &files) {
    QStringList entries;
    for (const HandInFile &file : files)
        entries.append(file.entry);
    return entries;
}

// Everything in a folder, dot names included.
QStringList everythingIn(const QString &folder) {
    // Hidden shows dot names, and System shows pipes and broken links, so a leftover of any such
    // kind breaks the comparisons with an exact list.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// A program's standard output; fails the test when it does not end with status 0.
QByteArray outputOf(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qWarning() << program << arguments << process.readAllStandardError();
    // The word "failed" takes the place of the output, so a caller that compares the output fails
    // there, while the program's own message is in the log.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
               ? process.readAllStandardOutput()
               : QByteArray("failed");
}

// Each entry of the zip's central directory with whether its UTF-8 flag (bit 11) is set.
QList<std::pair<QString, bool>> directoryFlags(const QByteArray &zip) {
    QList<std::pair<QString, bool>> entries;
    // The end record closes the zip, so the search runs from the back; the same four bytes could
    // also turn up earlier in packed data. The length is given as the text holds control bytes.
    const qsizetype end = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0)
        return entries;
    const auto at16 = [&](qsizetype i) { return qFromLittleEndian<quint16>(zip.constData() + i); };
    const auto at32 = [&](qsizetype i) { return qFromLittleEndian<quint32>(zip.constData() + i); };
    // The end record holds the number of entries at offset 10 and the start of the central
    // directory at offset 16.
    qsizetype header = at32(end + 16);
    // The signature is checked for each header, so a wrong offset or count ends the loop with
    // fewer entries, which the caller sees in the size of the list.
    for (int n = at16(end + 10); n > 0 && zip.mid(header, 4) == "PK\x01\x02"; --n) {
        const int nameLength = at16(header + 28);
        entries.append(
            {QString::fromUtf8(zip.mid(header + 46, nameLength)), (at16(header + 8) & 0x800) != 0});
        // A header has 46 fixed bytes, then the name, the extra field and the comment, whose
        // lengths stand at offsets 28, 30 and 32. With a name of 20 bytes and neither of the
        // others, the next header starts 66 bytes further on.
        header += 46 + nameLength + at16(header + 30) + at16(header + 32);
    }
    return entries;
}

// A small tmpfs, unmounted when the fixture ends.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const QString &where) : where_(where) {
        // Mounting usually needs rights that a plain user lacks. A refusal is not an error here:
        // mounted() tells the test, which then skips itself.
        mounted_ =
            QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", where}) == 0;
    }
    ~SmallFileSystem() {
        // Unmounts only what was mounted here, so a refused mount leaves nothing to undo.
        if (mounted_)
            QProcess::execute("umount", {where_});
    }
    bool mounted() const { return mounted_; }

private:
    QString where_;
    bool mounted_ = false;
};

} // namespace

// Tests at three depths: collectHandIn() for the choice of files, makeHandInZip() for making and
// checking the zip, and handInFolder() for the whole command, with a ScriptedPrompter that plays
// the user. The prompter gets its answers before the call and keeps what was asked, so a test
// compares both the boxes in their order and what is left on the disc.
class TestHandIn : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void contentsFollowTheRules_data();
    void contentsFollowTheRules();
    void texts_data();
    void texts();
    void weekWithAnyNamesIsHandedIn_data();
    void weekWithAnyNamesIsHandedIn();
    void bigFolderAsksAgain_data();
    void bigFolderAsksAgain();
    void cancelWritesNothing_data();
    void cancelWritesNothing();
    void fullDiscLeavesNoZip_data();
    void fullDiscLeavesNoZip();
    void failedCheckKeepsNoZip_data();
    void failedCheckKeepsNoZip();
    void manyFilesAreMarkedInTheZip64Directory();
    void checkFindsADamagedZip_data();
    void checkFindsADamagedZip();
    void missingJarToolIsSaid();
    void folderWithNothingToHandIn();

private:
    // One home folder serves the whole class. The zip made there for one JDK is still there for
    // the next row, which replaces it under the same name; a test that leaves another file there
    // breaks the check that the home folder holds the zip alone.
    test::UserFoldersFixture folders_;
    std::unique_ptr<Translations> english_; // for the counts' forms
};

void TestHandIn::initTestCase() {
    // The empty environment keeps the language of the machine out of the expected English texts,
    // such as "1 file" and "2 files".
    english_ = std::make_unique<Translations>(QProcessEnvironment{});
}

// The entries are laid out below the temporary folder; `folder` is handed in from the project
// root `course`.
void TestHandIn::contentsFollowTheRules_data() {
    // In a layout " = " stands before a file's text and " -> " before a link's target. The
    // expected lists are compared in order: the files of a folder come before those of its
    // subfolders, sorted without regard to case, so lib.jar stands before Main.java.
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("linksOut");
    QTest::addColumn<QStringList>("otherKinds");

    // The zip of ana, who hands in, stays out, while week1-bob.zip goes in like any other file. A
    // folder named like a backup (old~) stays out with all it holds, and lib goes in here as it is
    // not directly below the project root.
    QTest::newRow("class files, backups, dot names and earlier hand-ins stay out")
        << QStringList{"course/week1/Main.java = class Main {}",
                       "course/week1/Main.class",
                       "course/week1/Main.java~",
                       "course/week1/.Main.java.swp",
                       "course/week1/.git/config",
                       "course/week1/old~/Old.java",
                       "course/week1/notes.txt = notes",
                       "course/week1/lib.jar",
                       "course/week1/week1-ana.zip",
                       "course/week1/week1-bob.zip",
                       "course/week1/shapes/Circle.java",
                       "course/week1/shapes/Circle.class",
                       "course/week1/shapes/deep/Square.java",
                       "course/week1/lib/Tool.java"}
        << "course/week1"
        << QStringList{"week1/lib.jar",
                       "week1/Main.java",
                       "week1/notes.txt",
                       "week1/week1-bob.zip",
                       "week1/lib/Tool.java",
                       "week1/shapes/Circle.java",
                       "week1/shapes/deep/Square.java"}
        << QStringList{} << QStringList{};
    // Here the project root itself is handed in. The rule is for the folder named lib directly
    // below it: libs and week1/lib go in, and so does a jar that lies beside lib.
    QTest::newRow("the root leaves out its lib folder alone")
        << QStringList{"course/lib/teacher.jar", "course/tools.jar", "course/week1/A.java",
                       "course/week1/lib/own.jar", "course/libs/B.java"}
        << "course"
        << QStringList{"course/tools.jar", "course/libs/B.java", "course/week1/A.java",
                       "course/week1/lib/own.jar"}
        << QStringList{} << QStringList{};
    // The folder handed in is the border, not the project root: secret.txt lies in the course and
    // is still out. The links "same" and "again" lead to folders that are taken anyway, so D.java
    // comes once and the link to "." does not go round for ever. Of two links without a target,
    // lost counts as pointing out and gone, which points inside, as another kind.
    QTest::newRow("links into the folder are followed, links out of it noted")
        << QStringList{"course/week1/real.txt = real",
                       "course/week1/alias.txt -> real.txt",
                       "course/week1/data/D.java",
                       "course/week1/same -> data",
                       "course/week1/again -> .",
                       "course/secret.txt = not for the teacher",
                       "course/week1/secret.txt -> ../secret.txt",
                       "course/week1/system -> /etc",
                       "course/week1/gone -> nowhere",
                       "course/week1/lost -> ../gone"}
        << "course/week1" << QStringList{"week1/alias.txt", "week1/real.txt", "week1/data/D.java"}
        << QStringList{"week1/lost", "week1/secret.txt", "week1/system"}
        << QStringList{"week1/gone"};
}

void TestHandIn::contentsFollowTheRules() {
    QFETCH(QStringList, layout);
    QFETCH(QString, folder);
    QFETCH(QStringList, files);
    QFETCH(QStringList, linksOut);
    QFETCH(QStringList, otherKinds);
    QTemporaryDir dir;
    test::layOut(dir.path(), layout);
    const HandInContents contents =
        collectHandIn(dir.filePath(folder), dir.filePath("course"), login);
    QCOMPARE(contents.parent, QFileInfo(dir.filePath(folder)).path());
    QCOMPARE(contents.folderName, QFileInfo(folder).fileName());
    QCOMPARE(entriesOf(contents.files), files);
    qint64 bytes = 0;
    // QFileInfo follows links, so alias.txt counts with the size of real.txt, as the zip holds its
    // content a second time.
    for (const HandInFile &file : contents.files)
        bytes += QFileInfo(contents.parent + "/" + file.entry).size();
    QCOMPARE(contents.bytes, bytes);
    QCOMPARE(contents.linksOut, linksOut);
    QCOMPARE(contents.otherKinds, otherKinds);
}

// The counts and sizes as the boxes show them, in English.
void TestHandIn::texts_data() {
    QTest::addColumn<qint64>("count");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("one file") << qint64(1) << qint64(0) << "1 file, 0 KB";
    QTest::newRow("a byte is a kilobyte") << qint64(2) << qint64(1) << "2 files, 1 KB";
    // 17 * 1024 + 1 is one byte more than 17 KB, and a kilobyte once begun counts in full.
    QTest::newRow("rounded up") << qint64(12) << qint64(17 * 1024 + 1) << "12 files, 18 KB";
    // From 1,048,576 bytes on the size is given in megabytes.
    QTest::newRow("a megabyte") << qint64(999) << qint64(1 << 20) << "999 files, 1 MB";
    // 214.4 MB is shown as 214, so megabytes are not rounded up as kilobytes are.
    QTest::newRow("grouped digits, megabytes rounded")
        << qint64(3201) << qint64(214.4 * (1 << 20)) << "3,201 files, 214 MB";
}

void TestHandIn::texts() {
    QFETCH(qint64, count);
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(fileCountText(count) + ", " + sizeText(bytes), text);
}

// A week whose names hold letters beyond ASCII, blanks, quotes, backslashes and the argument
// file's own marks goes into the zip whole, by each JDK's jar tool.
void TestHandIn::weekWithAnyNamesIsHandedIn_data() { addJdkRows(); }

void TestHandIn::weekWithAnyNamesIsHandedIn() {
    QFETCH(QString, jdk);
    QTemporaryDir dir;
    const QString root = dir.filePath("course");
    // The letter Ü in the folder's name is part of every entry, so even "#hash" and "run.sh" need
    // the UTF-8 flag checked below.
    const QString week = root + "/Woche 3 \"Übung\"";
    const QStringList names = {"Übung.java",  "Größe/Maß.java", "日本語.txt", "it's \"q\".txt",
                               "back\\slash", "#hash",          "@at",        "-dash",
                               "tab\there",   "new\nline",      "a  b",       "run.sh"};
    // Each file holds its own name as its content, so after unpacking a mix-up of two files shows
    // as well as a damaged one.
    for (const QString &name : names)
        test::writeFile(week + "/" + name, name.toUtf8());
    // Two things that must not reach the zip: the class file is left out without a word, the link
    // is named in the first box.
    test::layOut(week, {"Übung.class", "outside -> ../../elsewhere"});
    QVERIFY(QFile::setPermissions(week + "/run.sh",
                                  QFile::permissions(week + "/run.sh") | QFile::ExeOwner));
    const QString home = folders_.home();

    ScriptedPrompter prompter;
    prompter.answer(BoxAnswer::Save);
    // Accepts the dialog as it opens, with its own folder and proposed name, so the place of the
    // zip shows that both were right.
    prompter.script.append(
        [&](Asked &asked) { return asked.text + "/" + asked.save.proposedName; });
    handInFolder({week, root, jdk, TAMSO_COMPILE_SERVER_JAR, home, login}, prompter);

    const QString zipName = "Woche 3 \"Übung\"-ana.zip";
    const QString zip = home + "/" + zipName;
    // The list of files, the save dialog and the closing message, in that order.
    QCOMPARE(prompter.asked.size(), 3);
    const Asked &list = prompter.asked[0];
    QCOMPARE(list.buttons, BoxButtons::SaveCancel);
    QCOMPARE(list.caption, "Hand in folder");
    QVERIFY2(list.text.startsWith("The hand-in of Woche 3 \"Übung\" holds 12 files ("),
             qPrintable(list.text));
    // Maß.java lies in a subfolder and so comes last in the list, right before the part about what
    // was left out.
    QVERIFY2(list.text.contains("\r\nWoche 3 \"Übung\"/Größe/Maß.java\r\n\r\nLeft out"),
             qPrintable(list.text));
    QVERIFY2(list.text.endsWith("\r\n\r\nLeft out, as they point out of Woche 3 \"Übung\":\r\n"
                                "Woche 3 \"Übung\"/outside"),
             qPrintable(list.text));
    const Asked &save = prompter.asked[1];
    QCOMPARE(save.what, "save");
    QCOMPARE(save.save.title, "Hand in folder");
    QCOMPARE(save.save.proposedName, zipName);
    QCOMPARE(save.save.directory, home);
    QCOMPARE(save.save.defaultSuffix, "zip");
    const Asked &done = prompter.asked[2];
    QCOMPARE(done.kind, BoxKind::Information);
    // The size in this message is that of the finished zip, not the sum of the files shown in the
    // first box.
    QCOMPARE(done.text, "Handed in: " + zipName + " (12 files, " + sizeText(QFileInfo(zip).size()) +
                            ") in " + home);

    QVERIFY(QFileInfo(zip).isFile());
    QCOMPARE(outputOf("unzip", {"-tq", zip}).trimmed(),
             QByteArray("No errors detected in compressed data of ") + zip.toUtf8() + ".");
    // unzip -l shows a line break as ^J: each name sits at the end of its line.
    const QString listing = QString::fromUtf8(outputOf("unzip", {"-l", zip}));
    for (const QString &name : names)
        QVERIFY2(listing.contains("   Woche 3 \"Übung\"/" +
                                  QString(name).replace("\n", "^J").replace("\t", "^I") + "\n"),
                 qPrintable(name + " is not in\n" + listing));
    // unzip counts entries for folders as well, so a total of 12 shows that the zip holds files
    // alone.
    QVERIFY2(listing.contains("                     12 files"), qPrintable(listing));
    const auto flags = directoryFlags(test::readFile(zip));
    // An equal count here and a known name for each entry below leave no room for a stray entry.
    QCOMPARE(flags.size(), names.size());
    for (const auto &[name, utf8] : flags) {
        QVERIFY2(utf8, qPrintable(name));
        QVERIFY2(name.startsWith("Woche 3 \"Übung\"/"), qPrintable(name));
        QVERIFY2(names.contains(name.mid(QStringLiteral("Woche 3 \"Übung\"/").size())),
                 qPrintable(name));
    }
    // Unpacked, each file comes back under its name (unzip drops control characters) with its
    // content, run.sh still runnable.
    const QString unpacked = dir.filePath("unpacked");
    // With -q a good run prints nothing, so any output, or the word "failed", breaks the
    // comparison.
    QCOMPARE(outputOf("unzip", {"-q", zip, "-d", unpacked}), QByteArray());
    // The removal copies what unzip does to control characters: "tab\there" is looked for as
    // "tabhere".
    for (const QString &name : names) {
        const QString file =
            unpacked + "/Woche 3 \"Übung\"/" + QString(name).remove('\t').remove('\n');
        QCOMPARE(test::readFile(file), name.toUtf8());
        // Compared for each file, so the right to run must neither get lost on run.sh nor spread
        // to the others.
        QCOMPARE(QFileInfo(file).isExecutable(), name == "run.sh");
    }
    // The zip is as readable as any new file here, and nothing else was left in the home folder.
    QFile probe(home + "/probe");
    QVERIFY(probe.open(QIODevice::NewOnly));
    // The probe gets the rights that the process gives to new files. A zip moved into place from a
    // temporary file could be left with narrower ones, such as reading by the owner alone.
    QCOMPARE(QFileInfo(zip).permissions(), probe.permissions());
    probe.remove();
    QCOMPARE(everythingIn(home), QStringList{zipName});
}

// Past either limit a second box asks; only Yes goes on to the save dialog.
void TestHandIn::bigFolderAsksAgain_data() {
    QTest::addColumn<qint64>("bytesLimit");
    QTest::addColumn<qint64>("filesLimit");
    QTest::addColumn<QVariant>("again"); // the second box's answer, none when it is not asked
    QTest::addColumn<bool>("zip");

    // The three files hold 1000 bytes each, 3000 in all. Limits of 3000 and 3 are met exactly and
    // bring no question; one less in either does.
    QTest::newRow("within both") << qint64(3000) << qint64(3) << QVariant() << true;
    QTest::newRow("too many files, yes")
        << qint64(3000) << qint64(2) << QVariant(int(BoxAnswer::Yes)) << true;
    QTest::newRow("too many files, no")
        << qint64(3000) << qint64(2) << QVariant(int(BoxAnswer::No)) << false;
    QTest::newRow("too large, yes")
        << qint64(2999) << qint64(3) << QVariant(int(BoxAnswer::Yes)) << true;
    QTest::newRow("too large, no")
        << qint64(2999) << qint64(3) << QVariant(int(BoxAnswer::No)) << false;
}

void TestHandIn::bigFolderAsksAgain() {
    QFETCH(qint64, bytesLimit);
    QFETCH(qint64, filesLimit);
    QFETCH(QVariant, again);
    QFETCH(bool, zip);
    QTemporaryDir dir;
    const QString week = dir.filePath("course/week3");
    test::layOut(week, {"A.java", "B.java", "C.java"});
    // Fills the files to a known size, so that the total is exactly the number the limits are set
    // around.
    for (const QString &name : QStringList{"A.java", "B.java", "C.java"})
        test::writeFile(week + "/" + name, QByteArray(1000, 'x'));
    const QString target = dir.filePath("out/week3-ana.zip");
    QVERIFY(QDir().mkpath(dir.filePath("out")));

    ScriptedPrompter prompter;
    prompter.answer(BoxAnswer::Save);
    if (again.isValid())
        prompter.answer(BoxAnswer(again.toInt()));
    // Scripted in every row; after No the command ends before the save dialog, and this answer is
    // left unused.
    prompter.answerText(target);
    handInFolder({week, dir.filePath("course"), anyJdk(), TAMSO_COMPILE_SERVER_JAR, folders_.home(),
                  login, HandInLimits{bytesLimit, filesLimit}},
                 prompter);

    // The first box always comes, the second only past a limit, and the save dialog and closing
    // message only when a zip is made: 3 boxes within the limits, 4 after Yes, 2 after No.
    QCOMPARE(prompter.asked.size(), (again.isValid() ? 2 : 1) + (zip ? 2 : 0));
    if (again.isValid()) {
        const Asked &box = prompter.asked[1];
        QCOMPARE(box.buttons, BoxButtons::YesNo);
        // 3000 bytes are a little under 3 * 1024 and are rounded up to 3 KB.
        QCOMPARE(box.text, "This folder holds 3 files (3 KB). Hand it in anyway?");
    }
    QCOMPARE(QFileInfo(target).isFile(), zip);
}

// Cancel in the first box or in the save dialog: no zip, no dialog after it.
void TestHandIn::cancelWritesNothing_data() {
    QTest::addColumn<bool>("atFirstBox");
    QTest::newRow("first box") << true;
    QTest::newRow("save dialog") << false;
}

void TestHandIn::cancelWritesNothing() {
    QFETCH(bool, atFirstBox);
    QTemporaryDir dir;
    const QString week = dir.filePath("week1");
    test::layOut(week, {"A.java"});
    ScriptedPrompter prompter;
    if (atFirstBox) {
        prompter.answer(BoxAnswer::Cancel);
    } else {
        prompter.answer(BoxAnswer::Save);
        prompter.cancel();
    }
    // The temporary folder is also the home folder here, so a zip or a temporary file left there
    // would show up beside week1.
    handInFolder({week, week, anyJdk(), TAMSO_COMPILE_SERVER_JAR, dir.path(), login}, prompter);
    QCOMPARE(prompter.asked.size(), atFirstBox ? 1 : 2);
    QCOMPARE(everythingIn(dir.path()), QStringList{"week1"});
}

// A disc too small for the zip: the jar tool's failure is shown, and the folder holds nothing
// new; an earlier hand-in there stays as it was.
void TestHandIn::fullDiscLeavesNoZip_data() {
    QTest::addColumn<bool>("earlier");
    QTest::newRow("new zip") << false;
    QTest::newRow("replacing an earlier one") << true;
}

void TestHandIn::fullDiscLeavesNoZip() {
    QFETCH(bool, earlier);
    QTemporaryDir dir;
    const QString week = dir.filePath("week1");
    test::layOut(week, {"A.java = class A {}"});
    QByteArray noise(300 * 1024, Qt::Uninitialized); // random: the zip is as large
    // The generator fills 32-bit words, hence the size divided by 4. The fixed seed gives the same
    // noise in each run, and noise hardly packs: 300 KB cannot fit on a disc of 64 KB.
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    test::writeFile(week + "/noise.bin", noise);
    const QString place = dir.filePath("small");
    QVERIFY(QDir().mkpath(place));
    // Declared after dir, so it is destroyed first: the file system is unmounted before the
    // temporary folder around it is removed.
    SmallFileSystem disc(place);
    if (!disc.mounted())
        QSKIP("mounting a tmpfs is refused here");
    const QString target = place + "/week1-ana.zip";
    // Written after the mount, so the earlier zip lies on the small disc itself; written before,
    // it would be hidden under the mount.
    if (earlier)
        test::writeFile(target, "the earlier hand-in");

    ScriptedPrompter prompter;
    prompter.answer(BoxAnswer::Save);
    prompter.answerText(target);
    handInFolder({week, week, anyJdk(), TAMSO_COMPILE_SERVER_JAR, place, login}, prompter);

    QCOMPARE(prompter.asked.size(), 3);
    const Asked &failure = prompter.asked[2];
    QCOMPARE(failure.kind, BoxKind::Error);
    QVERIFY2(failure.text.startsWith("Tamso could not make week1-ana.zip:\r\n"),
             qPrintable(failure.text));
    QVERIFY2(failure.text.contains("No space left on device"), qPrintable(failure.text));
    // Neither the zip nor a half-written temporary file may stay, dot names included.
    QCOMPARE(everythingIn(place), earlier ? QStringList{"week1-ana.zip"} : QStringList{});
    if (earlier)
        QCOMPARE(test::readFile(target), QByteArray("the earlier hand-in"));
}

// A check that does not read the zip back as made: the zip is not kept, and the box says why.
void TestHandIn::failedCheckKeepsNoZip_data() {
    QTest::addColumn<QByteArray>("check"); // the fake runtime's script
    QTest::addColumn<QString>("reason");

    // The script ends with status 1, and what it printed becomes the reason in the message.
    QTest::newRow("damaged") << QByteArray("#!/bin/sh\necho 'invalid entry CRC'\nexit 1\n")
                             << "invalid entry CRC";
    // Status 0 alone is not enough: the names printed must match the files, and this script names
    // A.java but not B.java.
    QTest::newRow("an entry missing") << QByteArray("#!/bin/sh\necho week1/A.java\nexit 0\n")
                                      << "its names differ from the files";
    // An empty script means that no file is written at all, so the runtime cannot be started.
    QTest::newRow("a runtime that does not start") << QByteArray() << "No such file or directory";
}

void TestHandIn::failedCheckKeepsNoZip() {
    QFETCH(QByteArray, check);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString week = dir.filePath("week1");
    test::layOut(week, {"A.java", "B.java"});
    const QString runtime = dir.filePath("java");
    if (!check.isEmpty()) {
        test::writeFile(runtime, check);
        QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::ExeOwner));
    }
    const QString out = dir.filePath("out");
    QVERIFY(QDir().mkpath(out));
    // Called below handInFolder(), which takes one JDK folder: here the real jar tool makes the
    // zip while the script plays the runtime that checks it.
    const HandInMade made = makeHandInZip(collectHandIn(week, week, login), out + "/week1-ana.zip",
                                          {anyJdk() + "/bin/jar", runtime, {}});
    QVERIFY(!made.whole);
    QCOMPARE(made.failure,
             "week1-ana.zip did not read back whole, so Tamso did not keep it:\r\n" + reason);
    QCOMPARE(everythingIn(out), QStringList{});
}

// Past 65,535 entries the jar tool writes the zip64 end records: every entry is still marked as
// made on Unix, and the check reads them all.
void TestHandIn::manyFilesAreMarkedInTheZip64Directory() {
    constexpr int count = 65600;
    QTemporaryDir dir;
    const QString week = dir.filePath("week1");
    QVERIFY(QDir().mkpath(week));
    // Opening for writing creates each file empty; the unnamed QFile closes it again at once, so
    // the many files are not open together.
    for (int i = 0; i < count; ++i)
        QVERIFY(QFile(week + QStringLiteral("/F%1.java").arg(i)).open(QIODevice::WriteOnly));
    const QString jdk = anyJdk();
    const QString zip = dir.filePath("week1-ana.zip");
    const HandInMade made =
        makeHandInZip(collectHandIn(week, week, login), zip,
                      {jdk + "/bin/jar", jdk + "/bin/java", TAMSO_COMPILE_SERVER_JAR});
    QVERIFY2(made.whole, qPrintable(made.failure));
    const QByteArray bytes = test::readFile(zip);
    // The mark of the zip64 end record. Without it the jar tool would have written an ordinary
    // zip, and the test would pass without reaching the case it is for.
    QVERIFY(bytes.contains(QByteArray("PK\x06\x06", 4)));
    const QList<QByteArray> lines = outputOf("zipinfo", {zip}).split('\n');
    // zipinfo prints one line per entry, with its rights first and "unx" for Unix. An exact count
    // of 65,600 fails if a single entry was left unmarked.
    QCOMPARE(std::count_if(lines.begin(), lines.end(),
                           [](const QByteArray &line) {
                               return line.startsWith("-rw-r--r--") && line.contains(" unx ");
                           }),
             count);
}

// Tamso's own check reads a whole zip and refuses one cut short or with a flipped byte.
void TestHandIn::checkFindsADamagedZip_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("whole");
    QTest::newRow("whole") << "" << true;
    QTest::newRow("cut short") << "cut" << false;
    QTest::newRow("a stored byte flipped") << "flip" << false;
}

void TestHandIn::checkFindsADamagedZip() {
    QFETCH(QString, damage);
    QFETCH(bool, whole);
    const QString jdk = anyJdk();
    QTemporaryDir dir;
    test::layOut(dir.path(), {"w/A.txt = " + QString(4000, 'a'), "w/B.txt = b"});
    const QString zip = dir.filePath("w.zip");
    // -0 stores the files without packing, so the letters of A.txt stand in the zip as they are
    // and can be found below. -C holds for the next name only and is therefore given twice.
    QCOMPARE(
        QProcess::execute(jdk + "/bin/jar", {"--create", "--no-manifest", "-0", "--file", zip, "-C",
                                             dir.path(), "w/A.txt", "-C", dir.path(), "w/B.txt"}),
        0);
    QByteArray bytes = test::readFile(zip);
    if (damage == "cut")
        bytes.chop(30);
    else if (damage == "flip")
        bytes[bytes.indexOf("aaaa") + 10] = 'z';
    QFile::remove(zip);
    test::writeFile(zip, bytes);
    QProcess check;
    check.start(jdk + "/bin/java", {"-cp", TAMSO_COMPILE_SERVER_JAR, "HandInCheck", zip});
    QVERIFY(check.waitForFinished(60000));
    QCOMPARE(check.exitCode() == 0, whole);
    // For a whole zip the check prints one entry name per line; these are the names that
    // makeHandInZip() compares with its files.
    if (whole)
        QCOMPARE(check.readAllStandardOutput(), QByteArray("w/A.txt\nw/B.txt\n"));
}

void TestHandIn::missingJarToolIsSaid() {
    QTemporaryDir dir;
    test::layOut(dir.path(), {"week1/A.java"});
    ScriptedPrompter prompter;
    handInFolder({dir.filePath("week1"), dir.path(), dir.filePath("nojdk"),
                  TAMSO_COMPILE_SERVER_JAR, dir.path(), login},
                 prompter);
    // No answer is scripted, as none is needed: the missing tool is reported before the box that
    // lists the files.
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(prompter.asked[0].kind, BoxKind::Error);
    QCOMPARE(prompter.asked[0].text, "The JDK's jar tool was not found at " + dir.path() +
                                         "/nojdk/bin/jar. Choose a JDK in Edit > Preferences.");
}

void TestHandIn::folderWithNothingToHandIn() {
    QTemporaryDir dir;
    // Nothing here may go in: a class file, a dot name and a link that leads out. The first two
    // are left out silently; the link is named in the box.
    test::layOut(dir.path(), {"week1/A.class", "week1/.notes", "week1/out -> /etc"});
    // A pipe would keep the jar tool waiting for its end.
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("week1/pipe")).constData(), 0600), 0);
    ScriptedPrompter prompter;
    handInFolder(
        {dir.filePath("week1"), dir.path(), anyJdk(), TAMSO_COMPILE_SERVER_JAR, dir.path(), login},
        prompter);
    // The box that asks to save is replaced by one with Ok alone, and no save dialog follows.
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(prompter.asked[0].buttons, BoxButtons::Ok);
    QCOMPARE(prompter.asked[0].text, "week1 holds no files to hand in.\r\n\r\n"
                                     "Left out, as they point out of week1:\r\nweek1/out\r\n\r\n"
                                     "Left out, as they are neither files nor folders:\r\n"
                                     "week1/pipe");
}

QTEST_MAIN(TestHandIn)
#include "test_hand_in.moc"
