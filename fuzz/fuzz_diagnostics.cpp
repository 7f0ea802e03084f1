// javac's diagnostics: every link lies on a line of the output and names the line it leads to.
#include "output_lines.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace tamso;

namespace {

// A project with a few sources, so that names in the output can be links: only its files are.
QString project;

void writeSource(const QString &name) {
    QDir().mkpath(QFileInfo(project + u'/' + name).absolutePath());
    QFile file(project + u'/' + name);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::silenceQtWarnings();
    static QTemporaryDir dir;
    project = QFileInfo(dir.path()).canonicalFilePath();
    for (const char *name : {"A.java", "B.java", "Dep.java", "sub/C.java"})
        writeSource(QString::fromLatin1(name));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QString output = fuzz::textOf(data, size);
    const QList<QStringView> lines = fuzz::outputLines(output);
    int previous = -1;
    for (const Diagnostic &d : parseDiagnostics(output, project)) {
        const QStringView link = fuzz::linkText(lines, d, previous);
        previous = d.textLine;
        if (d.file.path().isEmpty())
            continue; // an error without a file, or a name that leads to no source of the project
        FUZZ_CHECK(d.file.path().startsWith(project + u'/') &&
                   QDir::cleanPath(d.file) == d.file.path());
        FUZZ_CHECK(d.line > 0 && fuzz::numberAtEnd(link) == d.line);
        // The caret line is the second after the header.
        FUZZ_CHECK(d.column == 0 ||
                   (d.textLine + 2 < lines.size() && lines[d.textLine + 2].endsWith(u'^') &&
                    lines[d.textLine + 2].size() == d.column));
    }
    return 0;
}
