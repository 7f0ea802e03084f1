// Tamso's and Qt's own texts in the user's language, installed for the whole program.
#pragma once

#include <QProcessEnvironment>
#include <QTranslator>

namespace tamso {

class Translations final {
    Q_DISABLE_COPY_MOVE(Translations)
public:
    /// Installs the texts of the first message language Tamso has a translation for; English (its
    /// counts' forms alone) when messages are in the C locale, English comes first, or none fits.
    explicit Translations(
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    /// Removes the installed texts again.
    ~Translations();

    /// The language of the installed texts ("de", "es"); empty for English.
    QString language() const { return language_; }

private:
    void install(const QString &language);
    void installEnglish();

    QTranslator tamso_;
    QTranslator qt_;
    QString language_;
};

} // namespace tamso
