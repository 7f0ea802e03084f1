#include "directory_tree.h"

#include "platform/collation.h"
#include "platform/conventions.h"
#include "platform/directory_listing.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

namespace tamso {

namespace {

using platform::DirectoryIdentity;

struct IdentityHash {
    std::size_t operator()(const DirectoryIdentity &identity) const {
        return std::hash<std::uint64_t>()(identity.inode * 31 + identity.device);
    }
};

// A directory whose node is in the tree and whose entries are still to be read.
struct Pending {
    DirectoryNode *node;
    QString path;
    int depth;
};

// A link to a directory, followed only after every real directory has been claimed.
struct Link {
    DirectoryNode *node;
    QString path;
    DirectoryIdentity target;
    int depth;
};

// The few longest names of each level, by length: the widest row is among them.
class LongNames {
public:
    void add(DirectoryNode &node, int depth) {
        if (std::size_t(depth) >= levels_.size())
            levels_.resize(depth + 1);
        std::vector<DirectoryNode *> &level = levels_[depth];
        const auto shorter = [](const DirectoryNode *a, const DirectoryNode *b) {
            return a->text.size() > b->text.size(); // the shortest on top of the heap
        };
        if (level.size() < perLevel) {
            level.push_back(&node);
            std::push_heap(level.begin(), level.end(), shorter);
        } else if (node.text.size() > level.front()->text.size()) {
            std::pop_heap(level.begin(), level.end(), shorter);
            level.back() = &node;
            std::push_heap(level.begin(), level.end(), shorter);
        }
    }
    void mark() const {
        for (const std::vector<DirectoryNode *> &level : levels_)
            for (DirectoryNode *node : level)
                node->longName = true;
    }

private:
    static constexpr std::size_t perLevel = 8;
    std::vector<std::vector<DirectoryNode *>> levels_;
};

// Trees that never end or cost the whole machine to read.
bool isSystemTree(const QString &canonical) {
    if (canonical == QStringLiteral("/"))
        return true;
    for (const QString &top : {QStringLiteral("/proc"), QStringLiteral("/sys")})
        if (canonical == top || canonical.startsWith(top + platform::pathSeparator))
            return true;
    return false;
}

class Scan {
public:
    explicit Scan(QString canonicalRoot)
        : root_(std::move(canonicalRoot)), collation_(Qt::CaseSensitive) {}

    bool run(DirectoryNode &tree, const QString &path) {
        stack_.push_back({&tree, path, 0});
        for (;;) {
            // An explicit stack: a very deep tree must not overflow the call stack.
            while (!stack_.empty()) {
                const Pending top = std::move(stack_.back());
                stack_.pop_back();
                read(top);
            }
            if (links_.empty())
                break;
            const Link link = std::move(links_.front());
            links_.pop_front();
            if (inside(platform::canonicalPath(link.path)) && !visited_.count(link.target))
                stack_.push_back({link.node, link.path, link.depth});
        }
        longNames_.mark();
        return javaSource_;
    }

private:
    bool inside(const QString &canonical) const {
        return !canonical.isEmpty() &&
               (canonical == root_ || canonical.startsWith(root_ + platform::pathSeparator));
    }

    // Claims the directory, then adds its children, sorted; queues its links in sorted order, and
    // its directories with the first sorted one on top of the stack, so that the walk follows the
    // tree's order. A directory already claimed (a mount seen twice) gets no children.
    void read(const Pending &pending) {
        platform::SubdirectoryListing listing =
            platform::listSubdirectories(pending.path, &javaSource_);
        if (!listing.identity || !visited_.insert(*listing.identity).second)
            return;
        const std::vector<platform::SubdirectoryEntry> &entries = listing.entries;
        std::vector<QString> names;
        names.reserve(entries.size());
        for (const platform::SubdirectoryEntry &entry : entries)
            names.push_back(entry.name.text);
        const std::vector<int> order = collation_.order(names);
        DirectoryNode &node = *pending.node;
        node.children.reserve(entries.size()); // the pointers queued below must stay valid
        for (int index : order)
            node.children.push_back({entries[index].name.text, {}, entries[index].name.exact});
        const int depth = pending.depth + 1;
        for (std::size_t i = 0; i < order.size(); ++i) {
            const platform::SubdirectoryEntry &entry = entries[order[i]];
            longNames_.add(node.children[i], depth);
            if (entry.link && entry.name.exact)
                links_.push_back({&node.children[i], childPath(pending.path, node.children[i]),
                                  entry.identity, depth});
        }
        for (std::size_t i = order.size(); i-- > 0;) {
            const platform::SubdirectoryEntry &entry = entries[order[i]];
            if (!entry.link && entry.name.exact)
                stack_.push_back(
                    {&node.children[i], childPath(pending.path, node.children[i]), depth});
        }
    }

    static QString childPath(const QString &path, const DirectoryNode &child) {
        return platform::joinPath(path, child.text);
    }

    QString root_;
    platform::Collation collation_;
    std::unordered_set<DirectoryIdentity, IdentityHash> visited_;
    std::vector<Pending> stack_;
    std::deque<Link> links_;
    LongNames longNames_;
    bool javaSource_ = false;
};

} // namespace

DirectoryTree scanDirectoryTree(const QString &root) {
    DirectoryTree tree{{root, {}}};
    tree.root.longName = true;
    const QString canonical = platform::canonicalPath(root);
    if (canonical.isEmpty() || isSystemTree(canonical))
        return tree;
    tree.holdsJavaSource = Scan(canonical).run(tree.root, root);
    return tree;
}

} // namespace tamso
