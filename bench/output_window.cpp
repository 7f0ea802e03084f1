// The compiler output window fed compiler-like output by a compiler that prints a file, from the
// start of the compile to the painted result, against the same file through `cat FILE | cat`, in
// turns (medians); then the peak memory (VmHWM) of a window that showed 64 MiB, against an idle
// window, each a process of its own. 64 MiB is the most a compile may print.
//   output_window [LARGEST_MEGABYTES]   (default 64)
#include "compile/compile_commands.h"
#include "jdk/package_root.h"
#include "timing.h"
#include "ui/compileroutputwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

using namespace tamso;

namespace {

// Errors with their source and caret lines, as javac prints them.
QByteArray javacError(qint64 n) {
    return "./src/shop/Cart.java:" + QByteArray::number(n % 5000 + 1) +
           ": error: cannot find symbol\n        total += item.prize();\n"
           "                          ^\n  symbol:   method prize()\n";
}

// One line each, as many as the acceptance check's compiler prints.
QByteArray oneLineError(qint64 n) { return "B.java:" + QByteArray::number(n) + ": error: x\n"; }

void writeOutput(const QString &path, qint64 bytes, QByteArray (*unit)(qint64)) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QByteArray chunk;
    for (qint64 written = 0, n = 0; written < bytes; ++n) {
        chunk += unit(n);
        if (chunk.size() > (1 << 20) || written + chunk.size() >= bytes) {
            chunk.truncate(std::min<qint64>(chunk.size(), bytes - written));
            file.write(chunk);
            written += chunk.size();
            chunk.clear();
        }
    }
}

double catMilliseconds(const QString &path) {
    QElapsedTimer timer;
    timer.start();
    QProcess::execute(
        QStringLiteral("sh"),
        {QStringLiteral("-c"), QStringLiteral("cat '%1' | cat >/dev/null").arg(path)});
    return timer.nsecsElapsed() / 1e6;
}

// One compile through the real window, until its result is painted; the event loop runs meanwhile,
// as in the program, so that the window paints the progress too.
double showMilliseconds(CompilerOutputWindow &window, const QString &root, const QString &jdk) {
    QElapsedTimer timer;
    timer.start();
    Compilation compilation(window, [] {});
    QEventLoop loop;
    QObject::connect(&compilation, &Compilation::finished, &loop, &QEventLoop::quit);
    const QString all = wholeProjectTarget();
    compilation.start(root, {all, all, javaSourceNames(root), root, {root}}, jdk);
    loop.exec();
    window.repaint();
    QApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

// A folder with a compiler that prints the file `output.txt` beside it, and the sources that the
// output names, so that its diagnostics are links.
struct FakeJdk {
    QTemporaryDir dir;
    QString jdk = dir.filePath(QStringLiteral("jdk"));
    QString output = dir.filePath(QStringLiteral("output.txt"));
    FakeJdk() {
        const QString compiler = jdk + QStringLiteral("/bin/javac");
        QDir().mkpath(jdk + QStringLiteral("/bin"));
        QFile script(compiler);
        script.open(QIODevice::WriteOnly);
        script.write(("#!/bin/sh\nexec cat '" + output + "'\n").toUtf8());
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QDir(dir.path()).mkpath(QStringLiteral("src/shop"));
        for (const char *source : {"B.java", "src/shop/Cart.java"})
            QFile(dir.filePath(QLatin1StringView(source))).open(QIODevice::WriteOnly);
    }
};

long ownPeakKilobytes(const char *field = "VmHWM:") {
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

// In a process of its own: the window idle, or after showing `bytes` of javac-like output.
int reportPeak(qint64 bytes) {
    FakeJdk fake;
    CompilerOutputWindow window;
    window.show();
    QApplication::processEvents();
    if (bytes > 0) {
        writeOutput(fake.output, bytes, javacError);
        showMilliseconds(window, fake.dir.path(), fake.jdk);
    }
    std::printf("%ld %ld\n", ownPeakKilobytes(), ownPeakKilobytes("VmRSS:"));
    return 0;
}

// The peak and the resident memory at the end, in kilobytes.
std::pair<long, long> peakKilobytes(qint64 bytes) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--peak"), QString::number(bytes)});
    child.waitForFinished(-1);
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    return {figures.value(0).toLong(), figures.value(1).toLong()};
}

void measure(CompilerOutputWindow &window, FakeJdk &fake, const char *shape, qint64 bytes,
             QByteArray (*unit)(qint64), double &previous) {
    writeOutput(fake.output, bytes, unit);
    std::vector<double> cats, shows;
    for (int turn = 0; turn < 5; ++turn) {
        cats.push_back(catMilliseconds(fake.output));
        shows.push_back(showMilliseconds(window, fake.dir.path(), fake.jdk));
    }
    const double cat = bench::median(cats), shown = bench::median(shows);
    std::printf("%-22s %5.1f MB: cat|cat %7.1f ms, shown in %8.1f ms (%5.2f x cat|cat", shape,
                bytes / 1e6, cat, shown, shown / cat);
    if (previous > 0)
        std::printf(", %.1f x the size eight times smaller", shown / previous);
    std::printf(")  %s\n", qPrintable(window.windowTitle()));
    previous = shown;
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--peak")
        return reportPeak(std::atoll(argv[2]));
    const qint64 largest = argc > 1 ? std::atoll(argv[1]) : 64;
    FakeJdk fake;
    CompilerOutputWindow window;
    window.show();
    double previous = 0;
    for (const qint64 lines : {50000, 500000})
        measure(window, fake, "one-line diagnostics", lines * oneLineError(lines).size(),
                oneLineError, previous);
    previous = 0;
    for (qint64 megabytes = 1; megabytes <= largest; megabytes *= 8)
        measure(window, fake, "javac's errors", megabytes * 1000 * 1000, javacError, previous);
    const long idle = peakKilobytes(0).first;
    const qint64 most = (qint64(64) << 20) - 1;
    const auto [peak, resident] = peakKilobytes(most);
    std::printf("peak memory (VmHWM): idle window %.1f MiB, with 64 MiB of output %.1f MiB: "
                "%.1f MiB more (%.2f x the output); resident at the end %.1f MiB more\n",
                idle / 1024.0, peak / 1024.0, (peak - idle) / 1024.0,
                (peak - idle) * 1024.0 / double(most), (resident - idle) / 1024.0);
    return 0;
}
