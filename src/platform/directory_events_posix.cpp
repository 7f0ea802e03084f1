#include "directory_events.h"

#include <QFile>
#include <QSocketNotifier>
#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

namespace tamso::platform {

namespace {

// Nothing that only reads or opens a file: at rest and while files are read, no report comes.
constexpr std::uint32_t folderMask = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                     IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR | IN_DONT_FOLLOW;

DirectoryEvent::Kind kindOf(std::uint32_t mask) {
    using Kind = DirectoryEvent::Kind;
    if (mask & IN_Q_OVERFLOW)
        return Kind::Overflow;
    if (mask & IN_IGNORED)
        return Kind::Ended;
    if (mask & IN_UNMOUNT)
        return Kind::Unmounted;
    if (mask & (IN_DELETE_SELF | IN_MOVE_SELF))
        return Kind::Gone;
    return mask & IN_ISDIR ? Kind::Folder : Kind::Entry;
}

} // namespace

DirectoryEvents::DirectoryEvents(QObject *parent)
    : QObject(parent), descriptor_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (descriptor_ < 0)
        return;
    notifier_ = new QSocketNotifier(descriptor_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &DirectoryEvents::readNow);
}

DirectoryEvents::~DirectoryEvents() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

DirectoryEvents::Watch DirectoryEvents::watch(const QString &path, Scope scope) {
    if (descriptor_ < 0)
        return {};
    const std::uint32_t mask = folderMask | (scope == Scope::FoldersAndFiles ? IN_CLOSE_WRITE : 0);
    const int number = inotify_add_watch(descriptor_, QFile::encodeName(path).constData(), mask);
    return {number, number < 0 && errno == ENOSPC};
}

void DirectoryEvents::unwatch(int watch) {
    if (descriptor_ >= 0 && watch >= 0)
        inotify_rm_watch(descriptor_, watch);
}

void DirectoryEvents::readNow() {
    if (descriptor_ < 0)
        return;
    std::vector<DirectoryEvent> events;
    alignas(inotify_event) char buffer[64 * 1024];
    for (;;) {
        const ssize_t length = ::read(descriptor_, buffer, sizeof buffer);
        if (length <= 0) {
            if (length < 0 && errno == EINTR)
                continue;
            break;
        }
        for (ssize_t at = 0; at < length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            events.push_back({event->wd, kindOf(event->mask)});
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    if (!events.empty())
        emit reported(events);
}

} // namespace tamso::platform
