/*
 * Hands images from thread to thread by path under one mutex, which guards the closed flag too: a
 * put racing with close is either cleared by it or refused after it.
 */
#include "picture_shelf.h"

namespace tamso {

void PictureShelf::put(const QString &path, const QImage &image) {
    const QMutexLocker lock(&mutex_);
    if (!image.isNull() && !closed_)
        pictures_.insert(path, image);
}

QImage PictureShelf::take(const QString &path) {
    const QMutexLocker lock(&mutex_);
    return pictures_.take(path);
}

void PictureShelf::close() {
    const QMutexLocker lock(&mutex_);
    closed_ = true;
    pictures_.clear();
}

qsizetype PictureShelf::size() const {
    const QMutexLocker lock(&mutex_);
    return pictures_.size();
}

} // namespace tamso
