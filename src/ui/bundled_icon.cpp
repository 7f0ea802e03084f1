#include "bundled_icon.h"

#include "picture_shelf.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

namespace tamso {

namespace {

QImage readPng(const QString &path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// False when there is no such picture.
bool addPicture(QIcon &icon, const QString &path) {
    QImage image = startPictures().take(path);
    if (image.isNull())
        image = readPng(path);
    if (image.isNull())
        return false;
    icon.addPixmap(QPixmap::fromImage(image));
    return true;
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
        if (addPicture(icon, base + QStringLiteral(".png")) && bundledPicturesScaled())
            addPicture(icon, base + QStringLiteral("@2x.png"));
    }
    return icon;
}

PictureShelf &startPictures() {
    static PictureShelf shelf;
    return shelf;
}

void readBundledPictures(const QList<QStringView> &names, bool scaled) {
    for (QStringView name : names) {
        const QString base = basePath(name);
        QStringList paths{base + QStringLiteral(".png")};
        if (scaled)
            paths << base + QStringLiteral("@2x.png");
        for (const QString &path : paths)
            startPictures().put(path, readPng(path));
    }
}

} // namespace tamso
