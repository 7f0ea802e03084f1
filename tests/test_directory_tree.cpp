// The project tree scan: which directories become nodes, their order, links and odd directories.
#include "support/file_tree.h"
#include "ui/project_tree_view.h"
#include "workspace/directory_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <sys/stat.h>
#include <unistd.h>

using namespace tamso;

namespace {

// One line a node, indented two blanks a level, in tree order.
QStringList dump(const DirectoryNode &root) {
    QStringList lines;
    std::vector<std::pair<const DirectoryNode *, int>> todo{{&root, 0}};
    while (!todo.empty()) {
        const auto [node, depth] = todo.back();
        todo.pop_back();
        lines.append(QString(depth * 2, u' ') + node->text);
        for (auto it = node->children.rbegin(); it != node->children.rend(); ++it)
            todo.emplace_back(&*it, depth + 1);
    }
    return lines;
}

QStringList indented(const QString &root, const QStringList &below) {
    return QStringList{root} + below;
}

} // namespace

class TestDirectoryTree : public QObject {
    Q_OBJECT
private slots:
    void scan_data();
    void scan();
    void rootThatCannotBeReadIsAlone_data();
    void rootThatCannotBeReadIsAlone();
    void links_data();
    void links();
    void diamondOfLinks_data();
    void diamondOfLinks();
    void systemTreesAreNeverScanned_data();
    void systemTreesAreNeverScanned();
    void namesThatAreNotUtf8();
    void veryDeepTree();
    void unreadableSubdirectoryHasNoChildren();
    void holdsJavaSource_data();
    void holdsJavaSource();
    void longNamesOfEachLevel();
    void columnAsWideAsEveryRowMeasured_data();
    void columnAsWideAsEveryRowMeasured();
};

void TestDirectoryTree::scan_data() {
    QTest::addColumn<QStringList>("entries"); // laid out below the root
    QTest::addColumn<QStringList>("below");   // the dump without the root line

    QTest::newRow("no subdirectories") << QStringList{"A.java"} << QStringList{};
    QTest::newRow("files give no nodes")
        << QStringList{"src/", "src/Main.java", "README", "x.class"} << QStringList{"  src"};
    QTest::newRow("collation order, not byte order")
        << QStringList{"Gamma/", "alpha/", "Beta/"} << QStringList{"  alpha", "  Beta", "  Gamma"};
    QTest::newRow("names compare as texts")
        << QStringList{"9/", "10/"} << QStringList{"  10", "  9"};
    QTest::newRow("every level sorted, depth first")
        << QStringList{"b/z/", "b/y/", "a/q/deep/", "a/p/"}
        << QStringList{"  a", "    p", "    q", "      deep", "  b", "    y", "    z"};
    QTest::newRow("hidden directories and all below them left out")
        << QStringList{".git/objects/", "src/.cache/", "src/main/"}
        << QStringList{"  src", "    main"};
    QTest::newRow("odd names kept as listed")
        << QStringList{"with blank/", "back\\slash/", "colon:s/", "quote'\"/"}
        << QStringList{"  back\\slash", "  colon:s", "  quote'\"", "  with blank"};
}

void TestDirectoryTree::scan() {
    QFETCH(QStringList, entries);
    QFETCH(QStringList, below);
    QTemporaryDir dir;
    test::layOut(dir.path(), entries);
    QCOMPARE(dump(scanDirectoryTree(dir.path()).root), indented(dir.path(), below));
}

void TestDirectoryTree::rootThatCannotBeReadIsAlone_data() {
    QTest::addColumn<QString>("root");
    QTest::newRow("missing") << "/nonexistent/tamso/proj";
    QTest::newRow("a file") << "/etc/hostname";
    QTest::newRow("empty") << "";
}

void TestDirectoryTree::rootThatCannotBeReadIsAlone() {
    QFETCH(QString, root);
    QCOMPARE(dump(scanDirectoryTree(root).root), QStringList{root});
}

void TestDirectoryTree::links_data() {
    // Laid out below the root; OUT stands for a directory outside it, ROOT for the root.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("below");

    QTest::newRow("link to an ancestor: a node without children")
        << QStringList{"lib/util/", "lib/util/back -> ../.."}
        << QStringList{"  lib", "    util", "      back"};
    QTest::newRow("link to the root itself")
        << QStringList{"self -> .", "src/"} << QStringList{"  self", "  src"};
    QTest::newRow("link to the file system's root")
        << QStringList{"top -> /", "src/"} << QStringList{"  src", "  top"};
    QTest::newRow("link to the root's parent") << QStringList{"up -> .."} << QStringList{"  up"};
    QTest::newRow("link to /proc and /sys")
        << QStringList{"p -> /proc", "s -> /sys/kernel"} << QStringList{"  p", "  s"};
    QTest::newRow("link outside the project: not followed")
        << QStringList{"shared -> OUT"} << QStringList{"  shared"};
    QTest::newRow("link to a sibling that sorts first: the sibling keeps its subtree")
        << QStringList{"zz/inner/", "a -> zz"} << QStringList{"  a", "  zz", "    inner"};
    QTest::newRow("link to a sibling that sorts last")
        << QStringList{"a/inner/", "zz -> a"} << QStringList{"  a", "    inner", "  zz"};
    QTest::newRow("link into a hidden directory: followed by the first link only")
        << QStringList{".store/pkg/deep/", "one -> .store/pkg", "two -> .store/pkg"}
        << QStringList{"  one", "    deep", "  two"};
    QTest::newRow("absolute link inside the project: followed")
        << QStringList{".store/pkg/deep/", "one -> ROOT/.store/pkg"}
        << QStringList{"  one", "    deep"};
    QTest::newRow("dangling link and link to a file: no nodes")
        << QStringList{"gone -> nowhere", "file", "f -> file", "src/"} << QStringList{"  src"};
    QTest::newRow("a hidden link is left out") << QStringList{".lib -> OUT"} << QStringList{};
}

void TestDirectoryTree::links() {
    QFETCH(QStringList, entries);
    QFETCH(QStringList, below);
    QTemporaryDir dir;
    const QString root = dir.filePath("proj");
    const QString outside = dir.filePath("outside");
    QVERIFY(QDir().mkpath(outside + "/common"));
    test::layOut(root, entries.replaceInStrings("ROOT", root).replaceInStrings("OUT", outside));
    QCOMPARE(dump(scanDirectoryTree(root).root), indented(root, below));
}

// Each level holds two links to the next one: entered once, the scan stays linear.
void TestDirectoryTree::diamondOfLinks_data() {
    QTest::addColumn<bool>("levelsHidden");
    QTest::newRow("levels reachable as directories") << false;
    QTest::newRow("levels reachable only through the links") << true;
}

void TestDirectoryTree::diamondOfLinks() {
    QFETCH(bool, levelsHidden);
    QTemporaryDir dir;
    const QString root = dir.filePath("proj");
    const int levels = 20;
    const QString place = levelsHidden ? ".levels/" : "";
    QStringList entries;
    for (int level = 1; level <= levels; ++level) {
        entries << QStringLiteral("%1l%2/").arg(place).arg(level, 2, 10, QChar(u'0'));
        if (level < levels)
            for (const char *name : {"a", "b"})
                entries << QStringLiteral("%1l%2/%3 -> ../l%4")
                               .arg(place)
                               .arg(level, 2, 10, QChar(u'0'))
                               .arg(name)
                               .arg(level + 1, 2, 10, QChar(u'0'));
    }
    if (levelsHidden)
        entries << "a -> .levels/l01"
                << "b -> .levels/l01";
    test::layOut(root, entries);
    const QStringList lines = dump(scanDirectoryTree(root).root);
    QStringList expected{root};
    if (levelsHidden) {
        // a/a/a/... follows the chain to its end; every "b" is a node without children.
        for (int depth = 1; depth <= levels; ++depth)
            expected << QString(depth * 2, u' ') + "a";
        for (int depth = levels; depth >= 1; --depth)
            expected << QString(depth * 2, u' ') + "b";
    } else {
        for (int level = 1; level <= levels; ++level) {
            expected << QStringLiteral("  l%1").arg(level, 2, 10, QChar(u'0'));
            if (level < levels)
                expected << "    a"
                         << "    b";
        }
    }
    QCOMPARE(lines, expected);
}

void TestDirectoryTree::systemTreesAreNeverScanned_data() {
    QTest::addColumn<QString>("root");
    QTest::newRow("/") << "/";
    QTest::newRow("//") << "//";
    QTest::newRow("/tmp/..") << "/tmp/..";
    QTest::newRow("/proc") << "/proc";
    QTest::newRow("below /proc") << "/proc/self";
    QTest::newRow("/sys") << "/sys";
    QTest::newRow("below /sys") << "/sys/kernel";
}

void TestDirectoryTree::systemTreesAreNeverScanned() {
    QFETCH(QString, root);
    QCOMPARE(dump(scanDirectoryTree(root).root), QStringList{root});
}

// A name that is not UTF-8 shows its odd bytes as \xHH and is never entered, even beside a
// directory whose name is the text U+FFFD would otherwise stand for.
void TestDirectoryTree::namesThatAreNotUtf8() {
    QTemporaryDir dir;
    const QByteArray base = QFile::encodeName(dir.path());
    const QByteArrayList made{"/a\xff", "/a\xff/inner", "/a\xef\xbf\xbd", "/a\xef\xbf\xbd/x"};
    for (const QByteArray &path : made)
        QVERIFY(::mkdir(base + path, 0755) == 0);
    const DirectoryNode tree = scanDirectoryTree(dir.path()).root;
    // Qt cannot name these directories to remove them.
    for (auto it = made.rbegin(); it != made.rend(); ++it)
        ::rmdir(base + *it);
    QCOMPARE(dump(tree), indented(dir.path(), {"  a\\xFF", u"  a\uFFFD"_qs, "    x"}));
    QVERIFY(!tree.children[0].exact);
    QVERIFY(tree.children[1].exact);
}

void TestDirectoryTree::veryDeepTree() {
    QTemporaryDir dir;
    const int depth = 1500;
    QString path = dir.path();
    for (int i = 0; i < depth; ++i)
        path += QStringLiteral("/d");
    QVERIFY(QDir().mkpath(path));
    const QStringList lines = dump(scanDirectoryTree(dir.path()).root);
    QCOMPARE(lines.size(), depth + 1);
    QCOMPARE(lines.last(), QString(depth * 2, u' ') + "d");
}

// As root every directory can be read, so the scan then runs as an unprivileged user.
void TestDirectoryTree::unreadableSubdirectoryHasNoChildren() {
    QTemporaryDir dir;
    QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7755));
    QVERIFY(QDir().mkpath(dir.filePath("open/inner")));
    QVERIFY(QDir().mkpath(dir.filePath("closed/secret")));
    QVERIFY(QFile::setPermissions(dir.filePath("closed"), QFileDevice::WriteOwner));
    // A copy of the scanner beside the tree: the build folder may be closed to that user.
    const QString scanner = dir.filePath("scan_tree");
    QVERIFY(QFile::copy(TAMSO_SCAN_TREE, scanner));
    QVERIFY(QFile::setPermissions(scanner, QFileDevice::Permissions(0x7755)));
    QProcess scan;
    if (geteuid() == 0)
        scan.start("setpriv",
                   {"--reuid=65534", "--regid=65534", "--clear-groups", scanner, dir.path()});
    else
        scan.start(scanner, {dir.path()});
    QVERIFY(scan.waitForFinished());
    QCOMPARE(scan.exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(scan.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
             indented(dir.path(), {"  closed", "  open", "    inner"}));
    QFile::setPermissions(dir.filePath("closed"), QFileDevice::Permissions(0x7700));
}

void TestDirectoryTree::holdsJavaSource_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("root");
    QTest::addColumn<bool>("holds");
    QTest::newRow("nothing") << QStringList{"notes.txt", "A.class", "src/"} << "" << false;
    QTest::newRow("at the top") << QStringList{"A.java"} << "" << true;
    QTest::newRow("deep down") << QStringList{"week1/a/b/C.java"} << "" << true;
    QTest::newRow("after many folders") << QStringList{"a/", "b/", "c/", "z/Z.java"} << "" << true;
    QTest::newRow("a folder named like one") << QStringList{"A.java/"} << "" << false;
    QTest::newRow("another case") << QStringList{"A.JAVA"} << "" << false;
    QTest::newRow("only the ending") << QStringList{"java", "x.javac"} << "" << false;
    QTest::newRow("a link to a source")
        << QStringList{"real.txt", "A.java -> real.txt"} << "" << true;
    QTest::newRow("a dangling link") << QStringList{"A.java -> gone"} << "" << false;
    QTest::newRow("in a hidden folder only") << QStringList{".git/A.java"} << "" << false;
    QTest::newRow("hidden itself") << QStringList{".A.java"} << "" << false;
    QTest::newRow("only through a link outside the root")
        << QStringList{"out/A.java", "in/link -> ../out"} << "in" << false;
    QTest::newRow("through a link inside the root")
        << QStringList{".store/A.java", "link -> .store"} << "" << true;
}

void TestDirectoryTree::holdsJavaSource() {
    QFETCH(QStringList, files);
    QFETCH(QString, root);
    QFETCH(bool, holds);
    QTemporaryDir dir;
    test::layOut(dir.path(), files);
    QCOMPARE(scanDirectoryTree(dir.filePath(root)).holdsJavaSource, holds);
}

// The root and, on each level, the eight longest names: the widest row is among them.
void TestDirectoryTree::longNamesOfEachLevel() {
    QTemporaryDir dir;
    QStringList entries;
    for (int length = 1; length <= 12; ++length)
        entries << QString(length, u'a') + u'/'
                << QStringLiteral("b/") + QString(length, u'c') + u'/';
    entries << "b/ccccc/" + QString(3, u'd') + u'/';
    test::layOut(dir.path(), entries);
    const DirectoryNode root = scanDirectoryTree(dir.path()).root;
    QVERIFY(root.longName);
    QStringList marked;
    std::vector<const DirectoryNode *> todo{&root};
    while (!todo.empty()) {
        const DirectoryNode *node = todo.back();
        todo.pop_back();
        for (const DirectoryNode &child : node->children) {
            todo.push_back(&child);
            if (child.longName)
                marked << child.text;
        }
    }
    marked.sort();
    QStringList expected{"ddd"};
    for (int length = 5; length <= 12; ++length)
        expected << QString(length, u'a') << QString(length, u'c');
    expected.sort();
    QCOMPARE(marked, expected);
}

void TestDirectoryTree::columnAsWideAsEveryRowMeasured_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("narrow letters outnumber wide ones")
        << QStringList{"iiiiiiiiiiiiii/", "WWWWWWWWWWWW/", "mmmmmmmmmmmmm/", "l/", "b/"};
    QTest::newRow("a short name deep down")
        << QStringList{"aaaaaaaaaaaaaaaaaaaa/", "a/b/c/d/e/f/g/h/i/j/k/WW/"};
    QTest::newRow("many alike") << QStringList{"p1/", "p2/", "p3/",  "p4/",  "p5/",  "p6/",   "p7/",
                                               "p8/", "p9/", "p10/", "p11/", "p12/", "x/p99/"};
    QTest::newRow("the root is the widest") << QStringList{"a/"};
}

// Measuring the marked rows gives the width that measuring every row gives, within a few pixels.
void TestDirectoryTree::columnAsWideAsEveryRowMeasured() {
    QFETCH(QStringList, entries);
    QTemporaryDir dir;
    test::layOut(dir.path(), entries);
    QTreeWidget view;
    view.resize(184, 368);
    view.show();
    showDirectoryTree(&view, scanDirectoryTree(dir.path()).root);
    view.header()->setResizeContentsPrecision(-1);
    const int everyRow = static_cast<QAbstractItemView &>(view).sizeHintForColumn(0);
    const int shown = view.header()->minimumSectionSize();
    QVERIFY2(shown <= everyRow && shown >= everyRow - 3,
             qPrintable(QStringLiteral("%1, every row %2").arg(shown).arg(everyRow)));
}

QTEST_MAIN(TestDirectoryTree)
#include "test_directory_tree.moc"
