#include "virtual_display.h"

#include <X11/Xlib.h>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tamso::test {

namespace {

void stopServer(pid_t pid);

// Xvfb on display `number`, writing the number to a pipe once it takes connections; its pid, or
// -1 when it did not answer.
pid_t startServer(int number) {
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        // It ends with the test, however the test ends, and keeps none of the test's output open.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        ::close(ready[0]);
        const std::string display = ':' + std::to_string(number);
        const std::string fd = std::to_string(ready[1]);
        ::execlp("Xvfb", "Xvfb", display.c_str(), "-displayfd", fd.c_str(), "-screen", "0",
                 "1280x1024x24", "-nolisten", "tcp", static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ::close(ready[1]);
    char answer[32] = {};
    pollfd wait{ready[0], POLLIN, 0};
    const bool answered =
        pid > 0 && ::poll(&wait, 1, 20000) == 1 && ::read(ready[0], answer, sizeof answer - 1) > 0;
    ::close(ready[0]);
    if (answered || pid <= 0)
        return answered ? pid : -1;
    stopServer(pid);
    return -1;
}

void stopServer(pid_t pid) {
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
}

} // namespace

VirtualDisplay::~VirtualDisplay() {
    if (connection_)
        XCloseDisplay(connection_);
    if (pid_ > 0)
        stopServer(pid_);
}

// Far from the low numbers that servers choosing their own take, and from other runs of the
// test. On a busy machine Xvfb at times reports a display it then does not serve: only a
// connection counts.
bool VirtualDisplay::start() {
    const int first = 300 + int(::getpid() % 600);
    for (int number = first; number < first + 20 && !connection_; ++number) {
        const pid_t pid = startServer(number);
        if (pid <= 0)
            continue;
        const QByteArray name = ':' + QByteArray::number(number);
        connection_ = XOpenDisplay(name.constData());
        if (!connection_) {
            stopServer(pid);
            continue;
        }
        pid_ = pid;
        name_ = QString::fromLatin1(name);
    }
    return connection_ != nullptr;
}

} // namespace tamso::test
