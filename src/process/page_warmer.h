// Faults memory in ahead of its writer, on a thread of its own.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace tamso {

/// Touching fresh memory costs a page fault per page, a cost as high as the writing itself for a
/// text of a hundred megabytes. A warmer has the kernel fill in the pages of a range beforehand
/// (MADV_POPULATE_WRITE), piece by piece, while the writer goes on; pages the writer reaches
/// first are simply faulted by the writer. On kernels without that advice it does nothing.
class PageWarmer {
public:
    PageWarmer() = default;
    ~PageWarmer(); // stops at once
    PageWarmer(const PageWarmer &) = delete;
    PageWarmer &operator=(const PageWarmer &) = delete;

    /// Makes [from, to) the range to fill in, page-aligned `from`; returns at once. The thread
    /// starts with the first call.
    void warm(std::uintptr_t from, std::uintptr_t to);
    /// Drops the range and returns once no piece of it is being filled in: call it before the
    /// memory is freed or moved.
    void pause();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::uintptr_t next_ = 0; // the next page to fill in, up to end_
    std::uintptr_t end_ = 0;
    unsigned range_ = 0;   // counts the ranges handed over, so that a dropped one stays dropped
    bool filling_ = false; // a piece is being filled in outside the lock
    bool unsupported_ = false;
    bool quit_ = false;
    std::thread thread_;
};

} // namespace tamso
