#include "directory_tree.h"

#include "platform/collation.h"
#include "platform/conventions.h"
#include "platform/directory_listing.h"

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
};

// A link to a directory, followed only after every real directory has been claimed.
struct Link {
    DirectoryNode *node;
    QString path;
    DirectoryIdentity target;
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

    void run(DirectoryNode &tree, const QString &path, DirectoryIdentity identity) {
        visited_.insert(identity);
        stack_.push_back({&tree, path});
        for (;;) {
            // An explicit stack: a very deep tree must not overflow the call stack.
            while (!stack_.empty()) {
                const Pending top = std::move(stack_.back());
                stack_.pop_back();
                read(*top.node, top.path);
            }
            if (links_.empty())
                return;
            const Link link = std::move(links_.front());
            links_.pop_front();
            if (inside(platform::canonicalPath(link.path)) && visited_.insert(link.target).second)
                stack_.push_back({link.node, link.path});
        }
    }

private:
    bool inside(const QString &canonical) const {
        return !canonical.isEmpty() &&
               (canonical == root_ || canonical.startsWith(root_ + platform::pathSeparator));
    }

    // Adds the node's children, sorted; queues its links in sorted order, and its directories with
    // the first sorted one on top of the stack, so that the walk follows the tree's order.
    void read(DirectoryNode &node, const QString &path) {
        std::vector<platform::SubdirectoryEntry> entries = platform::listSubdirectories(path);
        std::vector<QString> names;
        names.reserve(entries.size());
        for (const platform::SubdirectoryEntry &entry : entries)
            names.push_back(entry.name.text);
        const std::vector<int> order = collation_.order(names);
        node.children.reserve(entries.size()); // the pointers queued below must stay valid
        for (int index : order)
            node.children.push_back({entries[index].name.text, {}, entries[index].name.exact});
        for (std::size_t i = 0; i < order.size(); ++i) {
            const platform::SubdirectoryEntry &entry = entries[order[i]];
            if (entry.link && entry.name.exact)
                links_.push_back(
                    {&node.children[i], childPath(path, node.children[i]), entry.identity});
        }
        for (std::size_t i = order.size(); i-- > 0;) {
            const platform::SubdirectoryEntry &entry = entries[order[i]];
            if (!entry.link && entry.name.exact && visited_.insert(entry.identity).second)
                stack_.push_back({&node.children[i], childPath(path, node.children[i])});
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
};

} // namespace

DirectoryNode scanDirectoryTree(const QString &root) {
    DirectoryNode tree{root, {}};
    const QString canonical = platform::canonicalPath(root);
    const std::optional<DirectoryIdentity> identity = platform::directoryIdentity(root);
    if (canonical.isEmpty() || !identity || isSystemTree(canonical))
        return tree;
    Scan(canonical).run(tree, root, *identity);
    return tree;
}

} // namespace tamso
