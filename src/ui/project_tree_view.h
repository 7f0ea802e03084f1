// Fills the project tree view from a scanned directory tree.
#pragma once

#include "workspace/directory_tree.h"
#include "workspace/folder_level.h"

#include <QString>
#include <QStringList>

class QHelpEvent;
class QTreeWidget;
class QTreeWidgetItem;

namespace tamso {

/// The tip of a node whose name is not valid UTF-8.
QString inexactNodeTip();

/// Replaces every node of `view` with `tree`, shown fully expanded, its column as wide as the
/// widest of the names marked long.
void showDirectoryTree(QTreeWidget *view, const DirectoryNode &tree);

/// The node below the root node that `texts` lead to, one child per text; a greyed node leads
/// nowhere. Null when there is none, or when `texts` is empty.
QTreeWidgetItem *treeNodeAt(const QTreeWidget *view, const QStringList &texts);

/// The node of the folder at `path`: the root node's text, then the node texts below it, each
/// after a separator. Null when the tree has none.
QTreeWidgetItem *treeNodeOfPath(const QTreeWidget *view, const QString &path);

/// The texts of a node's children, in the tree's order.
QStringList childTexts(const QTreeWidgetItem *node);

/// Changes the children of `node` as `change` says: the gone ones removed, the new ones inserted
/// in their places, expanded; the rest keep their state. When the selected node goes, `node` is
/// selected first; the column widens for a longer name.
void applyFolderLevelChange(QTreeWidget *view, QTreeWidgetItem *node,
                            const FolderLevelChange &change);

/// Shows a node's full text as a tip when the view cuts it off, the reason a node is greyed for
/// a name that is not valid UTF-8, and no tip otherwise.
void showCutNodeTip(QTreeWidget *view, const QHelpEvent &event);

} // namespace tamso
