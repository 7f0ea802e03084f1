// The compiler's text in a fixed-width font: errors and warnings coloured, each diagnostic's
// FILE:LINE a link; painted row by row, so that output of any size shows at once.
#pragma once

#include "jdk/diagnostics.h"
#include "text_grid.h"

#include <QAbstractScrollArea>
#include <QColor>

class QMenu;

namespace tamso {

/// The colours of the output, taken from `palette` and made readable on its base colour.
struct OutputColours {
    QColor error;
    QColor warning;
    QColor link;
};
OutputColours outputColours(const QPalette &palette);

/// The contrast ratio of two colours, from 1 (alike) to 21 (black on white).
double contrastRatio(const QColor &a, const QColor &b);

class OutputView final : public QAbstractScrollArea {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OutputView)
public:
    explicit OutputView(QWidget *parent = nullptr);

    /// Replaces the text (lines end in CR LF); diagnostics, selection and current link go.
    void setText(const QString &text);
    /// Adds to the end; the view follows the end when it showed it.
    void appendText(QStringView more);
    /// Shows `source` (the text shown and more at its end) without copying it, as appendText
    /// would; `source` must live and only grow until the next change of the text.
    void followText(const QString &source);
    /// Takes over `grown` (the text shown and more at its end) as appendText would.
    void adoptText(QString grown);
    /// The text as set and appended, line ends included.
    QStringView text() const { return grid_.text(); }

    /// Links for those of these diagnostics of the text that name a file; their kinds colour their
    /// first lines.
    void setDiagnostics(const QList<Diagnostic> &diagnostics);
    /// The diagnostics that are links, in the order of the text.
    const QList<Diagnostic> &diagnostics() const { return diagnostics_; }

    /// The link that has the keyboard's attention, -1 for none.
    int currentLink() const { return currentLink_; }
    /// Makes link `index` (-1: none) the current one and scrolls it into view.
    void setCurrentLink(int index);
    /// Where link `index` is drawn in the viewport; empty when it is out of sight.
    QRect linkRect(int index) const;

    /// Follows link `index` as a click on it does.
    void activateLink(int index);
    /// The text offset where link `index` begins.
    qsizetype linkOffset(int index) const;

    /// The lines and rows of the text.
    const TextGrid &grid() const { return grid_; }
    /// Where the character at text offset `offset` is drawn in the viewport.
    QRect characterRect(qsizetype offset) const;
    /// The text offset of the character at `point` in the viewport.
    qsizetype offsetAt(const QPoint &point) const;
    /// Scrolls the row of text offset `offset` into view.
    void scrollToOffset(qsizetype offset);

    /// The selection as text offsets, from its anchor to its moving end.
    std::pair<qsizetype, qsizetype> selection() const { return {anchor_, position_}; }
    /// Selects from `anchor` to `position` (equal: nothing), each kept inside the text.
    void setSelection(qsizetype anchor, qsizetype position);
    /// The selected text with LF line ends.
    QString selectedText() const;
    /// Selects the whole text (and offers it to the X selection, as a drag does).
    void selectAll();

    /// The colours in use, from the current palette.
    const OutputColours &colours() const { return colours_; }

    /// Gives a screen reader the end of a result: the description becomes `announcement`.
    void announce(const QString &announcement);

signals:
    /// A click on a link, or Enter on the current one.
    void linkActivated(int index);
    /// The context menu is about to show for `line` (under the mouse, or of the current link or
    /// the caret from the keyboard; -1 in an empty view): a receiver may add to it.
    void contextMenuOpening(QMenu *menu, qsizetype line);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Cursor {
        qint64 row;
        int cell;
    };
    void measure();
    void updateScrollBar();
    template <typename Grow> void grow(Grow change);
    int visibleRows() const;
    Cursor cursorAt(const QPoint &point, bool nearestEdge) const;
    int linkAt(const QPoint &point) const;
    int diagnosticOnLine(qsizetype line) const;
    void paintRow(QPainter &painter, qint64 row, int y, qsizetype line, int diagnostic);
    void copySelection(bool toSelectionBuffer) const;
    void tellCaret() const;
    void tellSelection() const;

    TextGrid grid_;
    QList<Diagnostic> diagnostics_;
    OutputColours colours_;
    qreal cellWidth_ = 8;
    int rowHeight_ = 16;
    int ascent_ = 12;
    int currentLink_ = -1;
    int pressedLink_ = -1;
    qsizetype anchor_ = 0; // the selection runs from anchor_ to position_
    qsizetype position_ = 0;
    bool selecting_ = false;
};

} // namespace tamso
