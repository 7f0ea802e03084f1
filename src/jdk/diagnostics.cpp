// javac's output read as diagnostics, in one pass over its lines.
#include "diagnostics.h"

#include "source_link.h"

#include <QDir>

#include <optional>

namespace tamso {

namespace {

// The kind words of javac's "error: " and "warning: " prefixes, in English and in the JDK's
// Japanese, Simplified Chinese and German message catalogues.
DiagnosticKind kindOf(QStringView word) {
    static const struct {
        QStringView word;
        DiagnosticKind kind;
    } known[] = {
        {u"error", DiagnosticKind::Error},     {u"warning", DiagnosticKind::Warning},
        {u"エラー", DiagnosticKind::Error},    {u"警告", DiagnosticKind::Warning},
        {u"错误", DiagnosticKind::Error},      {u"Fehler", DiagnosticKind::Error},
        {u"Warnung", DiagnosticKind::Warning},
    };
    for (const auto &entry : known)
        if (word == entry.word)
            return entry.kind;
    return DiagnosticKind::Other;
}

struct Header {
    qsizetype fileLength; // the file name's length, ".java" included
    int line;
    qsizetype linkLength;
    DiagnosticKind kind;
};

// Longer runs are not javac's: a line number past nine digits, or a kind word past this.
constexpr qsizetype maxDigits = 9;
constexpr qsizetype maxWord = 32;

// The header at `at`, the ":" after ".java" in `text`: "LINE: WORD:" must follow.
std::optional<Header> headerAt(QStringView text, qsizetype at) {
    qsizetype i = at + 1;
    int line = 0;
    const qsizetype digitsStart = i;
    while (i < text.size() && i - digitsStart < maxDigits && text[i] >= u'0' && text[i] <= u'9')
        line = line * 10 + (text[i++].unicode() - u'0');
    if (i == digitsStart || line == 0 || i + 1 >= text.size() || text[i] != u':' ||
        text[i + 1] != u' ')
        return std::nullopt;
    const qsizetype linkLength = i;
    const qsizetype wordStart = i + 2;
    qsizetype j = wordStart;
    while (j < text.size() && j - wordStart < maxWord && text[j] != u':' && !text[j].isSpace())
        ++j;
    if (j == wordStart || j >= text.size() || text[j] != u':')
        return std::nullopt;
    return Header{at, line, linkLength, kindOf(text.sliced(wordStart, j - wordStart))};
}

// The first "FILE.java:LINE: WORD:" shape in a line.
std::optional<Header> readHeader(QStringView text) {
    static constexpr QStringView marker = u".java:";
    for (qsizetype at = text.indexOf(marker); at >= 0; at = text.indexOf(marker, at + 1))
        if (auto header = headerAt(text, at + marker.size() - 1))
            return header;
    return std::nullopt;
}

// An error that names no file ("error: invalid flag: -x"): the kind word at the line's start.
bool unlinkedError(QStringView text) {
    qsizetype j = 0;
    while (j < text.size() && j < maxWord && text[j] != u':' && !text[j].isSpace())
        ++j;
    return j > 0 && j + 1 < text.size() && text[j] == u':' && text[j + 1] == u' ' &&
           kindOf(text.first(j)) == DiagnosticKind::Error;
}

// The caret's index in a line of blanks and tabs ending in "^", or -1 for any other line.
qsizetype caretIndex(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    return i + 1 == text.size() && text[i] == u'^' ? i : -1;
}

// The output's lines one by one, without their "\r\n" or "\n".
class Lines {
public:
    explicit Lines(QStringView text) : text_(text) {}
    bool atEnd() const { return next_ >= text_.size(); }
    QStringView take() {
        qsizetype end = text_.indexOf(u'\n', next_);
        if (end < 0)
            end = text_.size();
        QStringView line = text_.sliced(next_, end - next_);
        next_ = end + 1;
        return line.endsWith(u'\r') ? line.chopped(1) : line;
    }

private:
    QStringView text_;
    qsizetype next_ = 0;
};

// The files that file names link to, remembering the last one: javac reports many diagnostics
// of one file in a row.
class FileNames {
public:
    explicit FileNames(const QString &workDir) : dir_(QDir(workDir).absolutePath()) {}
    QString resolved(QStringView name) {
        if (name != last_) {
            last_ = name.toString();
            resolved_ = sourceLinkTarget(dir_, last_);
        }
        return resolved_;
    }

private:
    QString dir_;
    QString last_;
    QString resolved_;
};

} // namespace

QList<Diagnostic> parseDiagnostics(QStringView output, const QString &workDir) {
    QList<Diagnostic> out;
    FileNames files(workDir);
    Lines lines(output);
    // Up to three lines ahead: a header, its source line, its caret line.
    QStringView window[3];
    int filled = 0;
    int index = 0;
    auto refill = [&] {
        while (filled < 3 && !lines.atEnd())
            window[filled++] = lines.take();
    };
    auto drop = [&](int count) {
        for (int k = count; k < filled; ++k)
            window[k - count] = window[k];
        filled -= count;
        index += count;
    };
    for (refill(); filled > 0; refill()) {
        const auto header = readHeader(window[0]);
        if (!header) {
            if (unlinkedError(window[0]))
                out.append(Diagnostic{DiagnosticKind::Error, {}, 0, 0, index, 0});
            drop(1);
            continue;
        }
        Diagnostic d;
        d.kind = header->kind;
        d.file = files.resolved(window[0].first(header->fileLength));
        d.line = header->line;
        d.textLine = index;
        d.linkLength = int(header->linkLength);
        const qsizetype caret = filled == 3 ? caretIndex(window[2]) : -1;
        d.column = caret >= 0 ? int(caret) + 1 : 0;
        out.append(std::move(d));
        drop(caret >= 0 ? 3 : 1);
    }
    return out;
}

} // namespace tamso
