#include "bundled_icon.h"

#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QPixmap>

namespace tamso {

namespace {

QImage readPng(const QString &path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// Pictures read ahead on another thread, by path. QImage, unlike QPixmap, may cross threads.
struct Shelf {
    QMutex mutex;
    QHash<QString, QImage> pictures;
};

Shelf &shelf() {
    static Shelf instance;
    return instance;
}

QImage picture(const QString &path) {
    {
        const QMutexLocker lock(&shelf().mutex);
        const auto found = shelf().pictures.constFind(path);
        if (found != shelf().pictures.constEnd())
            return *found;
    }
    return readPng(path);
}

void addPicture(QIcon &icon, const QString &path) {
    const QImage image = picture(path);
    if (!image.isNull())
        icon.addPixmap(QPixmap::fromImage(image));
}

QString basePath(QStringView name) { return QStringLiteral(":/icons/") + name.toString(); }

} // namespace

bool bundledPicturesScaled() {
    // As Qt picks "@2x" files: by the highest scale among the screens.
    return qApp->devicePixelRatio() > 1.0;
}

QIcon bundledIcon(QStringView name) { return bundledIcon(QList<QStringView>{name}); }

QIcon bundledIcon(const QList<QStringView> &names) {
    QIcon icon;
    for (QStringView name : names) {
        const QString base = basePath(name);
        const QImage image = picture(base + QStringLiteral(".png"));
        if (image.isNull())
            continue;
        icon.addPixmap(QPixmap::fromImage(image));
        if (bundledPicturesScaled())
            addPicture(icon, base + QStringLiteral("@2x.png"));
    }
    return icon;
}

void readBundledPictures(const QList<QStringView> &names, bool scaled) {
    for (QStringView name : names) {
        const QString base = basePath(name);
        QStringList paths{base + QStringLiteral(".png")};
        if (scaled)
            paths << base + QStringLiteral("@2x.png");
        for (const QString &path : paths) {
            const QImage image = readPng(path);
            const QMutexLocker lock(&shelf().mutex);
            shelf().pictures.insert(path, image);
        }
    }
}

} // namespace tamso
