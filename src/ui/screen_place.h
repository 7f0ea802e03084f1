// A window's own place on the desktop, kept on its screen when the screen is too small for it.
#pragma once

#include <QPoint>

class QWidget;

namespace tamso {

/// Moves `window` to `wanted`, shifted just enough to lie inside the available area of the screen
/// there (at a large scale factor the fixed places lie partly off-screen); top-left wins when the
/// window is larger than that area.
void placeOnScreen(QWidget *window, QPoint wanted);

} // namespace tamso
