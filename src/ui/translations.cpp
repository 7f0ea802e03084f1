#include "translations.h"

#include "platform/message_languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace tamso {

namespace {

// English is the texts' own language: wanting it first means no translation at all.
bool isEnglish(const QString &language) { return language == u"en" || language.startsWith(u"en_"); }

} // namespace

// One resource lookup per wanted language; QTranslator falls back from "de_AT" to "de" itself.
Translations::Translations(const QProcessEnvironment &environment) {
    for (const QString &language : platform::messageLanguages(environment)) {
        if (isEnglish(language))
            break;
        if (tamso_.load(QStringLiteral("tamso_") + language, QStringLiteral(":/i18n"))) {
            install(language);
            return;
        }
    }
    installEnglish();
}

// English needs its counts' forms: "%n error(s)" alone would say "1 error(s)".
void Translations::installEnglish() {
    if (tamso_.load(QStringLiteral(":/i18n/tamso_en.qm")))
        QCoreApplication::installTranslator(&tamso_);
    else
        qWarning("Tamso's English counts are missing from the program");
}

void Translations::install(const QString &language) {
    language_ = tamso_.language();
    QCoreApplication::installTranslator(&tamso_);
    if (qt_.load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
}

Translations::~Translations() {
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&tamso_);
}

} // namespace tamso
