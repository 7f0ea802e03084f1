// Counts the whole-file writes of one file name in a folder, as the system reports them (inotify):
// each renames its temporary file over the old one, or links it in when there was none.
#pragma once

#include <QString>

namespace tamso::test {

class RenameCounter {
public:
    /// Watches `folder` for files renamed or linked to `name` from now on.
    RenameCounter(const QString &folder, const QString &name);
    ~RenameCounter();
    RenameCounter(const RenameCounter &) = delete;
    RenameCounter &operator=(const RenameCounter &) = delete;

    bool watching() const { return watch_ >= 0; }
    /// The renames and links onto the name since the start; the system queues them as they
    /// happen.
    int count();

private:
    QByteArray name_;
    int fd_ = -1;
    int watch_ = -1;
    int count_ = 0;
};

} // namespace tamso::test
