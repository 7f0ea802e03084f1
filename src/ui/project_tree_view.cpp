#include "project_tree_view.h"

#include <QHelpEvent>
#include <QToolTip>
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

void showCutNodeTip(QTreeWidget *view, const QHelpEvent &event) {
    const QTreeWidgetItem *item = view->itemAt(event.pos());
    const int right = item ? view->visualItemRect(item).left() +
                                 view->fontMetrics().horizontalAdvance(item->text(0))
                           : 0;
    if (item && right > view->viewport()->width())
        QToolTip::showText(event.globalPos(), item->text(0), view->viewport());
    else
        QToolTip::hideText();
}

} // namespace tamso
