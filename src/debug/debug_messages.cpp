// The helper's messages read into the stopped program's model.
#include "debug_messages.h"

#include <algorithm>
#include <limits>

namespace tamso {

namespace {

// Fields per row. The row readers below index up to these widths, so a width and its reader must
// change together.
constexpr qsizetype frameWidth = 6, variableWidth = 5, threadWidth = 3;

// debugStopFrom() refuses a `stopped` message whose reason is not one of these.
const QStringList stopReasons = {QStringLiteral("entry"), QStringLiteral("breakpoint"),
                                 QStringLiteral("step"), QStringLiteral("exception")};

// A line or an index: -1 for unknown, never past int.
std::optional<int> smallNumber(const QString &text) {
    const std::optional<qint64> n = debugNumber(text);
    // The range is checked on the 64-bit value, before the cast to int could cut it.
    if (!n || *n < -1 || *n > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*n);
}

std::optional<bool> flag(const QString &text) {
    if (text == u'1' || text == u'0')
        return text == u'1';
    return std::nullopt;
}

// Reads rows of `width` fields with `row`, which says nothing for a row that does not fit.
template <typename T, typename Row>
std::optional<QList<T>> rows(const QStringList &fields, qsizetype from, qsizetype width, Row row) {
    // The start is compared first, so the remainder is never taken of a negative count. With 14
    // fields, from 2 and width 6, two rows follow; 15 fields are refused. No fields after the head
    // is a valid, empty list.
    if (from > fields.size() || (fields.size() - from) % width != 0)
        return std::nullopt;
    QList<T> all;
    all.reserve((fields.size() - from) / width);
    for (qsizetype at = from; at < fields.size(); at += width) {
        std::optional<T> one = row(fields.mid(at, width));
        // One row that does not fit discards the whole list, so a caller never gets part of a
        // message.
        if (!one)
            return std::nullopt;
        all.append(std::move(*one));
    }
    return all;
}

} // namespace

std::optional<qint64> debugNumber(const QString &text) {
    // The digits are checked by hand because toLongLong() also accepts a plus sign and surrounding
    // spaces. A lone "-" passes this check, as no characters are left to test, but then fails in
    // toLongLong(), as does a number beyond 64 bits.
    const bool digits =
        !text.isEmpty() && std::all_of(text.begin() + (text.startsWith(u'-') ? 1 : 0), text.end(),
                                       [](QChar c) { return c >= u'0' && c <= u'9'; });
    bool ok = false;
    const qint64 n = digits ? text.toLongLong(&ok) : 0;
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

std::optional<QList<DebugFrame>> debugFramesFrom(const QStringList &fields, qsizetype from) {
    return rows<DebugFrame>(fields, from, frameWidth,
                            [](const QStringList &f) -> std::optional<DebugFrame> {
                                const auto index = smallNumber(f[0]), line = smallNumber(f[4]);
                                const auto own = flag(f[5]);
                                // The index must be a real one, while a line of -1, unknown, is
                                // let through.
                                if (!index || *index < 0 || !line || !own)
                                    return std::nullopt;
                                return DebugFrame{*index, f[1], f[2], f[3], *line, *own};
                            });
}

std::optional<QList<DebugVariable>> debugVariablesFrom(const QStringList &fields, qsizetype from) {
    return rows<DebugVariable>(fields, from, variableWidth,
                               [](const QStringList &f) -> std::optional<DebugVariable> {
                                   const auto id = debugNumber(f[3]);
                                   const auto children = smallNumber(f[4]);
                                   // smallNumber() allows -1, which has no meaning as a count of
                                   // children.
                                   if (!id || !children || *children < 0)
                                       return std::nullopt;
                                   return DebugVariable{f[0], f[1], f[2], *id, *children};
                               });
}

std::optional<QList<DebugThread>> debugThreadsFrom(const QStringList &fields, qsizetype from) {
    return rows<DebugThread>(fields, from, threadWidth,
                             [](const QStringList &f) -> std::optional<DebugThread> {
                                 const auto id = debugNumber(f[0]);
                                 if (!id)
                                     return std::nullopt;
                                 return DebugThread{*id, f[1], f[2]};
                             });
}

std::optional<DebugStop> debugStopFrom(const QStringList &fields) {
    constexpr qsizetype head = 5; // the name, thread, reason, exception class and message
    // The size is tested before fields[2] is read; later lines rely on it for the rest of the
    // head.
    if (fields.size() < head || !stopReasons.contains(fields[2]))
        return std::nullopt;
    const auto thread = debugNumber(fields[1]);
    // The frames start right after the head, so a message of exactly 5 fields is a stop without
    // frames.
    auto frames = debugFramesFrom(fields, head);
    if (!thread || !frames)
        return std::nullopt;
    return DebugStop{*thread, fields[2], fields[3], fields[4], std::move(*frames)};
}

} // namespace tamso
