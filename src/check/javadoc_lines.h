// javadoc's output read as links: its warnings and errors come in javac's shape.
#pragma once

#include "jdk/diagnostics.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace tamso {

/// The warnings and errors in `text`, as javadoc printed them running in `workDir`, in output
/// order: "FILE.java:LINE: warning: ..." with its source and caret lines, and "error: ..." lines
/// without a file.
QList<Diagnostic> parseJavadocLines(QStringView text, const QString &workDir);

/// "Documentation: 1 error, 3 warnings", "Documentation: no warnings", or "Documentation: failed"
/// when javadoc failed without printing an error.
QString documentationTitle(const QList<Diagnostic> &diagnostics, bool failed);

} // namespace tamso
