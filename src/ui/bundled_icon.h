// The pictures Tamso carries in its resources, made into icons without Qt's image plugins.
#pragma once

#include <QIcon>
#include <QList>
#include <QStringView>

namespace tamso {

class PictureShelf;

/// The icon of ":/icons/NAME.png", with NAME@2x.png beside it when a screen is scaled. Read as
/// PNG alone: a plain QIcon(file) loads and asks every image plugin first, which costs the start
/// a few milliseconds. Takes a picture from startPictures() when it was read ahead. The null icon
/// when the picture is missing.
QIcon bundledIcon(QStringView name);
/// One icon of the pictures of all `names`, each read as above: a menu's small picture and a
/// button's large one, of which Qt draws the one of the size it is asked for.
QIcon bundledIcon(const QList<QStringView> &names);

/// The pictures read ahead for the main window's first sight; closed once it has been painted.
PictureShelf &startPictures();

/// Reads the pictures of `names` ahead into startPictures(); `scaled` as bundledIcon decides
/// it, which only the main thread may ask. For a thread that works ahead of the main window:
/// a picture asked for before it is read is read by the asker.
void readBundledPictures(const QList<QStringView> &names, bool scaled);

/// What bundledIcon asks to decide on the @2x files: a screen is scaled.
bool bundledPicturesScaled();

} // namespace tamso
