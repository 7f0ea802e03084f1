// The pictures Tamso carries in its resources, made into icons without Qt's image plugins.
#pragma once

#include <QIcon>
#include <QStringView>

namespace tamso {

/// The icon of ":/icons/NAME.png", with NAME@2x.png beside it when a screen is scaled. Read as
/// PNG alone: a plain QIcon(file) loads and asks every image plugin first, which costs the start
/// a few milliseconds. The null icon when the picture is missing.
QIcon bundledIcon(QStringView name);

} // namespace tamso
