// runAndCapture on 100 MB of output, against reading the same bytes through a plain pipe.
//   capture [MEGABYTES]   (default 100)
#include "timing.h"
#include "toolchain/process_runner.h"

#include <QCoreApplication>
#include <cstdio>

using namespace tamso;

int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    const long long bytes = (argc > 1 ? std::atoll(argv[1]) : 100) * 1000 * 1000;
    const QString producer = QStringLiteral("yes 123456789 | head -c %1").arg(bytes);

    long long piped = 0;
    const double pipe = bench::bestMilliseconds(3, [&] {
        FILE *stream = popen(producer.toLocal8Bit().constData(), "r");
        static char buffer[1 << 16];
        piped = 0;
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, stream)) > 0;)
            piped += static_cast<long long>(n);
        pclose(stream);
    });
    qsizetype captured = 0;
    const double capture = bench::bestMilliseconds(3, [&] {
        captured = tamso::runAndCapture(QStringLiteral("sh -c \"") + producer + u'"').size();
    });

    std::printf("bytes: %lld through the pipe, %lld characters captured\n", piped,
                static_cast<long long>(captured));
    std::printf("plain pipe:    %8.1f ms\n", pipe);
    std::printf("runAndCapture: %8.1f ms  (%.2f x the plain pipe)\n", capture, capture / pipe);
    return 0;
}
