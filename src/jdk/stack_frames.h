// The stack frames of a test run's failures that point into the project, as links.
#pragma once

#include "diagnostics.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace tamso {

struct StackFrame {
    QString file;        // relative to the package root: pkg/FILE
    int line = 0;        // 0 when the text is no frame
    qsizetype start = 0; // of the class name on its line
    qsizetype length = 0;
};

/// "       [LOADER/][MODULE/]pkg.Calc$1.run(Calc.java:12)" (indented) as its parts.
StackFrame stackFrameOf(QStringView text);

/// The frames in JUnit's `output` (lines end in "\n", optionally preceded by "\r") whose source
/// file is below `packageRoot`: an indented "[LOADER/][MODULE/]pkg.Class$Inner.method(FILE:LINE)",
/// mapped to PACKAGE_ROOT/pkg/FILE, listed only when that is a Java source below the package root
/// (sourceLinkTarget, which also gives the link's file). The link is the text from
/// the class to the closing parenthesis; the first such frame after each failure's "=>" line is
/// a step for F8, the others are not.
QList<Diagnostic> stackFrameLinks(QStringView output, const QString &packageRoot);

} // namespace tamso
