// Whether a program's locale speaks UTF-8, and an environment in which it does.
#pragma once

#include <QProcessEnvironment>

namespace tamso::platform {

/// The assignment that gives a program the UTF-8 locale whatever the user's: "LC_ALL=C.UTF-8".
inline constexpr char utf8LocaleVariable[] = "LC_ALL";
inline constexpr char utf8LocaleValue[] = "C.UTF-8";

/// True when the locale the environment selects (LC_ALL, else LC_CTYPE, else LANG) is UTF-8.
bool localeIsUtf8(const QProcessEnvironment &environment);

/// `environment` as it is when its locale is UTF-8, else with LC_ALL=C.UTF-8 added.
QProcessEnvironment withUtf8Locale(QProcessEnvironment environment);

} // namespace tamso::platform
