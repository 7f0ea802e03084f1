// The current user's login name.
#pragma once

#include <QString>

namespace tamso::platform {

/// The login name of the effective user, else $USER; the empty text when neither is known.
QString loginName();

} // namespace tamso::platform
