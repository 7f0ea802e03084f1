// Pictures read ahead on one thread for another to take, each once, until the shelf is closed.
// Images, unlike pixmaps, may cross threads.
#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QString>

namespace tamso {

class PictureShelf {
public:
    /// Keeps `image` for `path`, unless it is null (a failed read is read again by the taker)
    /// or the shelf is closed.
    void put(const QString &path, const QImage &image);
    /// The picture kept for `path`, which the shelf then lets go; the null image when none is.
    QImage take(const QString &path);
    /// Lets go of every picture and keeps none that is put later.
    void close();
    /// How many pictures the shelf holds.
    qsizetype size() const;

private:
    mutable QMutex mutex_;
    QHash<QString, QImage> pictures_;
    bool closed_ = false;
};

} // namespace tamso
