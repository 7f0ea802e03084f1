#include "start_preload.h"

#include <QByteArray>
#include <QImageReader>
#include <QList>
#include <fontconfig/fontconfig.h>

namespace tamso {

// fontconfig installs the configuration it loads atomically, and the image plugins' loader
// guards itself: both may run beside the main thread.
StartPreload::StartPreload()
    : fonts_([] { FcInit(); }), imagePlugins_([] { QImageReader::supportedImageFormats(); }) {}

StartPreload::~StartPreload() {
    fonts_.join();
    imagePlugins_.join();
}

} // namespace tamso
