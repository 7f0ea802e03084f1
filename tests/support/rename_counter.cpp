#include "rename_counter.h"

#include <QFile>
#include <sys/inotify.h>
#include <unistd.h>

namespace tamso::test {

RenameCounter::RenameCounter(const QString &folder, const QString &name)
    : name_(QFile::encodeName(name)), fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0)
        watch_ =
            inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_MOVED_TO | IN_CREATE);
}

RenameCounter::~RenameCounter() {
    if (fd_ >= 0)
        ::close(fd_);
}

int RenameCounter::count() {
    alignas(inotify_event) char buffer[4096];
    for (ssize_t got; (got = ::read(fd_, buffer, sizeof buffer)) > 0;)
        for (ssize_t at = 0; at < got;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            if (event->len > 0 && name_ == event->name)
                ++count_;
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    return count_;
}

} // namespace tamso::test
