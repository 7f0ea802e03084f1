/*
 * Shows a growing text as wrapped rows of fixed-width cells in which stretches of some lines act
 * as links. Wrapping and the arithmetic between offsets, lines and rows are left to grid_; the
 * view keeps the scroll position as a row number, the selection as two text offsets and the links
 * as indices into diagnostics_. Mouse points become a row and cell in cursorAt and from there an
 * offset or a link, while painting goes from the rows in sight to their characters. Diagnostics
 * refer to lines of the present text, so the text has to be set before them.
 */
#include "output_view.h"

#include "output_view_accessible.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace tamso {

namespace {

constexpr int margin = 4;
constexpr double readableContrast = 4.5; // enough for small text

// Relative luminance, 0 for black to 1 for white: each sRGB channel is made linear before the
// three are weighted.
double luminance(const QColor &colour) {
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// `wanted`'s hue, made lighter or darker (whichever can stand out more) until it reads on `base`.
QColor readableOn(QColor wanted, const QColor &base) {
    // On a grey of luminance 0.216 white reaches 1.05 / 0.266, about 3.9, and black 0.266 / 0.05,
    // about 5.3, so there the colour is darkened.
    const bool darkBase = contrastRatio(Qt::white, base) > contrastRatio(Qt::black, base);
    float hue, saturation, lightness, alpha;
    wanted.getHslF(&hue, &saturation, &lightness, &alpha);
    // Fifty steps of 0.02 span the whole range of lightness, so the loop can go as far as white or
    // black. The better of those two has a contrast of at least about 4.58 on any opaque base,
    // which is above the limit.
    for (int step = 0; step < 50 && contrastRatio(wanted, base) < readableContrast; ++step) {
        lightness = std::clamp(lightness + (darkBase ? 0.02f : -0.02f), 0.0f, 1.0f);
        wanted.setHslF(hue, saturation, lightness, alpha);
    }
    return wanted;
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b) {
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. The 0.05
    // keeps the division defined for black: white on black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

OutputColours outputColours(const QPalette &palette) {
    const QColor base = palette.color(QPalette::Base);
    // Error and warning start from a fixed red and orange, the link from the palette; readableOn
    // leaves a colour as it is when it already has enough contrast.
    return {readableOn(QColor::fromHslF(0.0f, 0.85f, 0.5f), base),
            readableOn(QColor::fromHslF(0.09f, 0.95f, 0.45f), base),
            readableOn(palette.color(QPalette::Link), base)};
}

OutputView::OutputView(QWidget *parent) : QAbstractScrollArea(parent) {
    // Registered before anything can ask for this view's accessible interface; later views find it
    // already done.
    OutputViewAccessible::install();
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // long lines wrap
    // Without tracking, moves arrive only while a button is down, and the hand cursor over links
    // would not appear.
    viewport()->setMouseTracking(true);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    colours_ = outputColours(palette());
    measure();
}

void OutputView::measure() {
    const QFontMetricsF metrics(font());
    // The mean of 64 letters evens out rounding in a single advance. The lower limit of 1 keeps
    // the divisions by cellWidth_ defined.
    cellWidth_ = std::max<qreal>(1, metrics.horizontalAdvance(QString(64, u'M')) / 64);
    ascent_ = int(std::ceil(metrics.ascent()));
    // The baseline sits on a whole pixel: the descent must still fit in the row.
    rowHeight_ = std::max(
        {1, int(std::ceil(metrics.lineSpacing())), ascent_ + int(std::ceil(metrics.descent()))});
    // The margin is taken off on both sides: a viewport 648 wide with cells of 8 gives (648 - 8) /
    // 8 = 80 columns.
    grid_.setColumns(int((viewport()->width() - 2 * margin) / cellWidth_));
    updateScrollBar();
}

// Counts whole rows only, and at least one in a very low viewport. A row cut off at the bottom is
// not counted, so paintEvent goes one further.
int OutputView::visibleRows() const { return std::max(1, viewport()->height() / rowHeight_); }

void OutputView::updateScrollBar() {
    // The scroll bar counts rows, not pixels: 100 rows with 30 visible give a range of 0 to 70.
    // Row numbers are 64-bit and the bar takes int, hence the limit.
    const qint64 last = std::max<qint64>(0, grid_.rowCount() - visibleRows());
    verticalScrollBar()->setRange(0, int(std::min<qint64>(last, INT_MAX)));
    verticalScrollBar()->setPageStep(visibleRows());
    verticalScrollBar()->setSingleStep(1);
}

void OutputView::setText(const QString &text) {
    grid_.setText(text);
    diagnostics_.clear();
    // Link indices and selection offsets refer to the old text and would point at the wrong
    // places, or past the end, in the new one.
    currentLink_ = pressedLink_ = -1;
    anchor_ = position_ = 0;
    selecting_ = false;
    updateScrollBar();
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

// Runs `change` on the grid and then brings the rest of the view into line with it, so every way
// of adding text treats scrolling and stale state alike.
template <typename Grow> void OutputView::grow(Grow change) {
    // Has to be read before the change, because the range grows with the text. A text that fits
    // the view has value and maximum both 0 and so counts as at the end.
    const bool atEnd = verticalScrollBar()->value() == verticalScrollBar()->maximum();
    const qsizetype oldSize = grid_.text().size();
    change();
    // Text added at the end leaves existing offsets and line numbers valid, so links and selection
    // are kept; a shorter text is taken as a new one.
    if (grid_.text().size() < oldSize) { // a text begun again: nothing of the old one stays
        diagnostics_.clear();
        currentLink_ = pressedLink_ = -1;
        anchor_ = position_ = 0;
    }
    updateScrollBar();
    if (atEnd)
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    viewport()->update();
}

void OutputView::appendText(QStringView more) {
    grow([&] { grid_.appendText(more); });
}

void OutputView::followText(const QString &source) {
    grow([&] { grid_.followText(source); });
}

void OutputView::adoptText(QString grown) {
    grow([&] { grid_.adoptText(std::move(grown)); });
}

void OutputView::setDiagnostics(const QList<Diagnostic> &diagnostics) {
    diagnostics_ = diagnostics;
    // Only diagnostics of this text, in its order, that name a file can be links.
    auto outside = [this, previous = -1](const Diagnostic &d) mutable {
        const bool out =
            d.file.isEmpty() || d.textLine <= previous || d.textLine >= grid_.lineCount();
        previous = out ? previous : d.textLine;
        return out;
    };
    if (std::any_of(diagnostics_.cbegin(), diagnostics_.cend(), outside))
        diagnostics_.removeIf(outside);
    // An index into the former list would mean another link in this one.
    currentLink_ = -1;
    viewport()->update();
}

void OutputView::setCurrentLink(int index) {
    // Any index out of range means no current link, so callers may pass -1 or one past the last.
    currentLink_ = index >= 0 && index < diagnostics_.size() ? index : -1;
    if (currentLink_ >= 0) {
        const qint64 row = grid_.firstRow(diagnostics_[currentLink_].textLine);
        const qint64 top = verticalScrollBar()->value();
        // A row out of sight is brought to a third of the way down, with context above it: with 30
        // rows visible, row 100 puts row 90 at the top. A row already in sight does not move the
        // view.
        if (row < top || row >= top + visibleRows())
            verticalScrollBar()->setValue(int(std::max<qint64>(0, row - visibleRows() / 3)));
    }
    tellCaret();
    viewport()->update();
}

void OutputView::activateLink(int index) {
    if (index < 0 || index >= diagnostics_.size())
        return;
    // Made current before the signal, so that a receiver asking for currentLink gets this link.
    setCurrentLink(index);
    emit linkActivated(index);
}

// The index is not checked here: callers must pass one that is valid for diagnostics_. A link 4
// characters into a line that starts at 120 begins at 124.
qsizetype OutputView::linkOffset(int index) const {
    const Diagnostic &d = diagnostics_[index];
    return grid_.lineStart(d.textLine) + d.linkStart;
}

QRect OutputView::characterRect(qsizetype offset) const {
    if (grid_.lineCount() == 0)
        return {};
    const auto [row, cell] = grid_.placeOf(offset);
    // Negative for a row above the view: the rectangle then lies outside the viewport and is not
    // empty. Only a view without text gives an empty one.
    const qint64 shown = row - verticalScrollBar()->value();
    return QRect(margin + int(cell * cellWidth_), int(shown * rowHeight_),
                 int(std::ceil(cellWidth_)), rowHeight_);
}

qsizetype OutputView::offsetAt(const QPoint &point) const {
    // The character under the point is wanted, not the nearest gap between two, so the cell is
    // rounded down.
    const Cursor at = cursorAt(point, false);
    return grid_.lineCount() ? grid_.offsetAt(at.row, at.cell) : 0;
}

void OutputView::scrollToOffset(qsizetype offset) {
    if (grid_.lineCount() == 0)
        return;
    const qint64 row = grid_.placeOf(offset).first;
    const qint64 top = verticalScrollBar()->value();
    if (row < top || row >= top + visibleRows())
        verticalScrollBar()->setValue(int(std::max<qint64>(0, row - visibleRows() / 3)));
}

void OutputView::setSelection(qsizetype anchor, qsizetype position) {
    const qsizetype size = grid_.text().size();
    anchor_ = std::clamp<qsizetype>(anchor, 0, size);
    // Only clamped, not sorted: position may lie before anchor, and readers of the pair take the
    // smaller as the start.
    position_ = std::clamp<qsizetype>(position, 0, size);
    tellSelection();
    viewport()->update();
}

void OutputView::announce(const QString &announcement) { setAccessibleDescription(announcement); }

// A screen reader's caret stands at the current link.
void OutputView::tellCaret() const {
    // Spares the work of building an event when no assistive technology is listening.
    if (!QAccessible::isActive())
        return;
    const int caret = currentLink_ >= 0 ? int(linkOffset(currentLink_)) : int(position_);
    QAccessibleTextCursorEvent event(const_cast<OutputView *>(this), caret);
    QAccessible::updateAccessibility(&event);
}

void OutputView::tellSelection() const {
    if (!QAccessible::isActive())
        return;
    QAccessibleTextSelectionEvent event(const_cast<OutputView *>(this),
                                        int(std::min(anchor_, position_)),
                                        int(std::max(anchor_, position_)));
    QAccessible::updateAccessibility(&event);
}

QRect OutputView::linkRect(int index) const {
    if (index < 0 || index >= diagnostics_.size())
        return {};
    const Diagnostic &d = diagnostics_[index];
    const qint64 row = grid_.firstRow(d.textLine) - verticalScrollBar()->value();
    // Row visibleRows() itself is let through, since it may show in part at the bottom.
    if (row < 0 || row > visibleRows())
        return {};
    // Covers the link's part on the first row of its line only. With 80 columns, a link of 10
    // cells starting at 75 gets first 75 and 5 cells; one starting at 90 gets a width of 0.
    const int first = std::min(d.linkStart, grid_.columns());
    const int cells = std::min(d.linkStart + d.linkLength, grid_.columns()) - first;
    return QRect(margin + int(first * cellWidth_), int(row) * rowHeight_,
                 int(std::ceil(cells * cellWidth_)), rowHeight_);
}

QString OutputView::selectedText() const {
    const qsizetype from = std::min(anchor_, position_), to = std::max(anchor_, position_);
    return grid_.text()
        .sliced(from, to - from)
        .toString()
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void OutputView::selectAll() {
    anchor_ = 0;
    position_ = grid_.text().size();
    tellSelection();
    copySelection(true);
    viewport()->update();
}

void OutputView::copySelection(bool toSelectionBuffer) const {
    // An empty selection leaves what is already on the clipboard alone, so a plain click does not
    // wipe it.
    if (anchor_ == position_)
        return;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!toSelectionBuffer)
        clipboard->setText(selectedText());
    else if (clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void OutputView::resizeEvent(QResizeEvent *event) {
    QAbstractScrollArea::resizeEvent(event);
    // Asked before setColumns, which wraps anew and so gives rows other numbers; the line number
    // survives, and its first row is looked up again afterwards.
    const qint64 topLine = grid_.lineCount() ? grid_.lineOfRow(verticalScrollBar()->value()) : 0;
    grid_.setColumns(int((viewport()->width() - 2 * margin) / cellWidth_));
    updateScrollBar();
    if (grid_.lineCount()) // the first line shown stays first
        verticalScrollBar()->setValue(int(std::min<qint64>(grid_.firstRow(topLine), INT_MAX)));
}

void OutputView::changeEvent(QEvent *event) {
    QAbstractScrollArea::changeEvent(event);
    // Cell size, columns and scroll range all follow from the font, so they are worked out again
    // together.
    if (event->type() == QEvent::FontChange)
        measure();
    if (event->type() == QEvent::PaletteChange)
        colours_ = outputColours(palette());
}

// Repaints the viewport instead of shifting its pixels; the cost stays bounded because paintEvent
// draws only the rows in sight.
void OutputView::scrollContentsBy(int, int) { viewport()->update(); }

// The diagnostic whose first line is `line`, or -1.
int OutputView::diagnosticOnLine(qsizetype line) const {
    // A binary search, which relies on diagnostics_ being in ascending order of textLine.
    const auto found =
        std::lower_bound(diagnostics_.begin(), diagnostics_.end(), line,
                         [](const Diagnostic &d, qsizetype l) { return d.textLine < l; });
    return found != diagnostics_.end() && found->textLine == line
               ? int(found - diagnostics_.begin())
               : -1;
}

OutputView::Cursor OutputView::cursorAt(const QPoint &point, bool nearestEdge) const {
    // With cells of 8, x = 17 is 13 / 8 = 1.625 cells in: the nearest edge is 2, where a caret
    // goes, while the character under the point is in cell 1.
    const qreal x = (point.x() - margin) / cellWidth_;
    const int cell = std::max(0, int(nearestEdge ? std::lround(x) : std::floor(x)));
    // Rounded down rather than towards zero, so that a point 5 pixels above the view gives the row
    // before the top one and not the top row. The row is not kept within the text here.
    const qint64 row = verticalScrollBar()->value() + std::floor(double(point.y()) / rowHeight_);
    return {row, cell};
}

int OutputView::linkAt(const QPoint &point) const {
    // cursorAt turns the left margin into cell 0, so without this test the margin would act as
    // part of a link at the start of its line.
    if (grid_.lineCount() == 0 || diagnostics_.isEmpty() || point.x() < margin)
        return -1;
    const Cursor at = cursorAt(point, false);
    if (at.row < 0 || at.row >= grid_.rowCount())
        return -1;
    const qsizetype line = grid_.lineOfRow(at.row);
    const int index = diagnosticOnLine(line);
    if (index < 0)
        return -1;
    const qsizetype offset = grid_.offsetAt(at.row, at.cell);
    const qsizetype inLine = offset - grid_.lineStart(line) - diagnostics_[index].linkStart;
    // The offset must fall inside the link, and the point must be neither right of the last column
    // nor past the end of the line, where blank space would otherwise count as link.
    return inLine >= 0 && inLine < diagnostics_[index].linkLength && at.cell < grid_.columns() &&
                   offset < grid_.lineStart(line) + grid_.line(line).size()
               ? index
               : -1;
}

void OutputView::paintEvent(QPaintEvent *) {
    QPainter painter(viewport());
    if (grid_.lineCount() == 0)
        return;
    const qint64 top = verticalScrollBar()->value();
    // One row more than fits whole, for the one that may be cut off at the bottom.
    const qint64 end = std::min<qint64>(grid_.rowCount(), top + visibleRows() + 1);
    qsizetype line = grid_.lineOfRow(top);
    int diagnostic = diagnosticOnLine(line);
    for (qint64 row = top; row < end; ++row) {
        // Rows of one wrapped line share its diagnostic, so the search runs once for each line
        // rather than for each row.
        while (line + 1 < grid_.lineCount() && grid_.firstRow(line + 1) <= row) {
            ++line;
            diagnostic = diagnosticOnLine(line);
        }
        paintRow(painter, row, int(row - top) * rowHeight_, line, diagnostic);
    }
}

// Characters in runs of one look, each run at its cells: the grid stays a grid whatever the
// font does with characters beyond ASCII.
void OutputView::paintRow(QPainter &painter, qint64 row, int y, qsizetype line, int diagnostic) {
    const QList<TextGrid::Place> places = grid_.rowPlaces(line, row - grid_.firstRow(line));
    const Diagnostic *d = diagnostic >= 0 ? &diagnostics_[diagnostic] : nullptr;
    const qsizetype lineStart = grid_.lineStart(line);
    const qsizetype selFrom = std::min(anchor_, position_), selTo = std::max(anchor_, position_);
    const QPalette &pal = palette();
    // The kind colours the whole line, wrapped rows included, not just the link.
    const QColor kindColour = !d                                   ? pal.color(QPalette::Text)
                              : d->kind == DiagnosticKind::Error   ? colours_.error
                              : d->kind == DiagnosticKind::Warning ? colours_.warning
                                                                   : pal.color(QPalette::Text);
    QFont underlined = font();
    underlined.setUnderline(true);
    const QStringView text = grid_.text();
    const auto lookOf = [&](const TextGrid::Place &p) {
        const qsizetype inLink = d ? p.offset - lineStart - d->linkStart : -1;
        const bool link = inLink >= 0 && d && inLink < d->linkLength;
        const bool marked =
            (p.offset >= selFrom && p.offset < selTo) || (link && diagnostic == currentLink_);
        // Bit 0 stands for link and bit 1 for marked, so 3 is a link that is selected or current.
        // Neighbours can share a run only when their numbers are equal.
        return int(link) | int(marked) << 1;
    };
    // Plain: one ASCII cell that no combining mark follows; such runs are drawn as one text.
    const auto plain = [&](qsizetype k) {
        const TextGrid::Place &p = places[k];
        return p.width == 1 && text[p.offset] < u'\x80' && text[p.offset] != u'\t' &&
               !(k + 1 < places.size() && places[k + 1].width == 0);
    };
    // Each round draws one run and goes on after it. The letters a, b, e, a combining accent and c
    // give three runs: "ab", the e with its accent, and "c".
    for (qsizetype i = 0; i < places.size();) {
        const TextGrid::Place &first = places[i];
        const int look = lookOf(first);
        qsizetype j = i + 1;
        if (plain(i))
            while (j < places.size() && plain(j) && lookOf(places[j]) == look)
                ++j;
        else // a character of its own, with the marks that combine with it
            while (j < places.size() && places[j].width == 0)
                ++j;
        const TextGrid::Place &last = places[j - 1];
        const qreal x = margin + first.cell * cellWidth_;
        // Taken from the cells and not from the font, so highlights meet without gaps. The minimum
        // of one cell gives a run made only of marks some width.
        const qreal width = std::max(1, last.cell + last.width - first.cell) * cellWidth_;
        const bool link = look & 1, marked = look & 2;
        if (marked)
            painter.fillRect(QRectF(x, y, width, rowHeight_), pal.color(QPalette::Highlight));
        // Marked text takes the highlight's text colour before anything else. A link on an error
        // or warning line keeps that line's colour, and only other links get the link colour.
        painter.setPen(marked ? pal.color(QPalette::HighlightedText)
                       : link && d->kind == DiagnosticKind::Other ? colours_.link
                                                                  : kindColour);
        painter.setFont(link ? underlined : font());
        // A tab is blank: its cells get the highlight at most.
        if (text[first.offset] != u'\t')
            painter.drawText(
                QPointF(x, y + ascent_),
                text.sliced(first.offset, last.offset + last.length - first.offset).toString());
        i = j;
    }
}

void OutputView::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    // Kept until release, so that a click counts only when it begins and ends on the same link.
    pressedLink_ = linkAt(event->position().toPoint());
    const Cursor at = cursorAt(event->position().toPoint(), true);
    anchor_ = position_ = grid_.lineCount() ? grid_.offsetAt(at.row, at.cell) : 0;
    selecting_ = true;
    viewport()->update();
}

void OutputView::mouseMoveEvent(QMouseEvent *event) {
    const QPoint point = event->position().toPoint();
    // Done before the test for a drag, as the cursor has to follow links when no button is down
    // too.
    viewport()->setCursor(linkAt(point) >= 0 ? Qt::PointingHandCursor : Qt::IBeamCursor);
    if (!selecting_ || !(event->buttons() & Qt::LeftButton) || grid_.lineCount() == 0)
        return;
    // Dragging beyond the top or bottom scrolls one row for each move. It comes before cursorAt,
    // which adds the new scroll position, so the selection reaches the row just revealed.
    if (point.y() < 0)
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (point.y() > viewport()->height())
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    const Cursor at = cursorAt(point, true);
    position_ = grid_.offsetAt(at.row, at.cell);
    viewport()->update();
}

void OutputView::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mouseReleaseEvent(event);
    selecting_ = false;
    const int link = linkAt(event->position().toPoint());
    // Equal ends mean that nothing was dragged over; selecting across a link must not open it.
    if (anchor_ == position_ && link >= 0 && link == pressedLink_)
        activateLink(link);
    pressedLink_ = -1;
    // A screen reader hears of the selection once at the end of the drag, not at each move.
    if (anchor_ != position_)
        tellSelection();
    copySelection(true);
}

void OutputView::keyPressEvent(QKeyEvent *event) {
    if (event->matches(QKeySequence::SelectAll))
        return selectAll();
    if (event->matches(QKeySequence::Copy))
        return copySelection(false);
    QScrollBar *bar = verticalScrollBar();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Without a current link the key is left unhandled and passes on to the parent.
        if (currentLink_ < 0)
            return event->ignore(); // the window's Close
        emit linkActivated(currentLink_);
        return;
    // Home and End move only the view; selection and current link stay.
    case Qt::Key_Home:
        return bar->setValue(0);
    case Qt::Key_End:
        return bar->setValue(bar->maximum());
    case Qt::Key_Escape:
        return event->ignore();
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void OutputView::contextMenuEvent(QContextMenuEvent *event) {
    QMenu menu(this);
    QAction *copy = menu.addAction(QCoreApplication::translate("OutputView", "&Copy"), this,
                                   [this] { copySelection(false); });
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(anchor_ != position_);
    menu.addAction(QCoreApplication::translate("OutputView", "Select All"), this,
                   &OutputView::selectAll)
        ->setShortcut(QKeySequence::SelectAll);
    // A menu opened from the keyboard has no meaningful mouse position, so it belongs to the
    // current link or, without one, to the selection's moving end.
    const qsizetype offset = event->reason() != QContextMenuEvent::Mouse
                                 ? (currentLink_ >= 0 ? linkOffset(currentLink_) : position_)
                                 : offsetAt(event->pos());
    // Emitted before exec so that added entries show. The menu lives on the stack and is gone when
    // this method returns, so a receiver must not keep the pointer.
    emit contextMenuOpening(&menu, grid_.lineCount() ? grid_.lineAt(offset) : -1);
    menu.exec(event->globalPos());
}

// Tab goes from link to link, as in a browser, and leaves the view after the last.
bool OutputView::focusNextPrevChild(bool next) {
    // From no link (-1), Tab gives 0 and Shift+Tab the last link. From the last of three, Tab
    // gives 3, which is out of range and lets the focus move on.
    const int index = next               ? currentLink_ + 1
                      : currentLink_ < 0 ? int(diagnostics_.size()) - 1
                                         : currentLink_ - 1;
    if (hasFocus() && index >= 0 && index < diagnostics_.size()) {
        setCurrentLink(index);
        return true;
    }
    // Forgotten on leaving, so that coming back by Tab starts at the first link again, and by
    // Shift+Tab at the last.
    if (hasFocus())
        setCurrentLink(-1);
    return QAbstractScrollArea::focusNextPrevChild(next);
}

} // namespace tamso
