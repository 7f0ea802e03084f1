// The project tree scan: which directories become nodes, their order, links and odd directories.
#include "support/user_folders_fixture.h"
#include "workspace/directory_tree.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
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
    void linksAreFollowedButNeverIntoAnAncestor();
    void veryDeepTree();
    void unreadableSubdirectoryHasNoChildren();
};

void TestDirectoryTree::scan_data() {
    QTest::addColumn<QStringList>("entries"); // directories end in "/"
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
    for (const QString &entry : entries) {
        if (entry.endsWith(u'/'))
            QVERIFY(QDir().mkpath(dir.filePath(entry)));
        else
            test::writeFile(dir.filePath(entry));
    }
    QCOMPARE(dump(scanDirectoryTree(dir.path())), indented(dir.path(), below));
}

void TestDirectoryTree::rootThatCannotBeReadIsAlone_data() {
    QTest::addColumn<QString>("root");
    QTest::newRow("missing") << "/nonexistent/tamso/proj";
    QTest::newRow("a file") << "/etc/hostname";
    QTest::newRow("empty") << "";
}

void TestDirectoryTree::rootThatCannotBeReadIsAlone() {
    QFETCH(QString, root);
    QCOMPARE(dump(scanDirectoryTree(root)), QStringList{root});
}

void TestDirectoryTree::linksAreFollowedButNeverIntoAnAncestor() {
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath("proj/lib/util")));
    QVERIFY(QDir().mkpath(dir.filePath("shared/common")));
    QVERIFY(QFile::link(dir.filePath("proj"), dir.filePath("proj/lib/util/back")));
    QVERIFY(QFile::link(dir.filePath("shared"), dir.filePath("proj/shared")));
    QVERIFY(QFile::link(dir.filePath("gone"), dir.filePath("proj/dangling")));
    const QString root = dir.filePath("proj");
    QCOMPARE(dump(scanDirectoryTree(root)),
             indented(root, {"  lib", "    util", "      back", "  shared", "    common"}));
}

void TestDirectoryTree::veryDeepTree() {
    QTemporaryDir dir;
    const int depth = 1500;
    QString path = dir.path();
    for (int i = 0; i < depth; ++i)
        path += QStringLiteral("/d");
    QVERIFY(QDir().mkpath(path));
    const QStringList lines = dump(scanDirectoryTree(dir.path()));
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

QTEST_GUILESS_MAIN(TestDirectoryTree)
#include "test_directory_tree.moc"
