// javac's output read as diagnostics: where each one points and what kind it is.
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace tamso {

enum class DiagnosticKind { Error, Warning, Other };

struct Diagnostic {
    DiagnosticKind kind = DiagnosticKind::Other;
    QString file;       // absolute and clean: no "./", no "..", no doubled "/"; empty: none named
    int line = 0;       // 1-based
    int column = 0;     // 1-based (the caret's index plus one), 0 when no caret line follows
    int textLine = 0;   // index of the diagnostic's first line among the output's lines
    int linkLength = 0; // length of the "FILE:LINE" text at the start of that line
    int linkStart = 0;  // where on that line the link begins
    bool step = true;   // F8 and Shift+F8 stop here
};

/// The diagnostics in `output` (lines end in "\n", optionally preceded by "\r"), as javac printed
/// them running in `workDir`, in output order; lines that are not diagnostics are not listed. A
/// line that starts with "error: " (in any catalogue's words) is an error without a file or link.
QList<Diagnostic> parseDiagnostics(QStringView output, const QString &workDir);

} // namespace tamso
