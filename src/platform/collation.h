// Locale collation for the project tree and the file lists.
#pragma once

#include <QCollator>
#include <QString>
#include <vector>

namespace tamso::platform {

/// The user's locale collation, case-sensitive when asked; a C or POSIX locale collates as en_US,
/// since byte order is not alphabetical.
QCollator userCollator(Qt::CaseSensitivity sensitivity);

/// The indices of `texts` in the collator's ascending order; equal texts keep their order. Each
/// text's sort key is computed once, so a large list costs one key per text, not one comparison
/// of texts per step.
std::vector<int> collationOrder(const std::vector<QString> &texts, const QCollator &collator);

} // namespace tamso::platform
