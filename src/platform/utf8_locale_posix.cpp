#include "utf8_locale.h"

namespace tamso::platform {

bool localeIsUtf8(const QProcessEnvironment &environment) {
    QString locale;
    for (const char *name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        locale = environment.value(QString::fromLatin1(name));
        if (!locale.isEmpty())
            break;
    }
    const QString codeset = locale.section(u'.', 1).section(u'@', 0, 0).toLower();
    return codeset == u"utf-8" || codeset == u"utf8";
}

// Only the character type matters, but LC_ALL is the one setting that no other overrides.
QProcessEnvironment withUtf8Locale(QProcessEnvironment environment) {
    if (!localeIsUtf8(environment))
        environment.insert(QString::fromLatin1(utf8LocaleVariable),
                           QString::fromLatin1(utf8LocaleValue));
    return environment;
}

} // namespace tamso::platform
