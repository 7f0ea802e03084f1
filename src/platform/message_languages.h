// The languages the user wants messages in, as the environment says.
#pragma once

#include <QProcessEnvironment>
#include <QStringList>

namespace tamso::platform {

/// The user's message languages, most wanted first, as locale names without codeset or modifier
/// ("de_DE", "es"); empty when messages are in the C or POSIX locale or no locale is set.
QStringList messageLanguages(const QProcessEnvironment &environment);

} // namespace tamso::platform
