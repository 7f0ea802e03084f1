// The preferences and compiler output windows, built when first needed rather than at start-up.
#pragma once

namespace tamso {

/// Builds the preferences window (owned by the main window) and then the compiler output window,
/// each unless it exists already.
void ensureSecondaryWindows();

} // namespace tamso
