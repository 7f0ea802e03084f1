#include "directory_tree.h"

#include "platform/collation.h"
#include "platform/conventions.h"
#include "platform/directory_listing.h"

#include <algorithm>

namespace tamso {

namespace {

using platform::DirectoryIdentity;

// One directory being read: its node, its path and its identity on the path from the root.
struct Frame {
    DirectoryNode *node;
    QString path;
    DirectoryIdentity identity;
    std::vector<platform::SubdirectoryEntry> pending;
    std::size_t next = 0;
};

bool onPath(const std::vector<Frame> &stack, const DirectoryIdentity &identity) {
    return std::any_of(stack.begin(), stack.end(),
                       [&](const Frame &frame) { return frame.identity == identity; });
}

// Children are reserved up front so that node pointers held in the stack stay valid.
void pushFrame(std::vector<Frame> &stack, DirectoryNode &node, QString path,
               DirectoryIdentity identity) {
    std::vector<platform::SubdirectoryEntry> entries = platform::listSubdirectories(path);
    node.children.reserve(entries.size());
    stack.push_back(Frame{&node, std::move(path), identity, std::move(entries), 0});
}

void sortLevels(DirectoryNode &root) {
    const QCollator collator = platform::userCollator(Qt::CaseSensitive);
    std::vector<DirectoryNode *> todo{&root};
    while (!todo.empty()) {
        DirectoryNode *node = todo.back();
        todo.pop_back();
        std::stable_sort(node->children.begin(), node->children.end(),
                         [&](const DirectoryNode &a, const DirectoryNode &b) {
                             return collator.compare(a.text, b.text) < 0;
                         });
        for (DirectoryNode &child : node->children)
            todo.push_back(&child);
    }
}

} // namespace

DirectoryNode scanDirectoryTree(const QString &root) {
    DirectoryNode tree{root, {}};
    DirectoryIdentity rootIdentity;
    if (!platform::directoryIdentity(root, rootIdentity))
        return tree;
    // An explicit stack: a very deep tree must not overflow the call stack.
    std::vector<Frame> stack;
    pushFrame(stack, tree, root, rootIdentity);
    while (!stack.empty()) {
        Frame &top = stack.back();
        if (top.next == top.pending.size()) {
            stack.pop_back();
            continue;
        }
        const platform::SubdirectoryEntry entry = std::move(top.pending[top.next++]);
        DirectoryNode &child = top.node->children.emplace_back(DirectoryNode{entry.name, {}});
        if (!onPath(stack, entry.identity))
            pushFrame(stack, child, platform::joinPath(top.path, entry.name), entry.identity);
    }
    sortLevels(tree);
    return tree;
}

} // namespace tamso
