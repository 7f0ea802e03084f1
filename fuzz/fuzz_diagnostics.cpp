// javac's diagnostics: every link lies on a line of the output and names the line it leads to.
#include "output_lines.h"

#include <QDir>

using namespace tamso;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QString output = fuzz::textOf(data, size);
    const QList<QStringView> lines = fuzz::outputLines(output);
    int previous = -1;
    for (const Diagnostic &d : parseDiagnostics(output, QStringLiteral("/work/dir"))) {
        const QStringView link = fuzz::linkText(lines, d, previous);
        previous = d.textLine;
        if (d.file.isEmpty()) {
            FUZZ_CHECK(d.kind == DiagnosticKind::Error && d.linkLength == 0);
            continue;
        }
        FUZZ_CHECK(d.file.startsWith(u'/') && QDir::cleanPath(d.file) == d.file);
        FUZZ_CHECK(d.line > 0 && fuzz::numberAtEnd(link) == d.line);
        // The caret line is the second after the header.
        FUZZ_CHECK(d.column == 0 ||
                   (d.textLine + 2 < lines.size() && lines[d.textLine + 2].endsWith(u'^') &&
                    lines[d.textLine + 2].size() == d.column));
    }
    return 0;
}
