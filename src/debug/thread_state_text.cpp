// A thread's state in the user's language.
#include "thread_state_text.h"

#include <QCoreApplication>

namespace tamso {

QString threadStateText(const QString &state) {
    // QT_TRANSLATE_NOOP only marks the texts for translation; the table keeps the English. The
    // lookup happens at each call, under the same "DebugThreads" context, which must match in both
    // places.
    static const struct {
        const char *state;
        const char *text;
    } texts[] = {
        {"running", QT_TRANSLATE_NOOP("DebugThreads", "running")},
        {"stopped", QT_TRANSLATE_NOOP("DebugThreads", "stopped")},
        {"sleeping", QT_TRANSLATE_NOOP("DebugThreads", "sleeping")},
        {"waiting", QT_TRANSLATE_NOOP("DebugThreads", "waiting")},
        {"monitor", QT_TRANSLATE_NOOP("DebugThreads", "waiting for a lock")},
        {"not started", QT_TRANSLATE_NOOP("DebugThreads", "not started")},
        {"zombie", QT_TRANSLATE_NOOP("DebugThreads", "ended")},
        {"unknown", QT_TRANSLATE_NOOP("DebugThreads", "unknown")},
    };
    // The match is exact and case-sensitive: "monitor" gives the translation of "waiting for a
    // lock".
    for (const auto &known : texts)
        if (state == QLatin1StringView(known.state))
            return QCoreApplication::translate("DebugThreads", known.text);
    return state;
}

} // namespace tamso
