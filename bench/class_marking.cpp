// Marking runnable classes: classFileRunnable over thousands of class files, against listing the
// same folder and against reading every file whole; and classFileMark, which also tells test
// classes, against classFileRunnable.
//   class_marking [FILES]   (default 5000)
#include "jdk/class_file.h"
#include "jdk/tool_locations.h"
#include "test/test_class.h"
#include "timing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

using namespace tamso;

int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 5000;
    const QString jdk = findJdk(QStringLiteral("/usr/lib/jvm"), QStringLiteral("javac"));
    QTemporaryDir dir;
    QFile source(dir.filePath("Main.java"));
    if (jdk.isEmpty() || !source.open(QIODevice::WriteOnly))
        return std::puts("needs a JDK and a temporary folder"), 1;
    source.write("public class Main { public static void main(String[] a) {"
                 " System.out.println(a.length); } int x; void f() {} }\n");
    source.close();
    QProcess::execute(jdk + "/bin/javac", {"-d", dir.path(), source.fileName()});
    QFile::rename(dir.filePath("Main.class"), dir.filePath("M.bin"));
    for (int i = 0; i < count; ++i)
        QFile::copy(dir.filePath("M.bin"), dir.filePath(QStringLiteral("C%1.class").arg(i)));

    QStringList paths;
    int runnable = 0;
    const double listed = bench::bestMilliseconds(5, [&] {
        paths.clear();
        for (const QFileInfo &info : QDir(dir.path()).entryInfoList({"*.class"}, QDir::Files))
            paths.append(info.filePath());
    });
    const double read = bench::bestMilliseconds(5, [&] {
        for (const QString &path : paths) {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            runnable += int(file.readAll().size() > 0);
        }
    });
    const double marked = bench::bestMilliseconds(5, [&] {
        runnable = 0;
        for (const QString &path : paths)
            runnable += int(classFileRunnable(path, 25));
    });
    int marks = 0;
    const double withTests = bench::bestMilliseconds(5, [&] {
        marks = 0;
        for (const QString &path : paths)
            marks += int(classFileMark(path, 25) == ClassMark::Runnable);
    });
    std::printf("%lld class files, %d runnable\n", static_cast<long long>(paths.size()), runnable);
    std::printf("listing with file info: %8.1f ms\n", listed);
    std::printf("reading each whole:     %8.1f ms\n", read);
    std::printf("classFileRunnable:      %8.1f ms  (%.2f x listing, %.2f x reading)\n", marked,
                marked / listed, marked / read);
    std::printf("classFileMark:          %8.1f ms  (%.2f x classFileRunnable, %d runnable)\n",
                withTests, withTests / marked, marks);
    return 0;
}
