// The first place F8 opens in a run's standard error, found inside the run's JVM by Tamso's run
// agent: plain C++ without its library, which a JVM does not always load.
#pragma once

#include <string_view>

namespace tamso {

/// The file name and line of the last trace's first frame in a Java source below `root`: its
/// root cause's frames first, innermost first, then the outer exceptions'. Both empty when no
/// frame names such a source. The views point into `text`.
struct TracePlace {
    std::string_view file;
    std::string_view line;
};

TracePlace firstTracePlace(std::string_view text, const char *root);

} // namespace tamso
