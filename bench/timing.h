// The best of several timed runs of the same work.
#pragma once

#include <QElapsedTimer>
#include <algorithm>
#include <functional>

namespace tamso::bench {

inline double bestMilliseconds(int runs, const std::function<void()> &work) {
    double best = 1e300;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace tamso::bench
