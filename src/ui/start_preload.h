// What the main window's first sight needs from the system, loaded on threads of their own.
#pragma once

#include <thread>

namespace tamso {

/// From construction on, two threads load the font configuration (its files and caches) and
/// the image plugins, which Qt would otherwise load on the spot when the main window measures
/// its first text and the menu bar takes its style's pictures. Qt's loaders are thread-safe: a
/// caller that comes before a load has finished waits for it or loads on its own.
class StartPreload {
public:
    StartPreload();  // after the application object, whose plugin paths the second load uses
    ~StartPreload(); // waits for both loads
    StartPreload(const StartPreload &) = delete;
    StartPreload &operator=(const StartPreload &) = delete;

private:
    std::thread fonts_;
    std::thread imagePlugins_;
};

} // namespace tamso
