// The lines of a tool's output as its link readers count them, to check the links against.
#pragma once

#include "fuzz_check.h"
#include "jdk/diagnostics.h"

#include <QStringList>

namespace tamso::fuzz {

/// Lines end in "\n", optionally preceded by "\r"; a last line without one still counts.
inline QList<QStringView> outputLines(QStringView text) {
    QList<QStringView> lines;
    for (qsizetype from = 0; from < text.size();) {
        qsizetype end = text.indexOf(u'\n', from);
        if (end < 0)
            end = text.size();
        const QStringView line = text.sliced(from, end - from);
        lines.append(line.endsWith(u'\r') ? line.chopped(1) : line);
        from = end + 1;
    }
    return lines;
}

/// The link's text on its line: it lies whole on a line of the output, after the one before.
inline QStringView linkText(const QList<QStringView> &lines, const Diagnostic &d, int previous) {
    FUZZ_CHECK(d.textLine > previous && d.textLine < lines.size());
    const QStringView line = lines[d.textLine];
    FUZZ_CHECK(d.linkStart >= 0 && d.linkLength >= 0 && d.linkStart + d.linkLength <= line.size());
    return line.sliced(d.linkStart, d.linkLength);
}

/// A number written at the end of `text`, after its last ":".
inline int numberAtEnd(QStringView text) { return text.sliced(text.lastIndexOf(u':') + 1).toInt(); }

} // namespace tamso::fuzz
