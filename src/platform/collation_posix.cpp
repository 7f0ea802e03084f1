#include "collation.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>

namespace tamso::platform {

namespace {

constexpr char16_t firstPrintable = u' ', lastPrintable = u'~';

bool printableAscii(const QString &text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() >= firstPrintable && c.unicode() <= lastPrintable;
    });
}

bool printableAscii(std::string_view name) {
    return std::all_of(name.begin(), name.end(), [](char c) {
        return uchar(c) >= firstPrintable && uchar(c) <= lastPrintable;
    });
}

char16_t unitAt(const QString &text, std::size_t i) { return text[qsizetype(i)].unicode(); }
char16_t unitAt(std::string_view name, std::size_t i) { return uchar(name[i]); }

// A name's sort key: the ranks of its characters in one shared block, the first eight of them
// also packed into a number so that most comparisons need not look at the block.
struct RankKey {
    std::uint64_t prefix;
    std::uint32_t offset;
    std::uint32_t length;
    int index;
};

constexpr std::size_t prefixLength = sizeof(std::uint64_t);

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
Collation::Collation(Qt::CaseSensitivity sensitivity)
    : collator_(userCollator(sensitivity)),
      tableWanted_(sensitivity == Qt::CaseInsensitive &&
                   collator_.locale().language() == QLocale::English) {}

// Made at the first sort that needs it: a hundred collator comparisons, which an empty listing
// need not pay.
const std::array<char, 128> &Collation::asciiRanks() const {
    if (!asciiRank_) {
        std::vector<QString> characters;
        for (char16_t c = firstPrintable; c <= lastPrintable; ++c)
            characters.push_back(QString(QChar(c)));
        std::stable_sort(characters.begin(), characters.end(),
                         [&](const QString &a, const QString &b) { return compare(a, b) < 0; });
        std::array<char, 128> ranks{};
        char rank = 1;
        for (std::size_t i = 0; i < characters.size(); ++i) {
            if (i > 0 && compare(characters[i - 1], characters[i]) != 0)
                ++rank;
            ranks[characters[i].front().unicode()] = rank;
        }
        asciiRank_ = ranks;
    }
    return *asciiRank_;
}

std::vector<int> Collation::order(const std::vector<QString> &texts) const {
    std::vector<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    if (texts.size() < 2)
        return order;
    if (tableWanted_ && std::all_of(texts.begin(), texts.end(),
                                    [](const QString &text) { return printableAscii(text); }))
        return orderByTable(texts, asciiRanks());
    std::vector<QCollatorSortKey> keys;
    keys.reserve(texts.size());
    for (const QString &text : texts)
        keys.push_back(collator_.sortKey(text));
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return keys[a].compare(keys[b]) < 0; });
    return order;
}

std::optional<std::vector<int>>
Collation::orderAscii(const std::vector<std::string_view> &names) const {
    if (!tableWanted_ || !std::all_of(names.begin(), names.end(),
                                      [](std::string_view name) { return printableAscii(name); }))
        return std::nullopt;
    if (names.size() < 2)
        return std::vector<int>(names.size(), 0);
    return orderByTable(names, asciiRanks());
}

// Ranks are never 0, so a shorter key padded with zeros sorts before every longer one it starts;
// equal keys fall back on the index, which keeps equal texts in their order.
template <typename Names>
std::vector<int> Collation::orderByTable(const Names &names,
                                         const std::array<char, 128> &asciiRank) const {
    std::size_t total = 0;
    for (const auto &name : names)
        total += std::size_t(name.size());
    std::vector<char> ranks(total);
    std::vector<RankKey> keys;
    keys.reserve(names.size());
    std::size_t offset = 0;
    for (const auto &name : names) {
        const std::size_t length = std::size_t(name.size());
        std::uint64_t prefix = 0;
        for (std::size_t i = 0; i < length; ++i) {
            const char rank = asciiRank[unitAt(name, i)];
            ranks[offset + i] = rank;
            if (i < prefixLength)
                prefix |= std::uint64_t(uchar(rank)) << (8 * (prefixLength - 1 - i));
        }
        keys.push_back({prefix, std::uint32_t(offset), std::uint32_t(length), int(keys.size())});
        offset += length;
    }
    const char *block = ranks.data();
    std::sort(keys.begin(), keys.end(), [block](const RankKey &a, const RankKey &b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        const std::uint32_t common = std::min(a.length, b.length);
        if (common > prefixLength) {
            const int byRank = std::memcmp(block + a.offset + prefixLength,
                                           block + b.offset + prefixLength, common - prefixLength);
            if (byRank != 0)
                return byRank < 0;
        }
        if (a.length != b.length)
            return a.length < b.length;
        return a.index < b.index;
    });
    std::vector<int> order;
    order.reserve(keys.size());
    for (const RankKey &key : keys)
        order.push_back(key.index);
    return order;
}

} // namespace tamso::platform
