#include "project_tree_view.h"

#include <QTreeWidget>

namespace tamso {

void showDirectoryTree(QTreeWidget *view, const DirectoryNode &tree) {
    view->clear();
    // Built apart from the view, then handed over whole: one insertion instead of thousands.
    auto *rootItem = new QTreeWidgetItem(QStringList{tree.text});
    std::vector<std::pair<const DirectoryNode *, QTreeWidgetItem *>> todo{{&tree, rootItem}};
    while (!todo.empty()) {
        const auto [node, item] = todo.back();
        todo.pop_back();
        for (const DirectoryNode &child : node->children)
            todo.emplace_back(&child, new QTreeWidgetItem(item, QStringList{child.text}));
    }
    view->setUpdatesEnabled(false);
    view->addTopLevelItem(rootItem);
    view->expandAll();
    view->setUpdatesEnabled(true);
}

} // namespace tamso
