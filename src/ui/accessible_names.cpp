#include "accessible_names.h"

#include "path_edit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QStatusBar>
#include <QToolButton>

namespace tamso {

namespace {

// Marks a name or description this module gave, so that one set elsewhere is never replaced.
const char *const derivedName = "tamsoDerivedAccessibleName";
const char *const derivedDescription = "tamsoDerivedAccessibleDescription";

bool hasLetterOrDigit(const QString &text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// One line, without the shortcut marker and the colon that joins a label to its field.
QString spoken(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
    text = text.simplified();
    if (text.endsWith(u':'))
        text.chop(1);
    return text;
}

// Scroll bars, viewports and the inner parts of compound controls are announced with their owner.
bool isPartOfAnother(const QWidget *widget) {
    for (const QWidget *up = widget->parentWidget(); up && !up->isWindow(); up = up->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(up))
            return true;
    return false;
}

bool isControl(const QWidget *widget) {
    if (widget->isWindow() || isPartOfAnother(widget))
        return false;
    return widget->focusPolicy() != Qt::NoFocus || qobject_cast<const QAbstractButton *>(widget) ||
           qobject_cast<const QAbstractItemView *>(widget) ||
           qobject_cast<const QAbstractScrollArea *>(widget) ||
           qobject_cast<const QGroupBox *>(widget) || qobject_cast<const QStatusBar *>(widget);
}

// What Qt itself announces: a button's or group's caption. A tool button that shows only its
// picture shows no caption: its action's menu text is not what the button says.
QString ownCaption(const QWidget *widget) {
    if (const auto *tool = qobject_cast<const QToolButton *>(widget);
        tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return {};
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *group = qobject_cast<const QGroupBox *>(widget))
        return group->title();
    return {};
}

// In a layout: the label just before the widget.
const QLabel *labelBefore(const QWidget *widget, const QLayout *layout) {
    const int index = layout->indexOf(widget);
    QLayoutItem *item = index > 0 ? layout->itemAt(index - 1) : nullptr;
    return item ? qobject_cast<const QLabel *>(item->widget()) : nullptr;
}

// Placed by hand: the nearest label above the widget that overlaps it sideways.
const QLabel *labelPlacedAbove(const QWidget *widget, const QWidget *parent) {
    const QRect box = widget->geometry();
    const QLabel *best = nullptr;
    for (const QLabel *label : parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        const QRect place = label->geometry();
        if (place.bottom() > box.top() || place.right() < box.left() || place.left() > box.right())
            continue;
        if (!best || place.bottom() > best->geometry().bottom())
            best = label;
    }
    return best;
}

QString labelAbove(const QWidget *widget) {
    const QWidget *parent = widget->parentWidget();
    if (!parent)
        return {};
    const QLabel *label =
        parent->layout() ? labelBefore(widget, parent->layout()) : labelPlacedAbove(widget, parent);
    return label ? label->text() : QString();
}

QString enclosingTitle(const QWidget *widget) {
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (const auto *group = qobject_cast<const QGroupBox *>(up))
            return group->title();
        if (up->isWindow())
            return up->windowTitle();
    }
    return {};
}

// A chooser's button shows only "..."; the chooser's title says what it does.
QString chooserTitle(const QWidget *widget) {
    const auto *path = qobject_cast<const PathEdit *>(widget->parentWidget());
    return path && path->chooserButton() == widget ? path->chooserTitle() : QString();
}

// The field of a path edit takes the place of the path edit itself in its layout.
const QWidget *placeHolder(const QWidget *widget) {
    const auto *path = qobject_cast<const PathEdit *>(widget->parentWidget());
    return path && path->lineEdit() == widget ? path : widget;
}

QString nameFor(const QWidget *widget) {
    const QWidget *placed = placeHolder(widget);
    for (const QString &candidate :
         {chooserTitle(widget), widget->toolTip(), labelAbove(placed), enclosingTitle(placed)}) {
        const QString name = spoken(candidate);
        if (hasLetterOrDigit(name))
            return name;
    }
    return {};
}

void name(QWidget *widget) {
    if (widget->accessibleName().isEmpty() || widget->property(derivedName).toBool()) {
        const bool captioned = hasLetterOrDigit(spoken(ownCaption(widget)));
        widget->setAccessibleName(captioned ? QString() : nameFor(widget));
        widget->setProperty(derivedName, true);
    }
    if (widget->accessibleDescription().isEmpty() ||
        widget->property(derivedDescription).toBool()) {
        widget->setAccessibleDescription(placeHolder(widget)->toolTip().simplified());
        widget->setProperty(derivedDescription, true);
    }
}

class ControlNamer final : public QObject {
public:
    explicit ControlNamer(QWidget *window) : QObject(window), window_(window) {
        window->installEventFilter(this);
        nameAll();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == window_ && event->type() == QEvent::Show)
            nameAll();
        else if (event->type() == QEvent::ToolTipChange && watched->isWidgetType())
            name(static_cast<QWidget *>(watched));
        return false;
    }

private:
    void nameAll() {
        for (QWidget *widget : announcedControls(window_)) {
            if (!widget->property(derivedName).isValid())
                widget->installEventFilter(this);
            name(widget);
        }
    }

    QWidget *window_;
};

} // namespace

QList<QWidget *> announcedControls(const QWidget *window) {
    QList<QWidget *> controls = window->findChildren<QWidget *>();
    controls.removeIf([](const QWidget *widget) { return !isControl(widget); });
    return controls;
}

void nameControls(QWidget *window) { new ControlNamer(window); }

} // namespace tamso
