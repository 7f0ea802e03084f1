#include "project_tree_view.h"

#include "plain_tip.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QStyleOptionViewItem>
#include <QToolTip>
#include <QTreeWidget>

#include <algorithm>

namespace tamso {

namespace {

QTreeWidgetItem *itemFor(const DirectoryNode &node, QTreeWidgetItem *parent) {
    auto *item = parent ? new QTreeWidgetItem(parent, QStringList{node.text})
                        : new QTreeWidgetItem(QStringList{node.text});
    if (!node.exact)
        item->setFlags(Qt::NoItemFlags); // shown greyed; it can never become the active directory
    return item;
}

// A row's width as the view measures it: the delegate's size of its text and its indentation.
int rowWidth(const QTreeWidget *view, QTreeWidgetItem *item, int depth) {
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    const int indentation = view->indentation() * (depth + (view->rootIsDecorated() ? 1 : 0));
    return view->itemDelegate()->sizeHint(option, view->indexFromItem(item)).width() + indentation;
}

// Measured once, over the rows of the scan's longest names, so that no later expansion can need
// more. The column still stretches to fill the view (the selection's bar stays full width) but is
// never narrower than the widest name: wider than the view, it scrolls sideways.
void fitColumnToNames(QTreeWidget *view,
                      const std::vector<std::pair<QTreeWidgetItem *, int>> &rows) {
    int widest = 0;
    for (const auto &[item, depth] : rows)
        widest = std::max(widest, rowWidth(view, item, depth));
    QHeaderView *header = view->header();
    header->setMinimumSectionSize(widest);
    header->resizeSection(0, widest); // else a tree of shorter names keeps the last one's width
}

} // namespace

QString inexactNodeTip() {
    return QCoreApplication::translate("ProjectTreeView",
                                       "This name is not valid UTF-8, so Tamso cannot open this "
                                       "directory.\r\nRename it in the file manager to use it.");
}

void showDirectoryTree(QTreeWidget *view, const DirectoryNode &tree) {
    view->clear();
    // Built apart from the view, then handed over whole: one insertion instead of thousands.
    QTreeWidgetItem *rootItem = itemFor(tree, nullptr);
    std::vector<std::pair<QTreeWidgetItem *, int>> longRows{{rootItem, 0}};
    struct Todo {
        const DirectoryNode *node;
        QTreeWidgetItem *item;
        int depth;
    };
    std::vector<Todo> todo{{&tree, rootItem, 0}};
    while (!todo.empty()) {
        const Todo top = todo.back();
        todo.pop_back();
        for (const DirectoryNode &child : top.node->children) {
            QTreeWidgetItem *item = itemFor(child, top.item);
            todo.push_back({&child, item, top.depth + 1});
            if (child.longName)
                longRows.emplace_back(item, top.depth + 1);
        }
    }
    view->setUpdatesEnabled(false);
    view->addTopLevelItem(rootItem);
    view->expandAll();
    fitColumnToNames(view, longRows);
    view->setUpdatesEnabled(true);
}

QTreeWidgetItem *treeNodeAt(const QTreeWidget *view, const QStringList &texts) {
    QTreeWidgetItem *node = texts.isEmpty() ? nullptr : view->topLevelItem(0);
    for (const QString &text : texts) {
        QTreeWidgetItem *parent = node;
        node = nullptr;
        for (int i = 0; parent && i < parent->childCount() && !node; ++i)
            if (QTreeWidgetItem *child = parent->child(i);
                child->text(0) == text && child->flags() != Qt::NoItemFlags)
                node = child;
        if (!node)
            return nullptr;
    }
    return node;
}

QTreeWidgetItem *treeNodeOfPath(const QTreeWidget *view, const QString &path) {
    QTreeWidgetItem *root = view->topLevelItem(0);
    if (!root || path == root->text(0))
        return root;
    const QString below = root->text(0) + u'/';
    return path.startsWith(below) ? treeNodeAt(view, path.mid(below.size()).split(u'/')) : nullptr;
}

QStringList childTexts(const QTreeWidgetItem *node) {
    QStringList texts;
    for (int i = 0; i < node->childCount(); ++i)
        texts.append(node->child(i)->text(0));
    return texts;
}

namespace {

bool holds(const QTreeWidgetItem *node, const QTreeWidgetItem *item) {
    for (; item; item = item->parent())
        if (item == node)
            return true;
    return false;
}

// A node that goes must not take the current node with it: the view would move the current
// node, and the selection with it, to a sibling.
void keepCurrentOutOf(QTreeWidget *view, QTreeWidgetItem *gone, QTreeWidgetItem *parent) {
    const QList<QTreeWidgetItem *> selected = view->selectedItems();
    if (!selected.isEmpty() && holds(gone, selected.front()))
        view->setCurrentItem(parent); // the nearest folder that is still there becomes active
    else if (holds(gone, view->currentItem()))
        view->setCurrentItem(parent, 0, QItemSelectionModel::NoUpdate);
}

QTreeWidgetItem *subtreeFor(const DirectoryNode &node) {
    QTreeWidgetItem *top = itemFor(node, nullptr);
    std::vector<std::pair<const DirectoryNode *, QTreeWidgetItem *>> todo{{&node, top}};
    while (!todo.empty()) {
        const auto [at, item] = todo.back();
        todo.pop_back();
        for (const DirectoryNode &child : at->children)
            todo.emplace_back(&child, itemFor(child, item));
    }
    return top;
}

void expandAndFit(QTreeWidget *view, QTreeWidgetItem *top) {
    QHeaderView *header = view->header();
    int widest = header->sectionSize(0);
    std::vector<QTreeWidgetItem *> todo{top};
    while (!todo.empty()) {
        QTreeWidgetItem *item = todo.back();
        todo.pop_back();
        item->setExpanded(true);
        int depth = view->rootIsDecorated() ? 1 : 0;
        for (const QTreeWidgetItem *p = item->parent(); p; p = p->parent())
            ++depth;
        widest = std::max(widest, depth * view->indentation() +
                                      view->sizeHintForIndex(view->indexFromItem(item)).width());
        for (int i = 0; i < item->childCount(); ++i)
            todo.push_back(item->child(i));
    }
    if (widest > header->sectionSize(0)) {
        header->setMinimumSectionSize(widest);
        header->resizeSection(0, widest);
    }
}

} // namespace

void applyFolderLevelChange(QTreeWidget *view, QTreeWidgetItem *node,
                            const FolderLevelChange &change) {
    for (auto it = change.gone.rbegin(); it != change.gone.rend(); ++it) {
        QTreeWidgetItem *gone = node->child(*it);
        keepCurrentOutOf(view, gone, node);
        delete gone;
    }
    for (const auto &[index, child] : change.added) {
        QTreeWidgetItem *item = subtreeFor(child);
        node->insertChild(index, item);
        expandAndFit(view, item);
    }
}

void showCutNodeTip(QTreeWidget *view, const QHelpEvent &event) {
    const QTreeWidgetItem *item = view->itemAt(event.pos());
    const int right = item ? view->visualItemRect(item).left() +
                                 view->fontMetrics().horizontalAdvance(item->text(0))
                           : 0;
    if (item && item->flags() == Qt::NoItemFlags)
        QToolTip::showText(event.globalPos(), inexactNodeTip(), view->viewport());
    else if (item && right > view->viewport()->width())
        QToolTip::showText(event.globalPos(), plainTip(item->text(0)), view->viewport());
    else
        QToolTip::hideText();
}

} // namespace tamso
