// The message of the Failure that some work throws, or the empty text when it throws none.
#pragma once

#include "process/failure.h"

#include <functional>

namespace tamso::test {

inline QString failureOf(const std::function<void()> &work) {
    try {
        work();
    } catch (const Failure &failure) {
        return failure.message;
    }
    return {};
}

} // namespace tamso::test
