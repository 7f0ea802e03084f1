// A run's stack trace: its frames name a line and a Java file, none twice in a row, and the steps
// F8 walks lead only to sources of the project.
#include "output_lines.h"
#include "run/run_trace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace tamso;

namespace {

QString packageRoot;

} // namespace

// Sources for the frames to find.
extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::silenceQtWarnings();
    static QTemporaryDir folder;
    packageRoot = QFileInfo(folder.path()).canonicalFilePath();
    for (const char *name : {"Calc.java", "pkg/Calc.java", "week1/pkg/Main.java"}) {
        const QString path = packageRoot + u'/' + QString::fromLatin1(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const RunTrace trace = parseRunTrace(fuzz::textOf(data, size));
    for (qsizetype i = 0; i < trace.frames.size(); ++i) {
        const TraceFrame &frame = trace.frames[i];
        FUZZ_CHECK(frame.line > 0);
        FUZZ_CHECK(i == 0 || !(frame == trace.frames[i - 1]));
    }
    for (const Diagnostic &step : traceSteps(trace, packageRoot)) {
        FUZZ_CHECK(step.file.path().startsWith(packageRoot + u'/') &&
                   QDir::cleanPath(step.file) == step.file.path());
        FUZZ_CHECK(step.file.path().endsWith(QStringLiteral(".java")) &&
                   QFileInfo(step.file.path()).isFile());
        FUZZ_CHECK(step.line > 0);
    }
    return 0;
}
