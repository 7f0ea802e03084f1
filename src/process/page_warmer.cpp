#include "page_warmer.h"

#include <algorithm>
#include <cerrno>
#include <sys/mman.h>

namespace tamso {

namespace {

// Small enough that a pause waits little, big enough that the calls cost nothing.
constexpr std::uintptr_t pieceSize = std::uintptr_t(2) << 20;
constexpr int populateWrite = 23; // MADV_POPULATE_WRITE, Linux 5.14

} // namespace

PageWarmer::~PageWarmer() {
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void PageWarmer::warm(std::uintptr_t from, std::uintptr_t to) {
    {
        const std::lock_guard lock(mutex_);
        if (unsupported_)
            return;
        next_ = from;
        end_ = to;
        ++range_;
        if (!thread_.joinable())
            thread_ = std::thread([this] { run(); });
    }
    changed_.notify_all();
}

void PageWarmer::pause() {
    std::unique_lock lock(mutex_);
    next_ = end_ = 0;
    ++range_;
    changed_.wait(lock, [this] { return !filling_; });
}

void PageWarmer::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return quit_ || next_ < end_; });
        if (quit_)
            return;
        const unsigned range = range_;
        const std::uintptr_t from = next_;
        const std::uintptr_t to = std::min(end_, from + pieceSize);
        filling_ = true;
        lock.unlock();
        const bool done = ::madvise(reinterpret_cast<void *>(from), to - from, populateWrite) == 0;
        lock.lock();
        filling_ = false;
        if (!done && errno == EINVAL)
            unsupported_ = true; // an older kernel: the writer faults the pages itself
        if (range == range_)
            next_ = unsupported_ ? end_ : to;
        changed_.notify_all();
    }
}

} // namespace tamso
