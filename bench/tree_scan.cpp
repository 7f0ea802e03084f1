// How long the project tree takes, against `find ROOT -type d` on the same tree: a project of many
// directories, and one of a few directories that hold many files.
//   tree_scan [DIRECTORIES [FILES]]   (default 20000 directories; 3 directories of 60000 files)
#include "timing.h"
#include "ui/project_tree_view.h"
#include "workspace/directory_tree.h"

#include <QApplication>
#include <QDir>
#include <QFile>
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

// Three directories below the root, the files spread over the root and them.
void generateFull(const QString &root, int files) {
    const QStringList places{root, root + QStringLiteral("/src"), root + QStringLiteral("/lib"),
                             root + QStringLiteral("/src/util")};
    for (const QString &place : places)
        QDir().mkpath(place);
    for (int i = 0; i < files; ++i) {
        QFile file(places[i % places.size()] + QStringLiteral("/F%1.java").arg(i));
        file.open(QIODevice::WriteOnly);
    }
}

void measure(const char *label, const QString &root, QTreeWidget &view) {
    const double find = tamso::bench::bestMilliseconds(5, [&] {
        QProcess process;
        process.start(QStringLiteral("find"), {root, QStringLiteral("-type"), QStringLiteral("d")});
        process.waitForFinished(-1);
        process.readAllStandardOutput();
    });
    const double scan = tamso::bench::bestMilliseconds(5, [&] { tamso::scanDirectoryTree(root); });
    const double shown = tamso::bench::bestMilliseconds(5, [&] {
        tamso::showDirectoryTree(&view, tamso::scanDirectoryTree(root).root);
        QApplication::processEvents();
    });
    std::printf("%s\n", label);
    std::printf("  find -type d:       %8.1f ms\n", find);
    std::printf("  scan:               %8.1f ms  (%.2f x find)\n", scan, scan / find);
    std::printf("  scan and tree view: %8.1f ms  (%.2f x find)\n", shown, shown / find);
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int wanted = argc > 1 ? std::atoi(argv[1]) : 20000;
    const int files = argc > 2 ? std::atoi(argv[2]) : 60000;
    QTemporaryDir dir;
    QTreeWidget view;
    view.resize(184, 368);
    view.show();

    const QString many = dir.path() + QStringLiteral("/many");
    QDir().mkdir(many);
    const int made = generate(many, wanted);
    measure(QStringLiteral("%1 directories").arg(made).toUtf8().constData(), many, view);

    const QString full = dir.path() + QStringLiteral("/full");
    generateFull(full, files);
    measure(QStringLiteral("3 directories, %1 files").arg(files).toUtf8().constData(), full, view);
    return 0;
}
