// Work that waits until a window has been painted once, so that it does not delay the first sight.
#pragma once

#include <functional>

class QWidget;

namespace tamso {

/// Runs `work` once, from the event loop, after `window` has painted for the first time; or at
/// once when user input arrives or another window is shown before that, so that no command and no
/// window finds the work undone.
void runAfterFirstPaint(QWidget *window, std::function<void()> work);

} // namespace tamso
