#include "folder_level.h"

#include "platform/collation.h"
#include "platform/conventions.h"
#include "platform/directory_listing.h"

#include <QSet>

namespace tamso {

FolderLevelChange compareFolderLevel(const QString &path, const QStringList &shown) {
    const std::vector<platform::SubdirectoryEntry> entries =
        platform::listSubdirectories(path).entries;
    std::vector<QString> names;
    names.reserve(entries.size());
    for (const platform::SubdirectoryEntry &entry : entries)
        names.push_back(entry.name.text);
    const QSet<QString> onDisc(names.begin(), names.end());
    const QSet<QString> before(shown.begin(), shown.end());
    FolderLevelChange change;
    for (int i = 0; i < shown.size(); ++i)
        if (!onDisc.contains(shown[i]))
            change.gone.push_back(i);
    const std::vector<int> order = platform::Collation(Qt::CaseSensitive).order(names);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const platform::SubdirectoryEntry &entry = entries[order[i]];
        if (before.contains(entry.name.text))
            continue;
        DirectoryNode node{entry.name.text, {}, entry.name.exact};
        if (entry.name.exact && !entry.link)
            node.children = scanDirectoryTree(platform::joinPath(path, node.text)).root.children;
        change.added.emplace_back(int(i), std::move(node));
    }
    return change;
}

} // namespace tamso
