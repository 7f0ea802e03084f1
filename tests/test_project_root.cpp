// The refused project roots, in their order, and the texts that show a root.
#include "workspace/project_root.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace tamso;

// QTest stores row values through QMetaType, so both enums are declared to it before the first
// addColumn() or QFETCH names them. The macro specialises a Qt template, which is why it stands
// outside any namespace and spells the types in full.
Q_DECLARE_METATYPE(tamso::RootRefusal)
Q_DECLARE_METATYPE(tamso::RestoreAction)

namespace {
// Home, system root, Desktop and Documents, in that order, for the tests that work on text alone.
// Home ends in a separator here, so the rows that give "/home/x" pass only if the comparison
// ignores it.
const ForbiddenRoots roots{"/home/x/", "/", "/home/x/Desktop", "/home/x/Documents"};
}

// Qt Test runs each slot once per row of its namesake ending in _data, and does not run the _data
// slots as tests. A new pair must keep that naming, or its rows are not found.
class TestProjectRoot : public QObject {
    Q_OBJECT
private slots:
    void refusal_data();
    void refusal();
    void refusalOfTheSameDirectory_data();
    void refusalOfTheSameDirectory();
    void refusalTexts();
    void restore_data();
    void restore();
    void shownTexts_data();
    void shownTexts();
    void keptActiveDirectory_data();
    void keptActiveDirectory();
    void keptActiveDirectoryNodes_data();
    void keptActiveDirectoryNodes();
};

void TestProjectRoot::refusal_data() {
    QTest::addColumn<QString>("dir");
    QTest::addColumn<RootRefusal>("refusal");

    QTest::newRow("home") << "/home/x" << RootRefusal::Home;
    QTest::newRow("home with a trailing separator") << "/home/x/" << RootRefusal::Home;
    // Letter case counts: "/HOME/x" is another directory than "/home/x", so it is allowed.
    QTest::newRow("home in other letter case") << "/HOME/x" << RootRefusal::None;
    QTest::newRow("system root") << "/" << RootRefusal::SystemRoot;
    QTest::newRow("Desktop") << "/home/x/Desktop" << RootRefusal::Desktop;
    // Only the Desktop itself is refused. A comparison by leading text would wrongly catch this
    // row and "/home/x/java/proj" as well.
    QTest::newRow("below the Desktop") << "/home/x/Desktop/java" << RootRefusal::None;
    QTest::newRow("Documents") << "/home/x/Documents" << RootRefusal::Documents;
    QTest::newRow("My Documents") << "/home/x/My Documents" << RootRefusal::None;
    QTest::newRow("a project") << "/home/x/java/proj" << RootRefusal::None;
    QTest::newRow("LF in the name") << "/home/x/a\nb" << RootRefusal::LineBreak;
    QTest::newRow("CR in the name") << "/home/x/a\rb" << RootRefusal::LineBreak;
    // Without its last character this text would be "/home/x/", which is home. The row pins the
    // order of the tests: a line break anywhere wins over a match with one of the four
    // directories.
    QTest::newRow("a line break is told before home") << "/home/x/\n" << RootRefusal::LineBreak;
}

void TestProjectRoot::refusal() {
    QFETCH(QString, dir);
    QFETCH(RootRefusal, refusal);
    QCOMPARE(refusalOf(dir, roots), refusal);
}

// The refused roots as real directories: "T" stands for a temporary folder holding home (a link to
// real-home), and links to home, to Documents and to "/".
void TestProjectRoot::refusalOfTheSameDirectory_data() {
    QTest::addColumn<QString>("dir");
    QTest::addColumn<RootRefusal>("refusal");

    QTest::newRow("home, trailing separator") << "T/home/" << RootRefusal::Home;
    QTest::newRow("home, through . and ..") << "T/home/./Desktop/.." << RootRefusal::Home;
    // Nothing creates "gone", so canonicalFilePath() of this text as it stands would be empty. The
    // row still wants Home, so "gone/.." has to be folded away as text, not only looked up on
    // disk.
    QTest::newRow("home, through a missing directory") << "T/home/gone/.." << RootRefusal::Home;
    QTest::newRow("home, by its real place") << "T/real-home" << RootRefusal::Home;
    QTest::newRow("home, by a link") << "T/to-home" << RootRefusal::Home;
    QTest::newRow("system root, doubled") << "//" << RootRefusal::SystemRoot;
    QTest::newRow("system root, from below") << "/tmp/.." << RootRefusal::SystemRoot;
    QTest::newRow("system root, by a link") << "T/to-root" << RootRefusal::SystemRoot;
    QTest::newRow("Desktop, doubled separators") << "T/home//Desktop/" << RootRefusal::Desktop;
    QTest::newRow("Documents, by a link") << "T/to-documents" << RootRefusal::Documents;
    QTest::newRow("below the Desktop") << "T/home/Desktop/java" << RootRefusal::None;
    QTest::newRow("a missing project") << "T/home/gone" << RootRefusal::None;
    // Being a link is no reason for a refusal; what counts is the place it leads to, here
    // home/proj, which is none of the four roots.
    QTest::newRow("a link to a project") << "T/to-proj" << RootRefusal::None;
}

void TestProjectRoot::refusalOfTheSameDirectory() {
    QFETCH(QString, dir);
    QFETCH(RootRefusal, refusal);
    QTemporaryDir temporary;
    // The temporary folder may itself be reached through a link. With its canonical path,
    // "T/real-home" is truly the real place and the only links in play are the ones made below.
    const QString t = QFileInfo(temporary.path()).canonicalFilePath();
    QVERIFY(QDir().mkpath(t + "/real-home/Desktop/java"));
    QVERIFY(QDir().mkpath(t + "/real-home/Documents"));
    QVERIFY(QDir().mkpath(t + "/real-home/proj"));
    // Home is a link itself, so T/to-home becomes a link to a link, and the three roots below home
    // reach their directories through one. A match therefore needs both sides resolved.
    QVERIFY(QFile::link(t + "/real-home", t + "/home"));
    QVERIFY(QFile::link(t + "/home", t + "/to-home"));
    QVERIFY(QFile::link("/", t + "/to-root"));
    QVERIFY(QFile::link(t + "/home/Documents", t + "/to-documents"));
    QVERIFY(QFile::link(t + "/home/proj", t + "/to-proj"));
    const ForbiddenRoots real{t + "/home/", "/", t + "/home/Desktop", t + "/home/Documents"};
    // replace() changes dir in place, so the restore call below sees the expanded path too. The
    // pattern is anchored: "T/to-home" becomes t + "/to-home", while "//" and "/tmp/.." stay as
    // they are.
    QCOMPARE(refusalOf(dir.replace(QRegularExpression("^T"), t), real), refusal);
    // The folder is reported as existing in each row, even for "T/home/gone", so the answer here
    // rests on the path and the roots alone.
    const RestoreAction restore = restoreActionFor(dir.toUtf8(), true, real);
    // This compares two truth values, so it holds in both directions: a restore refuses home
    // exactly when refusalOf() says Home. Desktop and Documents rows must give false on both
    // sides, here and for the system root.
    QCOMPARE(restore == RestoreAction::RefuseHomeAndChoose, refusal == RootRefusal::Home);
    QCOMPARE(restore == RestoreAction::RefuseSystemRootAndChoose,
             refusal == RootRefusal::SystemRoot);
}

void TestProjectRoot::refusalTexts() {
    // Home and Desktop coincide: the home test comes first.
    const ForbiddenRoots same{"/home/x/", "/", "/home/x", "/home/x/Documents"};
    QCOMPARE(refusalOf("/home/x", same), RootRefusal::Home);
    QCOMPARE(refusalCaption(), QStringLiteral("Directory not allowed"));
    QCOMPARE(refusalText(RootRefusal::Home),
             QStringLiteral("You cannot use your home directory as a Tamso project root."));
    QCOMPARE(refusalText(RootRefusal::SystemRoot),
             QStringLiteral("You cannot use the system root as a Tamso project root."));
    QCOMPARE(refusalText(RootRefusal::Desktop),
             QStringLiteral("You cannot use your Desktop as a Tamso project root."));
    QCOMPARE(refusalText(RootRefusal::Documents),
             QStringLiteral("You cannot use your Documents directory as a Tamso project root."));
    QCOMPARE(
        refusalText(RootRefusal::LineBreak),
        QStringLiteral("A folder whose name holds a line break cannot be a Tamso project root."));
    // Valid sequences are decoded and each stray byte is written out in hexadecimal: C3 A9 becomes
    // an accented e, the t stays, and the lone E9 and FF become the visible texts \xE9 and \xFF.
    // The user can so tell which bytes are at fault.
    QCOMPARE(notUtf8RootText("/home/s/\xc3\xa9t\xe9\xff"),
             QStringLiteral("The project directory's name is not valid UTF-8: "
                            "/home/s/\u00e9t\\xE9\\xFF"));
    // The restore texts are the plain refusal sentence, a CR LF pair and a hint about the dialog
    // that follows. A change to the wording in refusalText() would have to be matched here.
    QCOMPARE(restoreRefusalText(RestoreAction::RefuseHomeAndChoose),
             QStringLiteral("You cannot use your home directory as a Tamso project root.\r\nIn the "
                            "following dialog, select a valid Project Directory."));
    QCOMPARE(restoreRefusalText(RestoreAction::RefuseSystemRootAndChoose),
             QStringLiteral("You cannot use the system root as a Tamso project root.\r\nIn the "
                            "following dialog, select a valid Project Directory."));
}

void TestProjectRoot::restore_data() {
    // The stored path is kept as raw bytes, because the last two rows depend on bytes that a
    // QString could not hold unchanged.
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<RestoreAction>("action");

    QTest::newRow("nothing stored") << QByteArray() << false << RestoreAction::OfferJavaWorkFolder;
    QTest::newRow("gone") << QByteArray("/home/x/old") << false
                          << RestoreAction::WarnAndChooseAtHome;
    QTest::newRow("home") << QByteArray("/home/x") << true << RestoreAction::RefuseHomeAndChoose;
    QTest::newRow("system root") << QByteArray("/") << true
                                 << RestoreAction::RefuseSystemRootAndChoose;
    // refusalOf() refuses the Desktop, but restoreActionFor() does not: it singles out only home
    // and the system root, and hands the Desktop on as Adopt.
    QTest::newRow("Desktop: refused later, without a dialog")
        << QByteArray("/home/x/Desktop") << true << RestoreAction::Adopt;
    QTest::newRow("a project") << QByteArray("/home/x/proj") << true << RestoreAction::Adopt;
    QTest::newRow("a UTF-8 accent")
        << QByteArray("/home/x/caf\xc3\xa9") << true << RestoreAction::Adopt;
    // A lone E9 opens a longer UTF-8 sequence that never comes, so the bytes are not valid UTF-8.
    // This row and the next give the same action with the folder there and gone, which shows that
    // the encoding is judged before existence.
    QTest::newRow("a Latin-1 byte, the folder there")
        << QByteArray("/home/x/caf\xe9") << true << RestoreAction::WarnNotUtf8AndChooseAtHome;
    QTest::newRow("a Latin-1 byte, the folder gone")
        << QByteArray("/home/x/caf\xe9") << false << RestoreAction::WarnNotUtf8AndChooseAtHome;
}

void TestProjectRoot::restore() {
    QFETCH(QByteArray, stored);
    QFETCH(bool, exists);
    QFETCH(RestoreAction, action);
    // Existence is an argument and not looked up, so the invented paths need not be on the machine
    // that runs the test.
    QCOMPARE(restoreActionFor(stored, exists, roots), action);
}

void TestProjectRoot::shownTexts_data() {
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("caption");
    QTest::newRow("a project") << "/home/x/java/proj"
                               << "proj";
    QTest::newRow("a name with a colon and a backslash") << "/srv/a:b\\c"
                                                         << "a:b\\c";
    // The caption is what follows the last separator. After "/srv/proj/" nothing follows, so it is
    // empty and does not fall back to "proj".
    QTest::newRow("ending in a separator") << "/srv/proj/"
                                           << "";
}

void TestProjectRoot::shownTexts() {
    QFETCH(QString, root);
    QFETCH(QString, caption);
    QCOMPARE(projectNameCaption(root), caption);
    QCOMPARE(projectNameHint(root), "Project root: \r\n" + root);
    QCOMPARE(activeDirectoryHint(root), "Active directory: \r\n" + root);
}

// The active directory is a node path: the root's text, a separator, the node names.
void TestProjectRoot::keptActiveDirectory_data() {
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("active");
    QTest::addColumn<QString>("kept");
    QTest::newRow("the root itself") << "/home/x/java"
                                     << "/home/x/java"
                                     << "";
    QTest::newRow("a node below it") << "/home/x/java"
                                     << "/home/x/java/week4"
                                     << "week4";
    QTest::newRow("two levels down") << "/home/x/java"
                                     << "/home/x/java/src/util"
                                     << "src/util";
    // The root's own separator stays and another one is added before the node, hence the doubled
    // separator in the active path. Cutting the root's text and one separator leaves "week1".
    QTest::newRow("a root ending in a separator") << "/srv/java/"
                                                  << "/srv/java//week1"
                                                  << "week1";
    // "/home/x/javascript" starts with the text "/home/x/java", but "script" follows where a
    // separator must be. Without that check the kept path would be "script".
    QTest::newRow("a sibling that starts alike") << "/home/x/java"
                                                 << "/home/x/javascript"
                                                 << "";
    QTest::newRow("outside the root") << "/home/x/java"
                                      << "/tmp"
                                      << "";
    // An empty root plus a separator is a leading part of "/week4", so an empty root needs its own
    // test; otherwise "week4" would be kept.
    QTest::newRow("no root") << ""
                             << "/week4"
                             << "";
    QTest::newRow("no active directory") << "/home/x/java"
                                         << ""
                                         << "";
}

void TestProjectRoot::keptActiveDirectory() {
    QFETCH(QString, root);
    QFETCH(QString, active);
    QFETCH(QString, kept);
    // The namespace is needed: inside this class the bare name finds the test slot and not the
    // function under test. The same goes for keptActiveDirectoryNodes() below.
    QCOMPARE(tamso::keptActiveDirectory(root, active), kept);
}

void TestProjectRoot::keptActiveDirectoryNodes_data() {
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QStringList>("nodes");
    // The root gives an empty list, and so do the refused paths further down. A caller cannot tell
    // the two apart by the list.
    QTest::newRow("the root") << "" << QStringList();
    QTest::newRow("one node") << "week4" << QStringList{"week4"};
    QTest::newRow("two nodes") << "src/util" << QStringList{"src", "util"};
    QTest::newRow("a blank and a backslash are names")
        << "week 1/a\\b" << QStringList{"week 1", "a\\b"};
    QTest::newRow("absolute") << "/etc" << QStringList();
    QTest::newRow("up and out") << "../other" << QStringList();
    // One bad part rejects the whole path; the good parts before it are not returned.
    // "src/../../other" gives no nodes, not "src".
    QTest::newRow("up in the middle") << "src/../../other" << QStringList();
    QTest::newRow("a dot") << "./week4" << QStringList();
    QTest::newRow("a doubled separator") << "src//util" << QStringList();
    QTest::newRow("a trailing separator") << "week4/" << QStringList();
    // Only a part that is exactly "." or ".." is refused. Leading dots in a longer name are
    // allowed.
    QTest::newRow("dots in a name") << "..week" << QStringList{"..week"};
}

void TestProjectRoot::keptActiveDirectoryNodes() {
    QFETCH(QString, kept);
    QFETCH(QStringList, nodes);
    QCOMPARE(tamso::keptActiveDirectoryNodes(kept), nodes);
}

// No application object is needed, as the tests deal only with texts and files. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(TestProjectRoot)
#include "test_project_root.moc"
