// javac's output read as diagnostics, in one pass over its lines.
#include "diagnostics.h"

#include "source_link.h"

#include <QDir>

#include <optional>
#include <utility>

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

// The first "FILE.java:LINE: WORD:" shape in a line; each ":" is looked at once.
std::optional<Header> readHeader(QStringView text) {
    const auto afterJava = [&](qsizetype at) {
        return at >= 5 && text[at - 5] == u'.' && text[at - 4] == u'j' && text[at - 3] == u'a' &&
               text[at - 2] == u'v' && text[at - 1] == u'a';
    };
    for (qsizetype at = text.indexOf(QChar(u':')); at >= 0; at = text.indexOf(QChar(u':'), at + 1))
        if (afterJava(at))
            if (auto header = headerAt(text, at))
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

} // namespace

DiagnosticReader::DiagnosticReader(const QString &workDir) : dir_(QDir(workDir).absolutePath()) {}

DiagnosticFile DiagnosticReader::resolved(QStringView name) {
    if (name != lastName_) {
        lastName_ = name.toString();
        lastFile_ = sourceLinkTarget(dir_, lastName_);
    }
    return lastFile_;
}

qsizetype DiagnosticReader::readLines(QStringView text) {
    qsizetype at = 0;
    for (qsizetype end; (end = text.indexOf(QChar(u'\n'), at)) >= 0; at = end + 1) {
        const QStringView line = text.sliced(at, end - at);
        readLine(line.endsWith(u'\r') ? line.chopped(1) : line);
    }
    return at;
}

void DiagnosticReader::readLine(QStringView text) {
    Line &line = waiting_[(first_ + waitingCount_++) % waiting_.size()];
    const auto header = readHeader(text);
    line.caret = caretIndex(text);
    line.header = header.has_value();
    line.unlinkedError = !header && unlinkedError(text);
    if (header) {
        line.kind = header->kind;
        line.file = resolved(text.first(header->fileLength));
        line.line = header->line;
        line.linkLength = int(header->linkLength);
    }
    if (waitingCount_ == int(waiting_.size()))
        decideFirst();
}

// A header's column comes from a caret two lines below it, which then takes the line between.
void DiagnosticReader::decideFirst() {
    Line &first = waiting_[first_];
    int taken = 1;
    if (first.header || first.unlinkedError) {
        Diagnostic &d = found_.emplaceBack();
        d.kind = DiagnosticKind::Error; // a line with no file is an error
        d.textLine = lineIndex_;
        if (first.header) {
            const qsizetype caret =
                waitingCount_ == 3 ? waiting_[(first_ + 2) % waiting_.size()].caret : -1;
            d.kind = first.kind;
            d.file = first.file;
            d.line = first.line;
            d.column = caret >= 0 ? int(caret) + 1 : 0;
            d.linkLength = first.linkLength;
            taken = caret >= 0 ? 3 : 1;
        }
    }
    first_ = (first_ + taken) % int(waiting_.size());
    waitingCount_ -= taken;
    lineIndex_ += taken;
}

void DiagnosticReader::finish(QStringView lastLine) {
    if (!lastLine.isEmpty())
        readLine(lastLine.endsWith(u'\r') ? lastLine.chopped(1) : lastLine);
    while (waitingCount_ > 0)
        decideFirst();
}

QList<Diagnostic> DiagnosticReader::take() { return std::exchange(found_, {}); }

QList<Diagnostic> parseDiagnostics(QStringView output, const QString &workDir) {
    DiagnosticReader reader(workDir);
    reader.finish(output.sliced(reader.readLines(output)));
    return reader.take();
}

} // namespace tamso
