#include "font_preload.h"

#include <fontconfig/fontconfig.h>

namespace tamso::platform {

// fontconfig installs the configuration it loads atomically: a second loader at the same time
// keeps its own and nothing is lost.
FontPreload::FontPreload() : loading_([] { FcInit(); }) {}

FontPreload::~FontPreload() { loading_.join(); }

} // namespace tamso::platform
