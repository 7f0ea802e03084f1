#include "start_preload.h"

#include "bundled_icon.h"

#include <QByteArray>
#include <QImageReader>
#include <fontconfig/fontconfig.h>

namespace tamso {

// fontconfig installs the configuration it loads atomically, and the image plugins' loader
// guards itself: both may run beside the main thread.
StartPreload::StartPreload(const QList<QStringView> &pictures)
    : fonts_([] { FcInit(); }), images_([pictures, scaled = bundledPicturesScaled()] {
          QImageReader::supportedImageFormats();
          readBundledPictures(pictures, scaled);
      }) {}

StartPreload::~StartPreload() {
    fonts_.join();
    images_.join();
}

} // namespace tamso
