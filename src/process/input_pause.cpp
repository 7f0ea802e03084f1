#include "input_pause.h"

#include <QCoreApplication>
#include <QEvent>

namespace tamso {

InputPause::InputPause() { QCoreApplication::instance()->installEventFilter(this); }

void InputPause::release() {
    QCoreApplication::instance()->removeEventFilter(this);
    const QList<QPointer<QObject>> held = std::exchange(held_, {});
    for (const QPointer<QObject> &window : held)
        if (window)
            QMetaObject::invokeMethod(window, "close");
}

// A shortcut comes from a key press, but as an event of its own. A desktop's close reaches the
// window first (QWindow), then its widget: held at the window, it goes nowhere else. An event loop
// that excludes user input would hold it too, but a modal box opened after the wait then drops it.
bool InputPause::eventFilter(QObject *watched, QEvent *event) {
    if (event->isInputEvent() || event->type() == QEvent::Shortcut)
        return true;
    if (event->type() != QEvent::Close || !event->spontaneous() || !watched->isWindowType())
        return false;
    if (!held_.contains(watched)) {
        held_.append(watched);
        if (held_.size() == 1)
            emit closeRequested();
    }
    return true;
}

} // namespace tamso
