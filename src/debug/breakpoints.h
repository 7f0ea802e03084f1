// The breakpoints of this Tamso run, per source file; not kept in the settings.
#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace tamso {

/// Breakpoint lines per source file (absolute path).
class Breakpoints {
public:
    /// Whether `file` has a breakpoint on `line`.
    bool has(const QString &file, int line) const;
    /// Sets the breakpoint on `line` of `file`, or clears it when it is set.
    void toggle(const QString &file, int line);
    /// Moves a breakpoint of `file` from `from` to `to`, where the debugger placed it; `to` 0
    /// clears it.
    void move(const QString &file, int from, int to);
    /// The breakpoint lines of `file`, ascending.
    QList<int> lines(const QString &file) const;
    /// The files that have breakpoints, sorted.
    QStringList files() const;

private:
    QHash<QString, QSet<int>> lines_;
};

} // namespace tamso
