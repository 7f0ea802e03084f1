// parseDiagnostics on 100 MB of compiler output, against counting the same text's lines.
//   diagnostics [MEGABYTES]   (default 100)
#include "jdk/diagnostics.h"
#include "timing.h"

#include <QString>
#include <cstdio>

using namespace tamso;

namespace {

// `unit` repeated up to `size` characters.
QString repeated(const QString &unit, qsizetype size) {
    QString out;
    out.reserve(size + unit.size());
    while (out.size() < size)
        out += unit;
    return out;
}

void measure(const char *name, const QString &output) {
    qsizetype lines = 0;
    const double count =
        bench::bestMilliseconds(3, [&] { lines = QStringView(output).count(u'\n'); });
    qsizetype found = 0;
    const double parse = bench::bestMilliseconds(
        3, [&] { found = parseDiagnostics(output, QStringLiteral("/home/student/proj")).size(); });
    std::printf("%-28s %9lld lines %8lld diagnostics  count %7.1f ms  parse %7.1f ms  (%.1f x)\n",
                name, static_cast<long long>(lines), static_cast<long long>(found), count, parse,
                parse / count);
}

} // namespace

int main(int argc, char *argv[]) {
    const qsizetype size = (argc > 1 ? std::atoll(argv[1]) : 100) * 1000 * 1000;
    measure("javac errors", repeated(QStringLiteral("./Bad.java:3: error: incompatible types: "
                                                    "String cannot be converted to int\r\n"
                                                    "        int x = \"a\";\r\n"
                                                    "                ^\r\n"
                                                    "  symbol:   variable undefinedVar\r\n"),
                                     size));
    measure("plain program output",
            repeated(QStringLiteral("Hello, world: line of a student's program output\r\n"), size));
    measure("one line of near-headers", repeated(QStringLiteral("A.java:1:x.java:"), size));
    measure("headers with no caret", repeated(QStringLiteral("Dir/A.java:12: Note: x\n"), size));
    return 0;
}
