// Which file a link in the output may open: a Java source inside the tree it was found for.
#pragma once

#include <QString>

namespace tamso {

/// The canonical path of `path` (absolute, or relative to `root`) when it names a regular `.java`
/// file whose canonical path lies below `root`'s; empty otherwise: a name whose ".." or absolute
/// path leads out of the tree, a link that does, and anything missing open nothing.
QString sourceLinkTarget(const QString &root, const QString &path);

/// True while `target`, a link's file from sourceLinkTarget, is still a regular file at its own
/// canonical path: one that has been swapped for a link since may lead anywhere.
bool stillLinkTarget(const QString &target);

} // namespace tamso
