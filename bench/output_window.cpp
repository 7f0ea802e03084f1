// The compiler output window fed 1, 8 and 64 MB of compiler-like output by a compiler that
// prints a file, from the start of the compile to the painted result, against the same file
// read through a plain pipe by `cat`. 64 MB stays below the bound at which a compile is stopped.
//   output_window [LARGEST_MEGABYTES]   (default 64)
#include "compile/compile_commands.h"
#include "jdk/package_root.h"
#include "timing.h"
#include "ui/compileroutputwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

using namespace tamso;

namespace {

// Errors with their source and caret lines, as javac prints them, up to `bytes`.
void writeOutput(const QString &path, qint64 bytes) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QByteArray chunk;
    for (qint64 written = 0, n = 0; written < bytes; ++n) {
        chunk += "./src/shop/Cart.java:" + QByteArray::number(n % 5000 + 1) +
                 ": error: cannot find symbol\n        total += item.prize();\n"
                 "                          ^\n  symbol:   method prize()\n";
        if (chunk.size() > (1 << 20) || written + chunk.size() >= bytes) {
            chunk.truncate(std::min<qint64>(chunk.size(), bytes - written));
            file.write(chunk);
            written += chunk.size();
            chunk.clear();
        }
    }
}

double catMilliseconds(const QString &path) {
    return bench::bestMilliseconds(3, [&] {
        QProcess cat;
        cat.start(QStringLiteral("cat"), {path});
        cat.waitForFinished(-1);
        cat.readAllStandardOutput();
    });
}

// One compile through the real window, until its result is painted.
double showMilliseconds(CompilerOutputWindow &window, const QString &root, const QString &jdk) {
    return bench::bestMilliseconds(3, [&] {
        Compilation compilation(window, [] {});
        const QString all = wholeProjectTarget();
        compilation.start(root, {all, all, javaSourceNames(root), root, {root}}, jdk);
        compilation.waitForEnd();
        window.repaint();
        QApplication::processEvents();
    });
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const qint64 largest = argc > 1 ? std::atoll(argv[1]) : 64;
    QTemporaryDir dir;
    const QString jdk = dir.filePath(QStringLiteral("jdk"));
    const QString output = dir.filePath(QStringLiteral("output.txt"));
    const QString compiler = jdk + QStringLiteral("/bin/javac");
    QDir().mkpath(jdk + QStringLiteral("/bin"));
    QFile script(compiler);
    script.open(QIODevice::WriteOnly);
    script.write(("#!/bin/sh\nexec cat '" + output + "'\n").toUtf8());
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    CompilerOutputWindow window;
    window.show();
    double previous = 0;
    for (qint64 megabytes = 1; megabytes <= largest; megabytes *= 8) {
        writeOutput(output, megabytes * 1000 * 1000);
        const double cat = catMilliseconds(output);
        const double shown = showMilliseconds(window, dir.path(), jdk);
        std::printf("%4lld MB: cat %7.1f ms, shown in %8.1f ms (%6.1f x cat", megabytes, cat, shown,
                    shown / cat);
        if (previous > 0)
            std::printf(", %.1f x the size eight times smaller", shown / previous);
        std::printf(")  %s\n", qPrintable(window.windowTitle()));
        previous = shown;
    }
    return 0;
}
