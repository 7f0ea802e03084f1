// Names and descriptions for a screen reader, taken from what each control shows.
#pragma once

#include <QList>

class QWidget;

namespace tamso {

/// The controls of `window` a screen reader announces on their own: whatever the keyboard or the
/// mouse can work, without the scroll bars, viewports and inner parts of compound controls.
QList<QWidget *> announcedControls(const QWidget *window);

/// Gives every control of `window` without a name of its own one from its hint, the label above
/// it, its group's title or the window's title, and its hint as description. Follows later hint
/// changes, and names controls added later when the window is shown again. Names set elsewhere
/// are kept.
void nameControls(QWidget *window);

} // namespace tamso
