// Ctrl+C and Ctrl+\ for the programs Tamso starts.
#pragma once

namespace tamso::platform {

/// Gives SIGINT and SIGQUIT their default handling: started in the background by a script, Tamso
/// inherits them ignored, its children would too, and no shell can take that back.
void restoreInterruptSignals();

} // namespace tamso::platform
