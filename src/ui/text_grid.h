// Text set out on a grid of fixed-width cells and wrapped at a column count, as a terminal does;
// only the rows asked for are ever walked, so output of any size stays quick.
#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <algorithm>
#include <vector>

namespace tamso {

/// How many cells a character takes: 2 for East Asian wide ones, 0 for combining marks.
int cellWidth(char32_t c);

class TextGrid {
public:
    /// Where one character sits.
    struct Place {
        qsizetype offset; // in the text
        qsizetype length; // 2 for a surrogate pair
        int cell;
        int width; // cells; a tab fills up to the next multiple of 8
    };

    /// Replaces the text; its lines end in CR LF or LF, and a break at the very end starts no
    /// line of its own.
    void setText(const QString &text);
    /// Adds to the end, the last unfinished line going on.
    void appendText(QStringView more);
    /// Shows `source`, which holds the text shown so far and more at its end, without a copy:
    /// `source` must live and only grow until the next change of the text; where it moves its
    /// characters to does not matter.
    void followText(const QString &source);
    /// Takes over `grown` (the text shown so far and more at its end) as the grid's own.
    void adoptText(QString grown);
    /// The whole text, line ends included.
    QStringView text() const {
        const QString &text = followed_ ? *followed_ : own_;
        return QStringView(text.constData(), std::min(size_, text.size()));
    }

    /// Lines and rows are counted from 0; a line index must be below lineCount().
    qsizetype lineCount() const { return qsizetype(lineStarts_.size()); }
    /// A line without its line end.
    QStringView line(qsizetype index) const;
    /// The text offset where a line begins.
    qsizetype lineStart(qsizetype index) const { return lineStarts_[size_t(index)]; }
    /// The line holding text offset `offset` (the last line for the end of the text).
    qsizetype lineAt(qsizetype offset) const;

    /// Wraps at `columns` cells (at least 1).
    void setColumns(int columns);
    int columns() const { return columns_; }
    /// Rows over all lines; every line has at least one.
    qint64 rowCount() const { return rowStarts_.empty() ? 0 : rowStarts_.back(); }
    /// The row where `line` begins.
    qint64 firstRow(qsizetype line) const { return rowStarts_[size_t(line)]; }
    /// The line that `row` belongs to.
    qsizetype lineOfRow(qint64 row) const;

    /// The characters of `line` that fall in its `rowInLine`-th row, in order.
    QList<Place> rowPlaces(qsizetype line, qint64 rowInLine) const;
    /// The row (counted over the whole text) and cell where text offset `offset` stands.
    std::pair<qint64, int> placeOf(qsizetype offset) const;
    /// The text offset nearest to the left edge of `cell` in `row`: the offset of the character
    /// there, or the end of the row's line past its last character.
    qsizetype offsetAt(qint64 row, int cell) const;

private:
    void scanLines(qsizetype from);
    void scanGrowth(qsizetype oldSize);
    std::pair<qsizetype, bool> scanLine(qsizetype from) const;
    qint64 rowsOf(qsizetype line) const;
    void layOut(qsizetype firstLine);
    // Walks the characters of `line` with their rows; `visit` returns false to stop.
    template <typename Visit> void walk(qsizetype line, Visit visit) const;

    QString own_;                       // the text when the grid holds it
    const QString *followed_ = nullptr; // else the text followed
    qsizetype size_ = 0;                // the characters read of it
    // Offsets and rows in 32 bits, half the memory per line: a text shown here stays far below
    // 2^32 characters (a compile's output ends at 64 MiB).
    std::vector<quint32> lineStarts_;
    std::vector<bool> simple_;       // every character one cell wide: rows follow from the length
    std::vector<quint32> rowStarts_; // lineCount() + 1 entries
    int columns_ = 80;
};

} // namespace tamso
