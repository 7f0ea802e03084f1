#include "start_preload.h"

#include "bundled_icon.h"
#include "first_paint.h"
#include "picture_shelf.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageReader>

namespace tamso {

// Qt's font database loads the font configuration under its own lock, so a main thread that
// needs a font meanwhile waits for this one load; asked directly, fontconfig would let it start
// a second one. Measuring the application font leaves its fallback families in the database for
// every thread (the font engines themselves are each thread's own). The image plugins' loader
// guards itself too.
StartPreload::StartPreload(const QList<QStringView> &pictures)
    : fonts_([] { QFontMetrics(QGuiApplication::font()).height(); }),
      images_([pictures, scaled = bundledPicturesScaled()] {
          QImageReader::supportedImageFormats();
          readBundledPictures(pictures, scaled);
      }) {}

StartPreload::~StartPreload() {
    fonts_.join();
    images_.join();
}

void releaseStartPicturesAfterFirstPaint(QWidget *window) {
    runAfterFirstPaint(window, [] { startPictures().close(); });
}

} // namespace tamso
