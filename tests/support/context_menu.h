// Opening a widget's context menu in a test, and choosing one of its items.
#pragma once

#include <QPoint>
#include <QStringList>

class QWidget;

namespace tamso::test {

/// Opens the context menu at `place` of `widget` (a view's viewport) as a right click does,
/// triggers the item whose text is `choose`, if any, and closes it; the texts of its items,
/// separators left out, and none when no menu opened.
QStringList useContextMenu(QWidget *widget, const QPoint &place, const QString &choose = {});

} // namespace tamso::test
