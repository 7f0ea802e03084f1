// Checkstyle's findings: every link lies on a line of the output, names its line, and leads to a
// source of the project.
#include "check/checkstyle_lines.h"
#include "output_lines.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace tamso;

namespace {

// A project with a few sources, so that names in the output can be links: only its files are.
QString project;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::silenceQtWarnings();
    static QTemporaryDir dir;
    project = QFileInfo(dir.path()).canonicalFilePath();
    for (const char *name : {"A.java", "week1/Greeter.java"}) {
        const QString path = project + u'/' + QString::fromLatin1(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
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
    for (const Diagnostic &d : parseCheckstyleLines(output, project)) {
        fuzz::linkText(lines, d, previous);
        previous = d.textLine;
        if (d.file.path().isEmpty())
            continue;
        FUZZ_CHECK(d.file.path().startsWith(project + u'/') &&
                   QDir::cleanPath(d.file) == d.file.path());
        FUZZ_CHECK(d.line > 0 && d.column >= 0);
    }
    return 0;
}
