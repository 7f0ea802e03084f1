#include "collation.h"

#include <algorithm>
#include <numeric>

namespace tamso::platform {

QCollator userCollator(Qt::CaseSensitivity sensitivity) {
    QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator(locale);
    collator.setCaseSensitivity(sensitivity);
    return collator;
}

std::vector<int> collationOrder(const std::vector<QString> &texts, const QCollator &collator) {
    std::vector<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    if (texts.size() < 2)
        return order;
    std::vector<QCollatorSortKey> keys;
    keys.reserve(texts.size());
    for (const QString &text : texts)
        keys.push_back(collator.sortKey(text));
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return keys[a].compare(keys[b]) < 0; });
    return order;
}

} // namespace tamso::platform
