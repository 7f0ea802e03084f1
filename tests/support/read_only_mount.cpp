#include "read_only_mount.h"

#include <QProcess>

namespace tamso::test {

namespace {

bool run(const QStringList &arguments) {
    QProcess mount;
    mount.start(arguments.front(), arguments.mid(1));
    return mount.waitForFinished() && mount.exitStatus() == QProcess::NormalExit &&
           mount.exitCode() == 0;
}

} // namespace

// A bind mount takes the source's flags: "ro" holds only once it is mounted again with it.
ReadOnlyMount::ReadOnlyMount(const QString &path) : path_(path) {
    if (!run({"mount", "--bind", path, path}))
        return;
    mounted_ = true;
    if (!run({"mount", "-o", "remount,ro,bind", path}))
        end();
}

void ReadOnlyMount::end() {
    if (mounted_ && run({"umount", path_}))
        mounted_ = false;
}

} // namespace tamso::test
