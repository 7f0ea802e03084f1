// An X server of the test's own (Xvfb) on a display of its own.
#pragma once

#include <QString>
#include <sys/types.h>

struct _XDisplay;

namespace tamso::test {

class VirtualDisplay {
public:
    VirtualDisplay() = default;
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;
    /// Stops the server.
    ~VirtualDisplay();

    /// Starts Xvfb on a free display and connects to it; false when no server could be reached.
    bool start();
    /// The display's name, such as ":301".
    QString name() const { return name_; }
    /// The test's own connection to it.
    _XDisplay *connection() const { return connection_; }

private:
    pid_t pid_ = -1;
    QString name_;
    _XDisplay *connection_ = nullptr;
};

} // namespace tamso::test
