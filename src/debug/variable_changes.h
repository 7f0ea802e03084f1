// Which variables changed since the last stop: the values shown, per frame method and path.
#pragma once

#include "debug_state.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace tamso {

/// The values each stop showed, by the frame's method and the variable's path of names
/// (`{"this", "total"}`), compared with those an earlier stop showed there.
class VariableChanges {
public:
    /// A new stop: what the stops so far showed becomes what this one is compared with.
    void newStop();
    /// The rows shown at this stop below `parent` (empty: the frame's own variables) in a frame of
    /// `frame`'s method.
    void take(const DebugFrame &frame, const QStringList &parent, const QList<DebugVariable> &rows);
    /// Whether the variable at `path` in a frame of `frame`'s method shows another value than at
    /// the last stop that showed its parent there, or is new below it; false when no earlier stop
    /// showed that parent.
    bool changed(const DebugFrame &frame, const QStringList &path) const;

private:
    struct Shown {
        QString type, value;
        qint64 objectId = 0;
        bool operator==(const Shown &) const = default;
    };
    // Per method and parent path (joined by NUL): each name's value.
    using Values = QHash<QString, QHash<QString, Shown>>;
    Values before_, now_;
};

} // namespace tamso
