// The About, preferences and compiler output windows, built when first needed rather than before
// the main window is first seen.
#pragma once

namespace tamso {

/// Builds, in this order and each unless it exists already, the About and the preferences windows
/// (owned by the main window) and the compiler output window.
void ensureSecondaryWindows();

} // namespace tamso
