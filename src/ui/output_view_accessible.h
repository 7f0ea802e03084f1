// What a screen reader reads of the output view: its text, lines, selection and caret, and its
// links as actions.
#pragma once

#include <QAccessibleWidget>

namespace tamso {

class OutputView;

// QAccessibleWidget brings the action interface; the links join its actions.
class OutputViewAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit OutputViewAccessible(OutputView *view);

    /// Makes every OutputView answer with this interface.
    static void install();

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;

    // The text, as the view holds it (lines end in CR LF).
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // One action a link, named by its FILE:LINE text; doing it follows the link.
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;
    QString localizedActionDescription(const QString &actionName) const override;

private:
    OutputView *view() const;
    int linkNamed(const QString &actionName) const;
    QString around(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                   int *endOffset) const;
};

} // namespace tamso
