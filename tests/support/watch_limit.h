// A test run again inside a user namespace of its own, under a lowered limit of inotify watches.
#pragma once

#include <QByteArray>

namespace tamso::test {

struct LimitedRun {
    enum Kind { Inside, Passed, Failed, Skipped } kind;
    QByteArray text; // the run's output, or why it was skipped
};

/// Inside when this process already runs under the limit (TAMSO_WATCH_LIMIT set); else runs this
/// test program's `testFunction` again through `unshare -U -r` with the limit set to `limit`, and
/// says how it ended.
LimitedRun runUnderWatchLimit(int limit, const char *testFunction);

} // namespace tamso::test
