// The helper's messages read into the stopped program's model: rows of fixed width after a head.
#pragma once

#include "debug_state.h"

#include <QStringList>
#include <optional>

namespace tamso {

/// The frames in `fields` from `from` on, 6 fields each; nothing when they do not fit.
std::optional<QList<DebugFrame>> debugFramesFrom(const QStringList &fields, qsizetype from);

/// The variables in `fields` from `from` on, 5 fields each; nothing when they do not fit.
std::optional<QList<DebugVariable>> debugVariablesFrom(const QStringList &fields, qsizetype from);

/// The threads in `fields` from `from` on, 3 fields each; nothing when they do not fit.
std::optional<QList<DebugThread>> debugThreadsFrom(const QStringList &fields, qsizetype from);

/// A `stopped` message: thread, reason, exception class and message, then its frames.
std::optional<DebugStop> debugStopFrom(const QStringList &fields);

/// A decimal number as the helper writes one; nothing for any other text.
std::optional<qint64> debugNumber(const QString &text);

} // namespace tamso
