#include "javadoc_lines.h"

#include <QCoreApplication>
#include <algorithm>

namespace tamso {

QList<Diagnostic> parseJavadocLines(QStringView text, const QString &workDir) {
    return parseDiagnostics(text, workDir);
}

QString documentationTitle(const QList<Diagnostic> &diagnostics, bool failed) {
    const auto count = [&](DiagnosticKind kind) {
        return int(std::count_if(diagnostics.cbegin(), diagnostics.cend(),
                                 [kind](const Diagnostic &d) { return d.kind == kind; }));
    };
    const int errors = count(DiagnosticKind::Error);
    const int warnings = count(DiagnosticKind::Warning);
    if (failed && errors == 0)
        return QCoreApplication::translate("Check", "Documentation: failed");
    QStringList parts;
    if (errors > 0)
        parts.append(QCoreApplication::translate("Check", "%n error(s)", nullptr, errors));
    if (warnings > 0)
        parts.append(QCoreApplication::translate("Check", "%n warning(s)", nullptr, warnings));
    if (parts.isEmpty())
        return QCoreApplication::translate("Check", "Documentation: no warnings");
    return QCoreApplication::translate("Check", "Documentation: %1")
        .arg(parts.join(QStringLiteral(", ")));
}

} // namespace tamso
