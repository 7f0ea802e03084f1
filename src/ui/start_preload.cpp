#include "start_preload.h"

#include "bundled_icon.h"

#include <QFontDatabase>
#include <QImageReader>

namespace tamso {

// Qt's font database loads the font configuration under its own lock, so a main thread that
// needs a font meanwhile waits for this one load; asked directly, fontconfig would let it start
// a second one. The image plugins' loader guards itself too.
StartPreload::StartPreload(const QList<QStringView> &pictures)
    : fonts_([] { QFontDatabase::families(); }),
      images_([pictures, scaled = bundledPicturesScaled()] {
          QImageReader::supportedImageFormats();
          readBundledPictures(pictures, scaled);
      }) {}

StartPreload::~StartPreload() {
    fonts_.join();
    images_.join();
}

} // namespace tamso
