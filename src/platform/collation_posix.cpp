#include "collation.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace tamso::platform {

namespace {

constexpr char16_t firstPrintable = u' ', lastPrintable = u'~';

bool printableAscii(const QString &text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() >= firstPrintable && c.unicode() <= lastPrintable;
    });
}

} // namespace

QCollator userCollator(Qt::CaseSensitivity sensitivity) {
    QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator(locale);
    collator.setCaseSensitivity(sensitivity);
    return collator;
}

// English collation has no contractions among ASCII characters, and without regard to case no
// difference beyond the first level: two such texts compare character by character, so each
// character's rank among the printable ones (taken from the collator itself) is a sort key.
Collation::Collation(Qt::CaseSensitivity sensitivity) : collator_(userCollator(sensitivity)) {
    if (sensitivity != Qt::CaseInsensitive || collator_.locale().language() != QLocale::English)
        return;
    std::vector<QString> characters;
    for (char16_t c = firstPrintable; c <= lastPrintable; ++c)
        characters.push_back(QString(QChar(c)));
    std::stable_sort(characters.begin(), characters.end(),
                     [&](const QString &a, const QString &b) { return compare(a, b) < 0; });
    char rank = 1;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (i > 0 && compare(characters[i - 1], characters[i]) != 0)
            ++rank;
        asciiRank_[characters[i].front().unicode()] = rank;
    }
    asciiTable_ = true;
}

std::vector<int> Collation::order(const std::vector<QString> &texts) const {
    if (asciiTable_ && std::all_of(texts.begin(), texts.end(), printableAscii))
        return orderByTable(texts);
    std::vector<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    if (texts.size() < 2)
        return order;
    std::vector<QCollatorSortKey> keys;
    keys.reserve(texts.size());
    for (const QString &text : texts)
        keys.push_back(collator_.sortKey(text));
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return keys[a].compare(keys[b]) < 0; });
    return order;
}

std::vector<int> Collation::orderByTable(const std::vector<QString> &texts) const {
    std::vector<std::string> keys;
    keys.reserve(texts.size());
    for (const QString &text : texts) {
        std::string &key = keys.emplace_back(std::size_t(text.size()), '\0');
        for (qsizetype i = 0; i < text.size(); ++i)
            key[std::size_t(i)] = asciiRank_[text[i].unicode()];
    }
    std::vector<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    return order;
}

} // namespace tamso::platform
