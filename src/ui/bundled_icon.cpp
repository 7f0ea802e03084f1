#include "bundled_icon.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

namespace tamso {

namespace {

void addPicture(QIcon &icon, const QString &path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (!image.isNull())
        icon.addPixmap(QPixmap::fromImage(image));
}

} // namespace

QIcon bundledIcon(QStringView name) {
    const QString base = QStringLiteral(":/icons/") + name.toString();
    QIcon icon;
    addPicture(icon, base + QStringLiteral(".png"));
    // As Qt picks "@2x" files: by the highest scale among the screens.
    if (!icon.isNull() && qApp->devicePixelRatio() > 1.0)
        addPicture(icon, base + QStringLiteral("@2x.png"));
    return icon;
}

} // namespace tamso
