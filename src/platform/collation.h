// Locale collation for the project tree and the file lists.
#pragma once

#include <QCollator>
#include <QString>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace tamso::platform {

/// The user's locale collation, case-sensitive when asked; a C or POSIX locale collates as en_US,
/// since byte order is not alphabetical.
QCollator userCollator(Qt::CaseSensitivity sensitivity);

/// The user's collation (as userCollator) with the means to sort many texts fast; for one thread at
/// a time.
class Collation {
public:
    explicit Collation(Qt::CaseSensitivity sensitivity);

    /// The indices of `texts` in ascending order; equal texts keep their order. Each text's sort
    /// key is computed once. Where the collation orders printable ASCII one character at a time
    /// (English without regard to case), texts of those characters alone are keyed by a table.
    std::vector<int> order(const std::vector<QString> &texts) const;

    /// The order that order() gives the texts of `names` (ASCII bytes each), taken from the bytes
    /// themselves; nothing unless every name is printable ASCII and the collation has a table.
    std::optional<std::vector<int>> orderAscii(const std::vector<std::string_view> &names) const;

    /// Below 0, 0 or above 0 as `a` sorts before, with or after `b`.
    int compare(const QString &a, const QString &b) const { return collator_.compare(a, b); }

private:
    const std::array<char, 128> &asciiRanks() const; // when tableWanted_
    template <typename Names>
    std::vector<int> orderByTable(const Names &names, const std::array<char, 128> &asciiRank) const;

    QCollator collator_;
    bool tableWanted_; // the collation orders printable ASCII one character at a time
    mutable std::optional<std::array<char, 128>> asciiRank_; // 0: no rank for this character
};

} // namespace tamso::platform
