// What changed among the folders directly below one folder of the project tree.
#pragma once

#include "directory_tree.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace tamso {

struct FolderLevelChange {
    std::vector<int> gone; // indices of the shown children whose folders went, ascending
    /// The new folders, each with its index in the new order and the tree below it, ascending.
    std::vector<std::pair<int, DirectoryNode>> added;
    bool empty() const { return gone.empty() && added.empty(); }
};

/// Compares the folders below `path` on the disc with `shown`, the texts of its node's children in
/// the tree's order. A folder renamed is one gone and one added. A new folder comes with the tree
/// below it as scanDirectoryTree reads it; a new link to a folder, or a name that is not valid
/// UTF-8, comes without children.
FolderLevelChange compareFolderLevel(const QString &path, const QStringList &shown);

} // namespace tamso
