// What the main window's first sight needs from the system, loaded on threads of their own.
#pragma once

#include <QList>
#include <QStringView>
#include <thread>

class QWidget;

namespace tamso {

/// From construction on, one thread fills Qt's font database (the font configuration, its files
/// and caches), which Qt would otherwise load on the spot when the main window measures its first
/// text; another loads the image plugins, which the menu bar's style pictures make Qt load, then
/// reads the window's own `pictures` (see readBundledPictures). Qt's loaders are thread-safe: a
/// caller that comes before a load has finished waits for it (fonts) or loads on its own.
class StartPreload {
public:
    /// After the application object, whose plugin paths and screens the loads use.
    explicit StartPreload(const QList<QStringView> &pictures);
    ~StartPreload(); // waits for both threads
    StartPreload(const StartPreload &) = delete;
    StartPreload &operator=(const StartPreload &) = delete;

private:
    std::thread fonts_;
    std::thread images_;
};

/// Lets go of the pictures read ahead (startPictures()) once `window` has been painted for the
/// first time, and keeps none that are read after that.
void releaseStartPicturesAfterFirstPaint(QWidget *window);

} // namespace tamso
