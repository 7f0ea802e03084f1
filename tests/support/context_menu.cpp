#include "context_menu.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QWidget>

namespace tamso::test {

QStringList useContextMenu(QWidget *widget, const QPoint &place, const QString &choose) {
    QStringList texts;
    QObject scope; // the look at the menu goes with this call, whether a menu opened or not
    QTimer::singleShot(0, &scope, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions())
            if (!action->isSeparator()) {
                texts.append(action->text());
                if (action->text() == choose)
                    chosen = action;
            }
        menu->close();
        if (chosen)
            chosen->trigger();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, place, widget->mapToGlobal(place));
    QApplication::sendEvent(widget, &event);
    QCoreApplication::processEvents();
    return texts;
}

} // namespace tamso::test
