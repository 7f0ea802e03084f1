// What following the disc costs on a project of many folders, against `find ROOT -type d` on the
// same tree: watching every folder of a new tree, a Ctrl+R that watches the same folders again,
// and one folder made and shown (the level read, the node inserted, the watch added).
//   disc_watch [DIRECTORIES]   (default 20000)
#include "workspace/disc_watch.h"
#include "timing.h"
#include "ui/project_tree_view.h"
#include "workspace/directory_tree.h"
#include "workspace/folder_level.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstdio>

namespace {

// Packages of fifteen children each, level by level.
void generate(const QString &root, int wanted) {
    std::vector<QString> level{root};
    for (int made = 0; made < wanted;) {
        std::vector<QString> next;
        for (const QString &dir : level)
            for (int i = 0; i < 15 && made < wanted; ++i, ++made) {
                next.push_back(dir + QStringLiteral("/pkg%1").arg(i));
                QDir().mkdir(next.back());
            }
        level.swap(next);
    }
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int wanted = argc > 1 ? std::atoi(argv[1]) : 20000;
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/many");
    QDir().mkdir(root);
    generate(root, wanted);
    QTreeWidget view;
    view.resize(184, 368);
    view.show();
    const tamso::DirectoryNode tree = tamso::scanDirectoryTree(root).root;
    tamso::showDirectoryTree(&view, tree);

    const double find = tamso::bench::bestMilliseconds(5, [&] {
        QProcess process;
        process.start(QStringLiteral("find"), {root, QStringLiteral("-type"), QStringLiteral("d")});
        process.waitForFinished(-1);
        process.readAllStandardOutput();
    });
    const double fresh = tamso::bench::bestMilliseconds(5, [&] {
        tamso::DiscWatch watch; // a new instance: every folder is watched anew
        watch.followTree(tree);
    });
    tamso::DiscWatch watch;
    watch.followTree(tree);
    const double again = tamso::bench::bestMilliseconds(5, [&] { watch.followTree(tree); });
    const QString parent = root + QStringLiteral("/pkg3");
    int made = 0;
    const double shown = tamso::bench::bestMilliseconds(5, [&] {
        const QString folder = parent + QStringLiteral("/new%1").arg(made++);
        QDir().mkdir(folder);
        QTreeWidgetItem *node = tamso::treeNodeOfPath(&view, parent);
        const tamso::FolderLevelChange change =
            tamso::compareFolderLevel(parent, tamso::childTexts(node));
        tamso::applyFolderLevelChange(&view, node, change);
        for (const auto &[index, child] : change.added)
            watch.followFolder(parent + u'/' + child.text, child);
    });
    std::printf("%d directories, %lld watched\n", wanted, qlonglong(watch.followed().size()));
    std::printf("  find -type d:          %8.1f ms\n", find);
    std::printf("  watch a new tree:      %8.1f ms  (%.2f x find)\n", fresh, fresh / find);
    std::printf("  watch it again:        %8.1f ms  (%.2f x find)\n", again, again / find);
    std::printf("  one folder made:       %8.2f ms  (%.4f x find)\n", shown, shown / find);
    return 0;
}
