// The desktop's font configuration, loaded on a thread of its own while the first window is built.
#pragma once

#include <thread>

namespace tamso::platform {

/// Starts loading the font configuration (its files and caches) at once; the first text Qt
/// measures then finds it ready instead of loading it on the spot. Whoever asks before the load
/// has finished gets a configuration of their own, as without the preload.
class FontPreload {
public:
    FontPreload();
    ~FontPreload(); // waits for the load
    FontPreload(const FontPreload &) = delete;
    FontPreload &operator=(const FontPreload &) = delete;

private:
    std::thread loading_;
};

} // namespace tamso::platform
