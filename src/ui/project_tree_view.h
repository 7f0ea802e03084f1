// Fills the project tree view from a scanned directory tree.
#pragma once

#include "workspace/directory_tree.h"

class QHelpEvent;
class QTreeWidget;

namespace tamso {

/// Replaces every node of `view` with `tree`, shown fully expanded.
void showDirectoryTree(QTreeWidget *view, const DirectoryNode &tree);

/// Shows a node's full text as a tip when the view cuts it off, and no tip otherwise.
void showCutNodeTip(QTreeWidget *view, const QHelpEvent &event);

} // namespace tamso
