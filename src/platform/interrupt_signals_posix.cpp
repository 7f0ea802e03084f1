#include "interrupt_signals.h"

#include <csignal>

namespace tamso::platform {

void restoreInterruptSignals() {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGQUIT, SIG_DFL);
}

} // namespace tamso::platform
