// runAndCapture on 60 MB of output, against reading the same bytes through a plain pipe, and
// its peak memory against the output's size. A capture stops at 64 MiB, so larger sizes measure
// the stop, not the capture.
//   capture [MEGABYTES]   (default 60)
#include "process/process_runner.h"
#include "timing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <cstdio>
#include <unistd.h>

using namespace tamso;

namespace {

QString producer(long long bytes) {
    return QStringLiteral("yes 123456789 | head -c %1").arg(bytes);
}

// The baseline: the same producer read through a pipe, the bytes counted and dropped.
long long pipeRead(long long bytes) {
    FILE *stream = popen(producer(bytes).toLocal8Bit().constData(), "r");
    static char buffer[1 << 20];
    long long total = 0;
    for (ssize_t n; (n = read(fileno(stream), buffer, sizeof buffer)) > 0;)
        total += n;
    pclose(stream);
    return total;
}

QString capture(long long bytes) {
    return runAndCapture(QStringLiteral("sh"), {QStringLiteral("-c"), producer(bytes)}).output;
}

// The peak resident memory of this process, in kilobytes, as the kernel counts it since exec
// (a fork's rusage would count the parent's pages too).
long ownPeakKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

// The peak of this program run again with `mode`, as it reports it.
long peakKilobytes(const QString &self, const QString &mode, long long bytes) {
    QProcess child;
    child.start(self, {mode, QString::number(bytes)});
    child.waitForFinished(-1);
    return child.readAllStandardOutput().trimmed().toLong();
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QStringLiteral("--capture-once") || mode == QStringLiteral("--idle")) {
        const QString text =
            mode == QStringLiteral("--idle") ? QString() : capture(std::atoll(argv[2]));
        std::printf("%ld\n", ownPeakKilobytes());
        return 0;
    }
    const long long bytes = (argc > 1 ? std::atoll(argv[1]) : 60) * 1000 * 1000;

    std::vector<double> piped, captured;
    long long pipedBytes = 0;
    qsizetype characters = 0;
    for (int round = 0; round < 7; ++round) { // alternately, so both meet the same machine
        QElapsedTimer timer;
        timer.start();
        pipedBytes = pipeRead(bytes);
        piped.push_back(timer.nsecsElapsed() / 1e6);
        timer.start();
        const QString text = capture(bytes);
        captured.push_back(timer.nsecsElapsed() / 1e6);
        characters = text.size();
    }
    const double pipe = bench::median(piped), run = bench::median(captured);
    const QString self = QCoreApplication::applicationFilePath();
    const long idle = peakKilobytes(self, QStringLiteral("--idle"), bytes);
    const long peak = peakKilobytes(self, QStringLiteral("--capture-once"), bytes);
    const double peakBytes = double(peak - idle) * 1024;

    std::printf("bytes: %lld through the pipe, %lld characters captured\n", pipedBytes,
                static_cast<long long>(characters));
    std::printf("plain pipe:    %8.1f ms (median of 7)\n", pipe);
    std::printf("runAndCapture: %8.1f ms  (%.2f x the plain pipe)\n", run, run / pipe);
    std::printf("peak memory:   %8.1f MB  (%.2f x the output's %lld MB)\n", peakBytes / 1e6,
                peakBytes / double(bytes), bytes / 1000000);
    return 0;
}
