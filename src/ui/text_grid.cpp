#include "text_grid.h"

#include <QChar>
#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tamso {

namespace {

constexpr int tabStop = 8;

// One cell, no tab, no pair, no mark: what most compiler output is made of. A control character
// other than the tab (CR among them) shows as one cell.
bool isSimple(char16_t c) { return c >= 0x20 ? c < 0x300 : c != u'\t'; }

} // namespace

// The wide ranges of Unicode's East Asian Width, as terminals count them.
int cellWidth(char32_t c) {
    if (c < 0x300)
        return 1;
    if (QChar::category(c) == QChar::Mark_NonSpacing || QChar::category(c) == QChar::Mark_Enclosing)
        return 0;
    static constexpr std::pair<char32_t, char32_t> wide[] = {
        {0x1100, 0x115f},   {0x231a, 0x231b},   {0x2329, 0x232a},   {0x2e80, 0x303e},
        {0x3041, 0x33ff},   {0x3400, 0x4dbf},   {0x4e00, 0x9fff},   {0xa000, 0xa4cf},
        {0xa960, 0xa97f},   {0xac00, 0xd7a3},   {0xf900, 0xfaff},   {0xfe10, 0xfe19},
        {0xfe30, 0xfe6f},   {0xff00, 0xff60},   {0xffe0, 0xffe6},   {0x1f300, 0x1f64f},
        {0x1f900, 0x1f9ff}, {0x20000, 0x2fffd}, {0x30000, 0x3fffd},
    };
    for (const auto &[first, last] : wide)
        if (c >= first && c <= last)
            return 2;
    return 1;
}

QStringView TextGrid::line(qsizetype index) const {
    const qsizetype start = lineStarts_[size_t(index)];
    qsizetype end = index + 1 < lineCount() ? lineStarts_[size_t(index + 1)] : text().size();
    if (end > start && text()[end - 1] == u'\n')
        --end;
    if (end > start && text()[end - 1] == u'\r')
        --end;
    return QStringView(text()).sliced(start, end - start);
}

qsizetype TextGrid::lineAt(qsizetype offset) const {
    const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
    return std::max<qsizetype>(0, (after - lineStarts_.begin()) - 1);
}

void TextGrid::setText(const QString &text) {
    own_ = text;
    followed_ = nullptr;
    size_ = own_.size();
    lineStarts_.clear();
    simple_.clear();
    scanLines(0);
    layOut(0);
}

void TextGrid::appendText(QStringView more) {
    if (more.isEmpty())
        return;
    const qsizetype oldSize = size_;
    if (followed_)
        own_ = text().toString(); // a followed text becomes the grid's own
    followed_ = nullptr;
    own_.append(more);
    size_ = own_.size();
    scanGrowth(oldSize);
}

void TextGrid::followText(const QString &source) {
    const qsizetype oldSize = size_;
    followed_ = &source;
    own_.clear();
    size_ = source.size();
    scanGrowth(oldSize);
}

void TextGrid::adoptText(QString grown) {
    const qsizetype oldSize = size_;
    own_ = std::move(grown);
    followed_ = nullptr;
    size_ = own_.size();
    scanGrowth(oldSize);
}

// The lines of what follows the first `oldSize` characters; a text that shrank is read afresh.
void TextGrid::scanGrowth(qsizetype oldSize) {
    if (text().size() < oldSize) {
        lineStarts_.clear();
        simple_.clear();
        scanLines(0);
        layOut(0);
        return;
    }
    if (text().size() == oldSize)
        return;
    if (lineStarts_.empty() || text()[oldSize - 1] == u'\n') {
        const qsizetype first = lineCount();
        scanLines(oldSize);
        layOut(first);
        return;
    }
    // The last line goes on: its scan resumes where it stopped, so that a line arriving in many
    // pieces is still read once.
    const qsizetype last = lineCount() - 1;
    const auto [end, simple] = scanLine(oldSize);
    simple_.back() = simple_.back() && simple;
    scanLines(end + 1);
    layOut(last);
}

// The end of the line from `from` (its LF, or the end of the text) and whether every character
// before it is simple, in one pass, eight characters at a time.
std::pair<qsizetype, bool> TextGrid::scanLine(qsizetype from) const {
    const char16_t *const begin = reinterpret_cast<const char16_t *>(text().constData());
    const char16_t *p = begin + from;
    const char16_t *const end = begin + text().size();
    bool simple = true;
#if defined(__SSE2__)
    const __m128i lineFeed = _mm_set1_epi16(u'\n');
    const __m128i tab = _mm_set1_epi16(u'\t');
    const __m128i lastNarrow = _mm_set1_epi16(0x2ff);
    const __m128i zero = _mm_setzero_si128();
    for (; end - p >= 8; p += 8) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const unsigned breaks = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(chars, lineFeed)));
        // Not simple: a tab, or a character from U+0300 on (the saturated difference is not 0).
        const unsigned wide =
            unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_subs_epu16(chars, lastNarrow), zero))) ^
            0xffffu;
        const unsigned notSimple = wide | unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(chars, tab)));
        if (breaks) {
            const unsigned before = (breaks & (0u - breaks)) - 1;
            return {p - begin + __builtin_ctz(breaks) / 2, simple && !(notSimple & before)};
        }
        simple = simple && !notSimple;
    }
#endif
    for (; p < end && *p != u'\n'; ++p)
        simple = simple && isSimple(*p);
    return {p - begin, simple};
}

// Adds the lines that begin at text offset `from` and after it.
void TextGrid::scanLines(qsizetype from) {
    for (qsizetype start = from; start < text().size();) {
        const auto [end, simple] = scanLine(start);
        lineStarts_.push_back(quint32(start));
        simple_.push_back(simple);
        start = end + 1;
    }
}

void TextGrid::setColumns(int columns) {
    columns = std::max(1, columns);
    if (columns == columns_)
        return;
    columns_ = columns;
    layOut(0);
}

void TextGrid::layOut(qsizetype firstLine) {
    rowStarts_.resize(size_t(firstLine + 1));
    if (firstLine == 0)
        rowStarts_[0] = 0;
    for (qsizetype i = firstLine; i < lineCount(); ++i)
        rowStarts_.push_back(quint32(rowStarts_.back() + rowsOf(i)));
}

template <typename Visit> void TextGrid::walk(qsizetype lineIndex, Visit visit) const {
    const QStringView text = line(lineIndex);
    const qsizetype base = lineStarts_[size_t(lineIndex)];
    qint64 row = 0;
    int cell = 0;
    for (qsizetype i = 0; i < text.size();) {
        char32_t c = text[i].unicode();
        qsizetype length = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            length = 2;
        }
        int width = c == u'\t' ? 1 : cellWidth(c);
        if (width > 0 && cell + width > columns_ && cell > 0) {
            ++row;
            cell = 0;
        }
        if (c == u'\t') // up to the next tab stop, never past the row's end
            width = std::min(tabStop - cell % tabStop, columns_ - cell);
        if (!visit(Place{base + i, length, cell, width}, row))
            return;
        cell += width;
        i += length;
    }
}

qint64 TextGrid::rowsOf(qsizetype lineIndex) const {
    const qsizetype length = line(lineIndex).size();
    if (simple_[size_t(lineIndex)])
        return std::max<qint64>(1, (length + columns_ - 1) / columns_);
    qint64 rows = 0;
    walk(lineIndex, [&](const Place &, qint64 row) {
        rows = row;
        return true;
    });
    return rows + 1;
}

qsizetype TextGrid::lineOfRow(qint64 row) const {
    const auto after = std::upper_bound(rowStarts_.begin(), rowStarts_.end() - 1, row);
    return std::max<qsizetype>(0, (after - rowStarts_.begin()) - 1);
}

QList<TextGrid::Place> TextGrid::rowPlaces(qsizetype lineIndex, qint64 rowInLine) const {
    QList<Place> places;
    if (simple_[size_t(lineIndex)]) {
        const QStringView text = line(lineIndex);
        const qsizetype from = rowInLine * columns_;
        const qsizetype to = std::min<qsizetype>(text.size(), from + columns_);
        const qsizetype base = lineStarts_[size_t(lineIndex)];
        for (qsizetype i = from; i < to; ++i)
            places.append(Place{base + i, 1, int(i - from), 1});
        return places;
    }
    walk(lineIndex, [&](const Place &place, qint64 row) {
        if (row == rowInLine)
            places.append(place);
        return row <= rowInLine;
    });
    return places;
}

std::pair<qint64, int> TextGrid::placeOf(qsizetype offset) const {
    const qsizetype lineIndex = lineAt(offset);
    const qint64 first = firstRow(lineIndex);
    const qsizetype inLine = offset - lineStarts_[size_t(lineIndex)];
    if (simple_[size_t(lineIndex)]) {
        const qsizetype length = line(lineIndex).size();
        const qsizetype at = std::min(inLine, length);
        // The end of a line that fills its last row stays on that row.
        const qint64 row = at == length && at > 0 ? (at - 1) / columns_ : at / columns_;
        return {first + row, int(at - row * columns_)};
    }
    std::pair<qint64, int> found{first, 0};
    walk(lineIndex, [&](const Place &place, qint64 row) {
        found = {first + row, place.cell + (place.offset < offset ? place.width : 0)};
        return place.offset < offset;
    });
    return found;
}

qsizetype TextGrid::offsetAt(qint64 row, int cell) const {
    if (lineStarts_.empty())
        return 0;
    row = std::clamp<qint64>(row, 0, rowCount() - 1);
    const qsizetype lineIndex = lineOfRow(row);
    const QList<Place> places = rowPlaces(lineIndex, row - firstRow(lineIndex));
    for (const Place &place : places) // a mark belongs to the character before it
        if (place.width > 0 && cell < place.cell + place.width)
            return place.offset;
    const QStringView text = line(lineIndex);
    const qsizetype lineEnd = lineStarts_[size_t(lineIndex)] + text.size();
    return places.isEmpty() || places.back().offset + places.back().length == lineEnd
               ? lineEnd
               : places.back().offset + places.back().length;
}

} // namespace tamso
