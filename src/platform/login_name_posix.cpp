#include "login_name.h"

#include <pwd.h>
#include <unistd.h>

namespace tamso::platform {

QString loginName() {
    if (const passwd *entry = getpwuid(geteuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}

} // namespace tamso::platform
