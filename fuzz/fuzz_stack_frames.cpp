// JUnit's stack frames: every link lies on a line of the output, from the class to the closing
// parenthesis, and leads to a file below the package root.
#include "jdk/stack_frames.h"
#include "output_lines.h"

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
    packageRoot = folder.filePath(QStringLiteral("root"));
    for (const char *name :
         {"root/Calc.java", "root/pkg/Calc.java", "root/pkg/sub/CalcTest.java"}) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QString output = fuzz::textOf(data, size);
    const QList<QStringView> lines = fuzz::outputLines(output);
    int previous = -1;
    for (const Diagnostic &d : stackFrameLinks(output, packageRoot)) {
        const QStringView link = fuzz::linkText(lines, d, previous);
        previous = d.textLine;
        // From the class, past any loader and module, to the closing parenthesis.
        FUZZ_CHECK(!link.front().isSpace() && link.front() != u'/' && link.endsWith(u')') &&
                   fuzz::numberAtEnd(link.chopped(1)) == d.line);
        FUZZ_CHECK(d.file.path().startsWith(packageRoot + u'/') &&
                   QDir::cleanPath(d.file) == d.file.path());
        FUZZ_CHECK(QFileInfo(d.file.path()).isFile());
    }
    return 0;
}
