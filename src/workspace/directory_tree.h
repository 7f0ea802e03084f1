// The project tree as plain data: every directory below a root, each level in collation order.
#pragma once

#include <QString>
#include <vector>

namespace tamso {

struct DirectoryNode {
    QString text; // the root's path as given, else the directory's name
    std::vector<DirectoryNode> children;
    bool exact = true;     // false: the name is not valid UTF-8, so the text names no directory
    bool longName = false; // among the longest names of its level: a candidate for the widest row
};

struct DirectoryTree {
    DirectoryNode root;
    bool holdsJavaSource =
        false; // a regular file named *.java lies in one of the tree's directories
};

/// Reads every directory below `root`, depth-first, entering each directory once (by device and
/// inode). A link is followed only when its target lies inside the root and is not reached
/// otherwise; real directories are claimed before links. Links that are not followed, directories
/// that cannot be read and names that are not valid UTF-8 give nodes without children. Hidden
/// directories and files are left out; siblings are sorted by the case-sensitive collation. A root
/// that cannot be read, or that is "/", "/proc" or "/sys" (or below them), gives the root alone.
/// The root and the few longest names of each level are marked `longName`.
DirectoryTree scanDirectoryTree(const QString &root);

} // namespace tamso
