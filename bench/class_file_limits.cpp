// Class files built to cost the reader the most: time and peak memory of readClassFile on each,
// against reading the same file's bytes (as far as the reader may: its bound and one chunk) with
// plain read(2). Each reading runs in a child of its own, under a 4 GiB address-space limit and
// a 60 s alarm, so that a reader that runs away shows as a signal rather than taking the machine.
//   class_file_limits
#include "jdk/class_file.h"
#include "support/class_file_shapes.h"
#include "timing.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tamso;

namespace {

struct Figure {
    double milliseconds = 0;
    long peakKilobytes = 0;
    int signal = 0; // what ended the child, when it did not end by itself
};

Figure inChild(void (*work)(const char *), const QByteArray &path) {
    QElapsedTimer timer;
    timer.start();
    const pid_t child = fork();
    if (child == 0) {
        const rlimit limit{4ull << 30, 4ull << 30};
        setrlimit(RLIMIT_AS, &limit);
        alarm(60);
        work(path.constData());
        _exit(0);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    return {timer.nsecsElapsed() / 1e6, usage.ru_maxrss,
            WIFSIGNALED(status) ? WTERMSIG(status) : 0};
}

void parse(const char *path) {
    if (readClassFile(QFile::decodeName(path)).problem == ClassFileProblem::Unreadable)
        _exit(1);
}

void readBytes(const char *path) {
    const int fd = open(path, O_RDONLY | O_NONBLOCK);
    static char buffer[64 * 1024];
    long long total = 0;
    for (ssize_t n; total <= maxClassFileBytes && (n = read(fd, buffer, sizeof buffer)) > 0;)
        total += n;
    close(fd);
}

Figure best(void (*work)(const char *), const QByteArray &path) {
    Figure out = inChild(work, path);
    for (int run = 1; run < 3 && !out.signal; ++run) {
        const Figure again = inChild(work, path);
        out.milliseconds = std::min(out.milliseconds, again.milliseconds);
        out.peakKilobytes = std::max(out.peakKilobytes, again.peakKilobytes);
    }
    return out;
}

void writeShape(const QString &path, const test::ClassShape &shape, qint64 size = 0) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(test::classFileHead(shape));
    file.resize(std::max(size, file.size() + qint64(shape.attributeLength)));
}

void report(const char *name, const QString &path) {
    const QByteArray bytes = QFile::encodeName(path);
    const Figure baseline = best(readBytes, bytes);
    const Figure reader = best(parse, bytes);
    std::printf("%-48s reader %9.1f ms %8.1f MB", name, reader.milliseconds,
                reader.peakKilobytes / 1024.0);
    if (reader.signal)
        std::printf(" (ended by signal %d)", reader.signal);
    std::printf("   read(2) %8.1f ms %8.1f MB   time %.2f x, memory %+.1f MB\n",
                baseline.milliseconds, baseline.peakKilobytes / 1024.0,
                reader.milliseconds / baseline.milliseconds,
                (reader.peakKilobytes - baseline.peakKilobytes) / 1024.0);
}

} // namespace

int main() {
    QTemporaryDir dir;
    const QString methods = dir.filePath("Methods.class"), fields = dir.filePath("Fields.class"),
                  fewer = dir.filePath("Fewer.class"), sparse = dir.filePath("Sparse.class"),
                  pagemap = dir.filePath("Pagemap.class");
    writeShape(methods, {65535, 0, 65534, 0});
    writeShape(fewer, {65535, 0, 15999, 0});
    writeShape(fields, {65535, 65535, 0, 0});
    writeShape(sparse, {1, 0, 0, 4'000'000'000u}, 6ll << 30);
    QFile::link("/proc/self/pagemap", pagemap);
    report("65,535 methods naming one 65,535-byte constant", methods);
    report("16,000 methods naming one 65,535-byte constant", fewer);
    report("65,535 fields naming one 65,535-byte constant", fields);
    report("sparse 6 GiB file with a 4 GB attribute", sparse);
    report("link to /proc/self/pagemap", pagemap);
    return 0;
}
