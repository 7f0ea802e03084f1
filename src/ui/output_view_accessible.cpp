/*
 * Presents the output view to screen readers as read-only text of many lines and offers each link
 * as an action named by its own text. Answers are read from the view at each call, and offsets are
 * those of the view's text, line ends included. Reading at, before or after an offset goes through
 * around, which finds the piece holding one character; the neighbours are found by asking again
 * just outside that piece. Actions go through linkNamed, which turns a name back into a link
 * index.
 */
#include "output_view_accessible.h"

#include "output_view.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace tamso {

namespace {

QAccessibleInterface *outputViewFactory(const QString &className, QObject *object) {
    // Qt asks with the names of an object's classes; null for any other name leaves the object to
    // Qt's other factories.
    if (className == QLatin1StringView(OutputView::staticMetaObject.className()))
        if (auto *view = qobject_cast<OutputView *>(object))
            return new OutputViewAccessible(view);
    return nullptr;
}

// The link's FILE:LINE text, and after the first one of a text a number: action names are unique.
QStringList linkNames(const OutputView &view) {
    QStringList names;
    QHash<QString, int> seen;
    const QList<Diagnostic> &links = view.diagnostics();
    names.reserve(links.size());
    for (int i = 0; i < links.size(); ++i) {
        QString name = view.text().sliced(view.linkOffset(i), links[i].linkLength).toString();
        // Two links that both read A.java:3 become "A.java:3" and "A.java:3 #2". One name is added
        // for each link in order, so a place in this list is also the link's index.
        const int count = ++seen[name];
        if (count > 1)
            name += QStringLiteral(" #%1").arg(count);
        names.append(name);
    }
    return names;
}

} // namespace

OutputViewAccessible::OutputViewAccessible(OutputView *view)
    : QAccessibleWidget(view, QAccessible::EditableText) {}

void OutputViewAccessible::install() {
    // The static's initialiser runs once in the process, so each view's constructor can call this
    // without registering the factory again.
    static const bool installed = (QAccessible::installFactory(outputViewFactory), true);
    Q_UNUSED(installed)
}

// The cast holds because the constructor takes nothing but an OutputView.
OutputView *OutputViewAccessible::view() const { return static_cast<OutputView *>(widget()); }

void *OutputViewAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Lets Qt find the text methods of this object; other interfaces, such as actions, are left to
    // the base class.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State OutputViewAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // Goes with the EditableText role given in the constructor: the text can be read and selected
    // but not changed.
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

void OutputViewAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const {
    const auto [anchor, position] = view()->selection();
    // There is at most one selection, number 0. Any other number, or an empty selection, gives 0
    // and 0, and a selection made backwards is put in ascending order.
    const bool any = selectionIndex == 0 && anchor != position;
    *startOffset = any ? int(std::min(anchor, position)) : 0;
    *endOffset = any ? int(std::max(anchor, position)) : 0;
}

int OutputViewAccessible::selectionCount() const {
    const auto [anchor, position] = view()->selection();
    return anchor != position ? 1 : 0;
}

void OutputViewAccessible::addSelection(int startOffset, int endOffset) {
    // The view holds a single selection, so adding one replaces the former.
    view()->setSelection(startOffset, endOffset);
}

void OutputViewAccessible::removeSelection(int selectionIndex) {
    // Collapses the selection onto its moving end, so the caret stays where it was.
    if (selectionIndex == 0)
        view()->setSelection(view()->selection().second, view()->selection().second);
}

void OutputViewAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0)
        view()->setSelection(startOffset, endOffset);
}

// At the current link, else where the selection ends.
int OutputViewAccessible::cursorPosition() const {
    const int link = view()->currentLink();
    return int(link >= 0 ? view()->linkOffset(link) : view()->selection().second);
}

void OutputViewAccessible::setCursorPosition(int position) {
    view()->setSelection(position, position);
}

QString OutputViewAccessible::text(int startOffset, int endOffset) const {
    const QStringView text = view()->text();
    const qsizetype from = std::clamp<qsizetype>(startOffset, 0, text.size());
    // Limited from below by `from`, so a reversed range such as 10 to 4 gives an empty text and
    // not a negative length.
    const qsizetype to = std::clamp<qsizetype>(endOffset, from, text.size());
    return text.sliced(from, to - from).toString();
}

// The piece of the text that holds `offset`: only its line is ever read, so a reader moving
// through output of any size copies no more than a line.
QString OutputViewAccessible::around(int offset, QAccessible::TextBoundaryType boundaryType,
                                     int *startOffset, int *endOffset) const {
    const QStringView text = view()->text();
    *startOffset = *endOffset = -1;
    // The null string and the offsets of -1 mean that there is no such piece; textBeforeOffset and
    // textAfterOffset pass this on at the ends of the text.
    if (offset < 0 || offset >= text.size())
        return {};
    const TextGrid &grid = view()->grid();
    const qsizetype line = grid.lineAt(offset);
    const qsizetype lineStart = grid.lineStart(line);
    // Runs up to the start of the next line, so a line's own line end belongs to its piece and the
    // pieces follow on without gaps.
    const qsizetype lineEnd = line + 1 < grid.lineCount() ? grid.lineStart(line + 1) : text.size();
    qsizetype from = offset, to = offset + 1;
    switch (boundaryType) {
    case QAccessible::CharBoundary:
        // A character outside the basic plane takes two units; both are returned so that it is not
        // cut in half.
        if (text[offset].isHighSurrogate() && to < text.size() && text[to].isLowSurrogate())
            ++to;
        break;
    case QAccessible::WordBoundary: {
        const QString lineText = text.sliced(lineStart, lineEnd - lineStart).toString();
        QTextBoundaryFinder words(QTextBoundaryFinder::Word, lineText);
        // The finder counts from the start of the line. For "int x" on a line starting at 20,
        // offset 21 is position 1: the boundary before it is 0 and the next is 3, giving 20 to 23.
        words.setPosition(int(offset - lineStart));
        if (!words.isAtBoundary())
            words.toPreviousBoundary();
        // The finder's position can be -1 when it finds no boundary, and then the piece starts
        // with the line.
        from = lineStart + std::max(0, int(words.position()));
        const qsizetype next = words.toNextBoundary();
        to = next < 0 ? lineEnd : lineStart + next;
        break;
    }
    case QAccessible::NoBoundary:
        from = 0;
        to = text.size();
        break;
    default: // lines, and the sentences and paragraphs that compiler output has none of
        from = lineStart;
        to = lineEnd;
    }
    *startOffset = int(from);
    *endOffset = int(to);
    return text.sliced(from, to - from).toString();
}

QString OutputViewAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int *startOffset, int *endOffset) const {
    return around(offset, boundaryType, startOffset, endOffset);
}

QString OutputViewAccessible::textBeforeOffset(int offset,
                                               QAccessible::TextBoundaryType boundaryType,
                                               int *startOffset, int *endOffset) const {
    int start = 0, end = 0;
    // First finds where the piece holding `offset` starts, then asks for the piece holding the
    // character before that. In "ab cd", the word at 3 starts at 3, so the answer is the space at
    // 2. At the start of the text this asks for -1 and gets nothing.
    around(std::min(offset, characterCount() - 1), boundaryType, &start, &end);
    if (offset >= characterCount())
        start = characterCount(); // past the end: the last piece comes before it
    return around(start - 1, boundaryType, startOffset, endOffset);
}

QString OutputViewAccessible::textAfterOffset(int offset,
                                              QAccessible::TextBoundaryType boundaryType,
                                              int *startOffset, int *endOffset) const {
    int start = 0, end = 0;
    if (around(offset, boundaryType, &start, &end).isNull() && offset >= 0) {
        *startOffset = *endOffset = -1;
        return {};
    }
    // `end` is the first offset after the piece. For the last piece it equals the size of the
    // text, which around answers with nothing.
    return around(end, boundaryType, startOffset, endOffset);
}

int OutputViewAccessible::characterCount() const { return int(view()->text().size()); }

QRect OutputViewAccessible::characterRect(int offset) const {
    const QRect rect = view()->characterRect(offset);
    // The view answers in viewport coordinates and Qt expects screen ones. An empty rectangle
    // stays empty instead of being moved to a place on the screen.
    return rect.isNull() ? QRect()
                         : QRect(view()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

int OutputViewAccessible::offsetAtPoint(const QPoint &point) const {
    return int(view()->offsetAt(view()->viewport()->mapFromGlobal(point)));
}

void OutputViewAccessible::scrollToSubstring(int startIndex, int) {
    view()->scrollToOffset(startIndex);
}

// One run without attributes covers the whole text, whatever the offset, so a reader need not ask
// again further on.
QString OutputViewAccessible::attributes(int, int *startOffset, int *endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

QStringList OutputViewAccessible::actionNames() const {
    return QAccessibleWidget::actionNames() + linkNames(*view());
}

int OutputViewAccessible::linkNamed(const QString &actionName) const {
    // Gives -1 for a name that is no link's, which the callers take as the sign to ask the base
    // class. The names are built from the present links, so one kept from before a change may
    // match another link or none.
    return int(linkNames(*view()).indexOf(actionName));
}

void OutputViewAccessible::doAction(const QString &actionName) {
    const int link = linkNamed(actionName);
    if (link >= 0)
        view()->activateLink(link);
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList OutputViewAccessible::keyBindingsForAction(const QString &actionName) const {
    // Links have no keys of their own, so an empty list is returned rather than asking the base
    // about a name it did not give out.
    return linkNamed(actionName) >= 0 ? QStringList()
                                      : QAccessibleWidget::keyBindingsForAction(actionName);
}

// A link's action says the line it stands on.
QString OutputViewAccessible::localizedActionDescription(const QString &actionName) const {
    const int link = linkNamed(actionName);
    if (link < 0)
        return QAccessibleWidget::localizedActionDescription(actionName);
    // The name holds only the link's text; the whole line adds what stands around it.
    return view()->grid().line(view()->diagnostics()[link].textLine).toString();
}

} // namespace tamso
