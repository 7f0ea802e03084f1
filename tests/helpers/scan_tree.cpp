// Prints the project tree of a directory, one node a line, indented by depth (for tests that must
// run the scan as another user).
#include "workspace/directory_tree.h"

#include <cstdio>
#include <vector>

int main(int argc, char **argv) {
    if (argc != 2)
        return 2;
    const tamso::DirectoryNode tree =
        tamso::scanDirectoryTree(QString::fromLocal8Bit(argv[1])).root;
    std::vector<std::pair<const tamso::DirectoryNode *, int>> todo{{&tree, 0}};
    while (!todo.empty()) {
        const auto [node, depth] = todo.back();
        todo.pop_back();
        std::printf("%s%s\n", std::string(static_cast<std::size_t>(depth) * 2, ' ').c_str(),
                    node->text.toLocal8Bit().constData());
        for (auto it = node->children.rbegin(); it != node->children.rend(); ++it)
            todo.emplace_back(&*it, depth + 1);
    }
    return 0;
}
