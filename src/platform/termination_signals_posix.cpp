#include "termination_signals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <unistd.h>

namespace tamso::platform {

namespace {

constexpr int caught[] = {SIGTERM, SIGHUP};
struct sigaction former[std::size(caught)];
volatile std::sig_atomic_t writeEnd = -1;

// Only what is safe in a handler: the number goes down the pipe, the event loop does the rest. A
// full pipe drops the byte, which loses nothing: a quit is on its way already.
void onSignal(int number) {
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    errno = saved;
}

// For a SIGHUP that was ignored at start, as under nohup: caught rather than left ignored, so that
// every program Tamso starts has its default back at exec and ends when its terminal closes.
void dropSignal(int) {}

bool wasIgnored(int number) {
    struct sigaction current = {};
    return ::sigaction(number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent) {
    // Without a pipe (no descriptor left) the signals keep their default: they end Tamso at once,
    // which then loses only what a write on each change has not kept already.
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    writeEnd = pipe_[1];
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::drain);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    struct sigaction dropping = action;
    dropping.sa_handler = dropSignal;
    for (std::size_t i = 0; i < std::size(caught); ++i) {
        const bool dropped = caught[i] == SIGHUP && wasIgnored(SIGHUP);
        ::sigaction(caught[i], dropped ? &dropping : &action, &former[i]);
    }
}

TerminationSignals::~TerminationSignals() {
    if (!notifier_)
        return;
    for (std::size_t i = 0; i < std::size(caught); ++i)
        ::sigaction(caught[i], &former[i], nullptr);
    writeEnd = -1;
    delete notifier_;
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

void TerminationSignals::drain() {
    unsigned char byte = 0;
    while (::read(pipe_[0], &byte, 1) == 1)
        emit received(byte);
}

} // namespace tamso::platform
