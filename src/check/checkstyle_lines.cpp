#include "checkstyle_lines.h"

#include "jdk/source_link.h"

#include <QCoreApplication>
#include <algorithm>
#include <optional>

namespace tamso {

namespace {

// Longer runs of digits are no line or column of a source.
constexpr qsizetype maxDigits = 9;

std::optional<DiagnosticKind> severityOf(QStringView line, qsizetype *length) {
    static const struct {
        QStringView tag;
        DiagnosticKind kind;
    } tags[] = {{u"[ERROR] ", DiagnosticKind::Error},
                {u"[WARN] ", DiagnosticKind::Warning},
                {u"[INFO] ", DiagnosticKind::Other}};
    for (const auto &entry : tags)
        if (line.startsWith(entry.tag)) {
            *length = entry.tag.size();
            return entry.kind;
        }
    return std::nullopt;
}

// The number at `*at` (advanced past it); 0 when none.
int numberAt(QStringView text, qsizetype *at) {
    int value = 0;
    const qsizetype start = *at;
    while (*at < text.size() && *at - start < maxDigits && text[*at] >= u'0' && text[*at] <= u'9')
        value = value * 10 + (text[(*at)++].unicode() - u'0');
    return *at > start ? value : 0;
}

struct Place {
    qsizetype fileLength;
    qsizetype linkLength; // "FILE:LINE" or "FILE:LINE:COLUMN"
    int line;
    int column;
};

// "FILE.java:LINE: " or "FILE.java:LINE:COLUMN: " at the start of `rest`.
std::optional<Place> placeIn(QStringView rest) {
    static constexpr QStringView marker = u".java:";
    for (qsizetype at = rest.indexOf(marker); at >= 0; at = rest.indexOf(marker, at + 1)) {
        qsizetype i = at + marker.size();
        const int line = numberAt(rest, &i);
        if (line == 0 || i >= rest.size() || rest[i] != u':')
            continue;
        Place place{at + marker.size() - 1, i, line, 0};
        if (qsizetype j = i + 1; j < rest.size() && rest[j] != u' ') {
            const int column = numberAt(rest, &j);
            if (column == 0 || j >= rest.size() || rest[j] != u':')
                continue;
            place.linkLength = j;
            place.column = column;
        }
        return place;
    }
    return std::nullopt;
}

} // namespace

QList<Diagnostic> parseCheckstyleLines(QStringView text, const QString &workDir) {
    QList<Diagnostic> out;
    int index = 0;
    for (qsizetype next = 0; next < text.size(); ++index) {
        qsizetype end = text.indexOf(u'\n', next);
        if (end < 0)
            end = text.size();
        QStringView line = text.sliced(next, end - next);
        next = end + 1;
        if (line.endsWith(u'\r'))
            line.chop(1);
        qsizetype tag = 0;
        const std::optional<DiagnosticKind> kind = severityOf(line, &tag);
        if (!kind)
            continue;
        const std::optional<Place> place = placeIn(line.sliced(tag));
        if (!place)
            continue;
        Diagnostic d;
        d.kind = *kind;
        d.file = sourceLinkTarget(workDir, line.sliced(tag, place->fileLength).toString());
        d.line = place->line;
        d.column = place->column;
        d.textLine = index;
        d.linkStart = int(tag);
        d.linkLength = d.file.isEmpty() ? 0 : int(place->linkLength);
        d.step = !d.file.isEmpty();
        out.append(std::move(d));
    }
    return out;
}

bool checkstyleFailed(int exitCode, const QList<Diagnostic> &findings) {
    const auto errors = std::count_if(findings.cbegin(), findings.cend(), [](const Diagnostic &d) {
        return d.kind == DiagnosticKind::Error;
    });
    return exitCode >= 254 && errors % 256 != exitCode;
}

QString styleTitle(qsizetype findings, bool failed) {
    if (failed)
        return QCoreApplication::translate("Check", "Style: failed");
    if (findings == 0)
        return QCoreApplication::translate("Check", "Style: no findings");
    return QCoreApplication::translate("Check", "Style: %n finding(s)", nullptr, int(findings));
}

} // namespace tamso
