// A file or folder made read-only for one scope by a read-only bind mount over itself: root, as
// in CI, ignores file modes but not a read-only mount.
#pragma once

#include <QString>

namespace tamso::test {

class ReadOnlyMount {
public:
    explicit ReadOnlyMount(const QString &path);
    ~ReadOnlyMount() { end(); }
    ReadOnlyMount(const ReadOnlyMount &) = delete;
    ReadOnlyMount &operator=(const ReadOnlyMount &) = delete;

    /// False where mounting is refused (no root, or a container without the right).
    bool mounted() const { return mounted_; }
    /// Writable again.
    void end();

private:
    QString path_;
    bool mounted_ = false;
};

} // namespace tamso::test
