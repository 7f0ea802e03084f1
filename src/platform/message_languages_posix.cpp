#include "message_languages.h"

#include <algorithm>

namespace tamso::platform {

namespace {

// "de_DE.UTF-8@euro" -> "de_DE": the codeset and the modifier do not choose a translation.
QString withoutCodesetAndModifier(const QString &locale) {
    const auto end = std::find_if(locale.cbegin(), locale.cend(),
                                  [](QChar c) { return c == u'.' || c == u'@'; });
    return locale.left(end - locale.cbegin());
}

// The locale messages are in: LC_ALL beats LC_MESSAGES beats LANG.
QString messagesLocale(const QProcessEnvironment &environment) {
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = environment.value(QString::fromLatin1(name));
        if (!value.isEmpty())
            return value;
    }
    return {};
}

} // namespace

// LANGUAGE lists preferences before the locale's own language, but, as for every program
// that follows gettext, it is ignored while messages are in the C locale.
QStringList messageLanguages(const QProcessEnvironment &environment) {
    const QString locale = withoutCodesetAndModifier(messagesLocale(environment));
    if (locale.isEmpty() || locale == u"C" || locale == u"POSIX")
        return {};
    QStringList languages;
    const QString preferred = environment.value(QStringLiteral("LANGUAGE"));
    for (const QString &entry : preferred.split(u':', Qt::SkipEmptyParts)) {
        const QString language = withoutCodesetAndModifier(entry);
        if (!language.isEmpty() && !languages.contains(language))
            languages.append(language);
    }
    if (!languages.contains(locale))
        languages.append(locale);
    return languages;
}

} // namespace tamso::platform
