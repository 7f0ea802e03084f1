/*
 * Shows a read-only text with a strip of line numbers beside it, drawn by a child widget that
 * hands its painting and clicks back to the view. Whether the text is a source or a note decides
 * everything else: a note gets a strip of zero width, no marks and no toggling. Toggling only
 * emits breakpointToggled; the dots change when the receiver calls setBreakpoints. Loading a text
 * clears breakpoints and current line, so both have to be set after it.
 */
#include "source_view.h"

#include "output_view.h"

#include <QAction>
#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>

namespace tamso {

class SourceView::Gutter final : public QWidget {
public:
    explicit Gutter(SourceView *view) : QWidget(view), view_(view) {}

protected:
    void paintEvent(QPaintEvent *event) override { view_->paintGutter(event); }
    void mousePressEvent(QMouseEvent *event) override {
        if (event->button() == Qt::LeftButton)
            view_->clickGutter(event->position().toPoint());
    }

private:
    SourceView *view_;
};

// The gutter is created before the body runs because setFont can already reach changeEvent, which
// lays the gutter out.
SourceView::SourceView(QWidget *parent) : QPlainTextEdit(parent), gutter_(new Gutter(this)) {
    setReadOnly(true);
    // Keyboard selection gives the read-only text a cursor that keys can move, which
    // toggleBreakpointAtCursor depends on.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    gutter_->setCursor(Qt::PointingHandCursor);
    connect(this, &QPlainTextEdit::blockCountChanged, this, &SourceView::layOutGutter);
    // The gutter lies outside the viewport, so it has to follow the text itself: a scroll shifts
    // its pixels by the same dy, and any other update repaints the same vertical band.
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect &rect, int dy) {
        if (dy)
            gutter_->scroll(0, dy);
        else
            gutter_->update(0, rect.y(), gutter_->width(), rect.height());
    });

    auto *toggle = new QAction(tr("Toggle breakpoint"), this);
    toggle->setObjectName(QStringLiteral("actionToggleBreakpoint"));
    toggle->setShortcut(Qt::CTRL | Qt::Key_B);
    // The shortcut acts only while this view has the focus, and only because addAction attaches
    // the action to it.
    toggle->setShortcutContext(Qt::WidgetShortcut);
    connect(toggle, &QAction::triggered, this, &SourceView::toggleBreakpointAtCursor);
    addAction(toggle);
    layOutGutter();
}

void SourceView::showSource(const QString &text) {
    // Set before setPlainText, whose blockCountChanged signal runs layOutGutter, and that reads
    // this flag. The explicit layout below covers a text with the same number of lines, where no
    // signal comes.
    hasSource_ = true;
    breakpoints_.clear();
    currentLine_ = 0;
    setPlainText(text);
    layOutGutter();
    markCurrentLine();
}

void SourceView::showNote(const QString &note) {
    hasSource_ = false;
    breakpoints_.clear();
    currentLine_ = 0;
    setPlainText(note);
    layOutGutter();
    markCurrentLine();
}

void SourceView::setCurrentLine(int line) {
    currentLine_ = hasSource_ ? line : 0;
    markCurrentLine();
    const QTextBlock block = document()->findBlockByNumber(currentLine_ - 1);
    if (block.isValid()) {
        QTextCursor cursor(block);
        setTextCursor(cursor);
        centerCursor();
    }
    // The bold number moves even when centring scrolls nothing, so the gutter is repainted
    // explicitly.
    gutter_->update();
}

void SourceView::setBreakpoints(const QList<int> &lines) {
    breakpoints_ = hasSource_ ? QSet<int>(lines.cbegin(), lines.cend()) : QSet<int>();
    gutter_->update();
}

// The current line in the palette's selection colours, so that it reads in a dark palette too.
void SourceView::markCurrentLine() {
    QList<QTextEdit::ExtraSelection> marks;
    const QTextBlock block = document()->findBlockByNumber(currentLine_ - 1);
    if (currentLine_ > 0 && block.isValid()) {
        QTextEdit::ExtraSelection mark;
        mark.format.setBackground(palette().color(QPalette::Highlight));
        mark.format.setForeground(palette().color(QPalette::HighlightedText));
        // The cursor selects nothing; this property stretches the colours over the whole width of
        // its line.
        mark.format.setProperty(QTextFormat::FullWidthSelection, true);
        mark.cursor = QTextCursor(block);
        marks.append(mark);
    }
    // Replaces the previous list, so an empty one removes the old mark.
    setExtraSelections(marks);
}

void SourceView::toggleBreakpointAtCursor() {
    if (hasSource_)
        emit breakpointToggled(textCursor().blockNumber() + 1);
}

int SourceView::gutterWidth() const {
    if (!hasSource_)
        return 0;
    // 250 lines give 3 digits; with a font height of 16 and a digit width of 8 the gutter is 16 +
    // 24 + 8 = 48 pixels wide.
    const int digits = int(QString::number(std::max(1, blockCount())).size());
    // Room for the breakpoint's dot before the numbers.
    return fontMetrics().height() + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits + 8;
}

// Viewport margins only reserve the space; the gutter must be placed there separately, again after
// each resize.
void SourceView::layOutGutter() {
    setViewportMargins(gutterWidth(), 0, 0, 0);
    const QRect inside = contentsRect();
    gutter_->setGeometry(inside.left(), inside.top(), gutterWidth(), inside.height());
    gutter_->setVisible(hasSource_);
}

QRect SourceView::lineNumberRect(int line) const {
    const QTextBlock block = document()->findBlockByNumber(line - 1);
    if (!hasSource_ || !block.isValid() || !block.isVisible())
        return {};
    // Block geometry is in document coordinates; contentOffset brings it into the scrolled view.
    const QRectF shape = blockBoundingGeometry(block).translated(contentOffset());
    const QRect rect(0, int(shape.top()), gutterWidth(), int(shape.height()));
    return rect.intersects(gutter_->rect()) ? rect : QRect();
}

void SourceView::paintGutter(QPaintEvent *event) {
    QPainter painter(gutter_);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    const OutputColours colours = outputColours(palette());
    const int dot = fontMetrics().height();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF shape = blockBoundingGeometry(block).translated(contentOffset());
        // Blocks run downwards, so the first one below the area to repaint ends the loop, however
        // long the source is.
        if (shape.top() > event->rect().bottom())
            break;
        const int line = block.blockNumber() + 1;
        const QRect row(0, int(shape.top()), gutter_->width() - 4, int(shape.height()));
        if (breakpoints_.contains(line)) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(colours.error);
            // With a font height of 16 in a row 20 high, the dot is 14 across and starts 2 pixels
            // below the row's top.
            painter.drawEllipse(
                QRectF(2, row.top() + (row.height() - dot) / 2.0, dot - 2, dot - 2));
        }
        const bool current = line == currentLine_;
        QFont number = font();
        number.setBold(current);
        painter.setFont(number);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, QString::number(line));
    }
}

void SourceView::clickGutter(const QPoint &point) {
    // Only the height of the click matters; x = 0 looks up the text at the viewport's left edge.
    const QTextBlock block = cursorForPosition(QPoint(0, point.y())).block();
    if (hasSource_ && block.isValid())
        emit breakpointToggled(block.blockNumber() + 1);
}

void SourceView::resizeEvent(QResizeEvent *event) {
    QPlainTextEdit::resizeEvent(event);
    layOutGutter();
}

// A new palette (dark or light) or font brings its colours and the gutter's width.
void SourceView::changeEvent(QEvent *event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        layOutGutter();
        markCurrentLine();
    }
}

} // namespace tamso
