#include "diagnostic_file.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <deque>

namespace tamso {

namespace {

// Checks and test runs read diagnostics away from the main thread too. A deque keeps each path
// where it is as the table grows, so that a path handed out stays valid without the lock.
struct FileTable {
    QMutex mutex;
    std::deque<QString> paths{QString()};
    QHash<QString, quint32> indexes;
};

FileTable &table() {
    static FileTable files;
    return files;
}

} // namespace

quint32 DiagnosticFile::indexOf(const QString &path) {
    if (path.isEmpty())
        return 0;
    FileTable &files = table();
    const QMutexLocker lock(&files.mutex);
    auto known = files.indexes.constFind(path);
    if (known == files.indexes.cend()) {
        known = files.indexes.insert(path, quint32(files.paths.size()));
        files.paths.push_back(path);
    }
    return *known;
}

const QString &DiagnosticFile::path() const {
    FileTable &files = table();
    const QMutexLocker lock(&files.mutex);
    return files.paths[index_];
}

} // namespace tamso
