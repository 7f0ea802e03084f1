// The breakpoints of this Tamso run, per source file.
#include "breakpoints.h"

#include <algorithm>

namespace tamso {

bool Breakpoints::has(const QString &file, int line) const {
    // A file without an entry gives an empty set, and asking adds no entry to the hash.
    return lines_.value(file).contains(line);
}

void Breakpoints::toggle(const QString &file, int line) {
    QSet<int> &set = lines_[file];
    if (!set.remove(line))
        set.insert(line);
    // An emptied set is dropped, so files() lists just the files that still have a breakpoint.
    if (set.isEmpty())
        lines_.remove(file);
}

void Breakpoints::move(const QString &file, int from, int to) {
    auto found = lines_.find(file);
    // With no breakpoint on `from`, none is made on `to`.
    if (found == lines_.end() || !found->remove(from))
        return;
    // A breakpoint already on `to` merges with the moved one, as the set holds a line once.
    if (to > 0)
        found->insert(to);
    if (found->isEmpty())
        lines_.erase(found);
}

QList<int> Breakpoints::lines(const QString &file) const {
    QList<int> sorted = lines_.value(file).values();
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

QStringList Breakpoints::files() const {
    QStringList sorted = lines_.keys();
    sorted.sort();
    return sorted;
}

} // namespace tamso
