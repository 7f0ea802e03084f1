#include "collation.h"

namespace tamso::platform {

QCollator userCollator(Qt::CaseSensitivity sensitivity) {
    QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator(locale);
    collator.setCaseSensitivity(sensitivity);
    return collator;
}

} // namespace tamso::platform
