// A tree click on a directory of many files (half sources, half classes) until both lists are
// painted and their rows in view marked, against reading the directory with readdir alone and
// against `ls -f` as a whole process.
//   list_fill [ENTRIES...]   (default 10000 50000)
#include "timing.h"
#include "ui/file_list_box.h"
#include "workspace/file_mask.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <dirent.h>

using namespace tamso;

namespace {

// The bytes of a real class file with a main method, or of a bare header without a JDK.
QByteArray classFileBytes(const QString &scratch) {
    QFile source(scratch + QStringLiteral("/Hello.java"));
    if (source.open(QIODevice::WriteOnly))
        source.write("public class Hello { public static void main(String[] a) {} }\n");
    source.close();
    QProcess javac;
    javac.start(QStringLiteral("javac"), {source.fileName()});
    javac.waitForFinished(-1);
    QFile compiled(scratch + QStringLiteral("/Hello.class"));
    if (compiled.open(QIODevice::ReadOnly))
        return compiled.readAll();
    return QByteArray::fromHex("cafebabe00000041");
}

// As a class-file reader would: read the file, look for a main method's name and descriptor.
ClassMark readsAsRunnable(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ClassMark::Plain;
    const QByteArray bytes = file.readAll();
    return bytes.startsWith("\xca\xfe\xba\xbe") && bytes.contains("main") &&
                   bytes.contains("([Ljava/lang/String;)V")
               ? ClassMark::Runnable
               : ClassMark::Plain;
}

void fill(const QString &dir, int entries, const QByteArray &classBytes) {
    QDir().mkpath(dir);
    for (int i = 0; i < entries / 2; ++i) {
        QFile source(dir + QStringLiteral("/S%1.java").arg(i));
        source.open(QIODevice::WriteOnly);
        QFile compiled(dir + QStringLiteral("/S%1.class").arg(i));
        compiled.open(QIODevice::WriteOnly);
        compiled.write(classBytes);
    }
}

long readdirAlone(const QString &dir) {
    long count = 0;
    DIR *stream = opendir(QFile::encodeName(dir).constData());
    while (readdir(stream))
        ++count;
    closedir(stream);
    return count;
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {10000, 50000};
    QTemporaryDir scratch;
    const QByteArray classBytes = classFileBytes(scratch.path());

    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    FileListBox sources, classes;
    layout->addWidget(&sources);
    layout->addWidget(&classes);
    window.resize(368, 319);
    sources.list().setMask(sourcesMask());
    classes.list().setMask(classesMask());
    classes.setMarkTest(readsAsRunnable);
    window.show();
    QApplication::processEvents();

    const QString empty = scratch.path() + QStringLiteral("/a");
    QDir().mkpath(empty);
    for (int entries : sizes) {
        const QString big = scratch.path() + QStringLiteral("/big%1").arg(entries);
        fill(big, entries, classBytes);
        const double alone = bench::bestMilliseconds(7, [&] { readdirAlone(big); });
        const double ls = bench::bestMilliseconds(7, [&] {
            QProcess process;
            process.start(QStringLiteral("ls"), {QStringLiteral("-f"), big});
            process.waitForFinished(-1);
            process.readAllStandardOutput();
        });
        // As a tree click: the new directory for both lists, then the click's re-read of both.
        const double click = bench::bestMilliseconds(7, [&] {
            setDirectoryOfLists(empty, {&sources.list(), &classes.list()});
            QApplication::processEvents();
            setDirectoryOfLists(big, {&sources.list(), &classes.list()});
            rereadLists({&sources.list(), &classes.list()});
            QApplication::processEvents();
            QApplication::processEvents();
        });
        int marked = 0;
        for (int row = 0; row < classes.count(); ++row)
            marked += classes.rowMarkedRunnable(row);
        std::printf("entries: %d (%lld sources, %lld classes, %d marked runnable in view)\n",
                    entries, static_cast<long long>(sources.count()),
                    static_cast<long long>(classes.count()), marked);
        std::printf("  readdir alone: %8.2f ms\n", alone);
        std::printf("  ls -f:         %8.2f ms\n", ls);
        std::printf("  click, lists:  %8.2f ms  (%.2f x readdir, %.2f x ls -f)\n", click,
                    click / alone, click / ls);
    }
    return 0;
}
