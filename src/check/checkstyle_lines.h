// Checkstyle's output read as findings: "[ERROR] /path/File.java:12:5: message [RuleName]".
#pragma once

#include "jdk/diagnostics.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace tamso {

/// The findings in `text`, in output order: each line that starts with "[ERROR] ", "[WARN] " or
/// "[INFO] " followed by "FILE.java:LINE:" (a column after it optional), linked at that place
/// when FILE is a Java source below `workDir` (sourceLinkTarget); any other line is none.
QList<Diagnostic> parseCheckstyleLines(QStringView text, const QString &workDir);

/// True when a run that exited with `exitCode` after printing `findings` failed: Checkstyle's
/// status is its count of errors (modulo 256), 254 and 255 its own failures.
bool checkstyleFailed(int exitCode, const QList<Diagnostic> &findings);

/// "Style: 7 findings", "Style: no findings", or "Style: failed".
QString styleTitle(qsizetype findings, bool failed);

} // namespace tamso
