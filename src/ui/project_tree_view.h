// Fills the project tree view from a scanned directory tree.
#pragma once

#include "workspace/directory_tree.h"

#include <QString>

class QHelpEvent;
class QTreeWidget;

namespace tamso {

/// The tip of a node whose name is not valid UTF-8.
QString inexactNodeTip();

/// Replaces every node of `view` with `tree`, shown fully expanded, its column as wide as the
/// widest name.
void showDirectoryTree(QTreeWidget *view, const DirectoryNode &tree);

/// Shows a node's full text as a tip when the view cuts it off, the reason a node is greyed for
/// a name that is not valid UTF-8, and no tip otherwise.
void showCutNodeTip(QTreeWidget *view, const QHelpEvent &event);

} // namespace tamso
