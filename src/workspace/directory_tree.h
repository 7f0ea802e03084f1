// The project tree as plain data: every directory below a root, each level in collation order.
#pragma once

#include <QString>
#include <vector>

namespace tamso {

struct DirectoryNode {
    QString text; // the root's path as given, else the directory's name
    std::vector<DirectoryNode> children;
};

/// Reads every directory below `root`, depth-first, following links but never into a directory
/// already on the path from the root. Hidden directories and files are left out; an unreadable
/// directory gives its node without children. Siblings are sorted by the case-sensitive collation.
DirectoryNode scanDirectoryTree(const QString &root);

} // namespace tamso
