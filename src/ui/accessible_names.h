// Names and descriptions for a screen reader, taken from what each control shows.
#pragma once

class QWidget;

namespace tamso {

/// Gives every control of `window` without a name of its own one from its hint, the label above
/// it, its group's title or the window's title, and its hint as description. Follows later hint
/// changes, and names controls added later when the window is shown again. Names set elsewhere
/// are kept.
void nameControls(QWidget *window);

} // namespace tamso
