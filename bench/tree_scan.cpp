// How long the project tree takes on a big project, against `find ROOT -type d` on the same tree.
//   tree_scan [DIRECTORIES]   (default 20000)
#include "timing.h"
#include "ui/project_tree_view.h"
#include "workspace/directory_tree.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstdio>

namespace {

// A project-like tree: packages of ten levels deep at most, ten to twenty children each.
int generate(const QString &root, int wanted) {
    int made = 0;
    std::vector<QString> level{root};
    while (made < wanted) {
        std::vector<QString> next;
        for (const QString &dir : level) {
            for (int i = 0; i < 15 && made < wanted; ++i, ++made) {
                const QString child = dir + QStringLiteral("/pkg%1").arg(i);
                QDir().mkdir(child);
                next.push_back(child);
            }
        }
        level.swap(next);
    }
    return made;
}

} // namespace

using namespace tamso;

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int wanted = argc > 1 ? std::atoi(argv[1]) : 20000;
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/proj");
    QDir().mkdir(root);
    const int made = generate(root, wanted);

    const double find = bench::bestMilliseconds(5, [&] {
        QProcess process;
        process.start(QStringLiteral("find"), {root, QStringLiteral("-type"), QStringLiteral("d")});
        process.waitForFinished(-1);
        process.readAllStandardOutput();
    });
    const double scan = bench::bestMilliseconds(5, [&] { tamso::scanDirectoryTree(root); });
    QTreeWidget view;
    view.resize(184, 368);
    view.show();
    const double shown = bench::bestMilliseconds(5, [&] {
        tamso::showDirectoryTree(&view, tamso::scanDirectoryTree(root));
        QApplication::processEvents();
    });

    std::printf("directories: %d\n", made);
    std::printf("find -type d:       %8.1f ms\n", find);
    std::printf("scan:               %8.1f ms  (%.2f x find)\n", scan, scan / find);
    std::printf("scan and tree view: %8.1f ms  (%.2f x find)\n", shown, shown / find);
    return 0;
}
