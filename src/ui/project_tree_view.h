// Fills the project tree view from a scanned directory tree.
#pragma once

#include "workspace/directory_tree.h"

class QTreeWidget;

namespace tamso {

/// Replaces every node of `view` with `tree`, shown fully expanded.
void showDirectoryTree(QTreeWidget *view, const DirectoryNode &tree);

} // namespace tamso
