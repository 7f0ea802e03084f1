// The package line of hostile sources against that of an ordinary one, in one run: the time to
// read it and the peak memory it costs (VmHWM above the resident size before); and, for the
// record, the 300 MB source read whole as the package reader read every source before.
//   source_reading [ROUNDS]   (default 20)
#include "jdk/source_package.h"
#include "timing.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tamso;

namespace {

void write(const QString &path, const QByteArray &text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A student's source of about 2 KB: a comment, the package line, a class.
QByteArray ordinarySource() {
    QByteArray text = "// Week 3: lists\npackage week3;\n\nimport java.util.*;\n\n"
                      "public class Lists {\n";
    for (int i = 0; text.size() < 2000; ++i)
        text += "    static int f" + QByteArray::number(i) +
                "(List<Integer> l) { return l.size() + " + QByteArray::number(i) + "; }\n";
    return text + "}\n";
}

// 300 MB of methods after the package line, written in 1 MB pieces.
void hugeSource(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("package huge;\npublic class Huge {\n") < 0)
        qFatal("cannot write %s", qPrintable(path));
    QByteArray piece;
    for (int i = 0; piece.size() < (1 << 20); ++i)
        piece +=
            "    int m" + QByteArray::number(i) + "() { return " + QByteArray::number(i) + "; }\n";
    for (int i = 0; i < 300; ++i)
        if (file.write(piece) != piece.size())
            qFatal("cannot write %s", qPrintable(path));
}

long statusKilobytes(const char *field) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLong();
    return -1;
}

// The peak resident size starts again at the present one.
void resetPeak() {
    QFile refs("/proc/self/clear_refs");
    if (!refs.open(QIODevice::WriteOnly) || refs.write("5") != 1)
        qFatal("cannot reset the peak resident size");
}

struct Figure {
    double ms;
    long peakKilobytes; // above the resident size before
    QString package;
};

Figure measure(int rounds, const std::function<QString()> &read) {
    resetPeak();
    const long before = statusKilobytes("VmRSS:");
    QString package;
    const double ms = bench::bestMilliseconds(rounds, [&] { package = read(); });
    return {ms, statusKilobytes("VmHWM:") - before, package};
}

// The reading of before: the whole file, then all of it as text.
QString readWhole(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return declaredPackage(QString::fromUtf8(file.readAll()).left(20).toUtf8());
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 20;
    QTemporaryDir dir;
    const QString ordinary = dir.filePath("Lists.java"), huge = dir.filePath("Huge.java"),
                  sparse = dir.filePath("Sparse.java"), pagemap = dir.filePath("Pagemap.java"),
                  fifo = dir.filePath("Fifo.java"), written = dir.filePath("Written.java"),
                  late = dir.filePath("Late.java");
    write(ordinary, ordinarySource());
    QByteArray comments;
    while (comments.size() < 60 * 1024)
        comments += "// a licence line of the kind that comes before a package line\r";
    write(late, comments + "package late;\r");
    hugeSource(huge);
    write(sparse, "package sparse;\n");
    if (!QFile::resize(sparse, 6LL << 30) || !QFile::link("/proc/self/pagemap", pagemap) ||
        ::mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0 ||
        ::mkfifo(QFile::encodeName(written).constData(), 0600) != 0)
        qFatal("cannot lay out the sources");
    const int writer = ::open(QFile::encodeName(written).constData(), O_RDWR | O_NONBLOCK);
    if (writer < 0 || ::write(writer, "package fifo;\n", 14) != 14)
        qFatal("cannot fill the FIFO");

    std::printf("%d rounds, best time, peak memory above the resident size before\n", rounds);
    const Figure base = measure(rounds, [&] { return declaredPackageOfFile(ordinary); });
    const auto show = [&](const char *name, const Figure &f) {
        std::printf("%-44s %9.4f ms (%7.2f x)  peak +%7ld kB  package \"%s\"\n", name, f.ms,
                    f.ms / base.ms, f.peakKilobytes, qPrintable(f.package));
    };
    show("an ordinary 2 KB source (baseline)", base);
    show("60 KiB of CR-only comments, then the package",
         measure(rounds, [&] { return declaredPackageOfFile(late); }));
    show("a 300 MB source", measure(rounds, [&] { return declaredPackageOfFile(huge); }));
    show("a sparse 6 GB source", measure(rounds, [&] { return declaredPackageOfFile(sparse); }));
    show("a link to /proc/self/pagemap",
         measure(rounds, [&] { return declaredPackageOfFile(pagemap); }));
    show("a FIFO without a writer", measure(rounds, [&] { return declaredPackageOfFile(fifo); }));
    show("a FIFO holding a package line",
         measure(rounds, [&] { return declaredPackageOfFile(written); }));
    show("before: the 300 MB source read whole", measure(3, [&] { return readWhole(huge); }));
    ::close(writer);
    return 0;
}
