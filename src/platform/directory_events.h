// Reports of changes in watched directories, as the system gives them, through the event loop.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

class QSocketNotifier;

namespace tamso::platform {

/// What one report says about a watched directory.
struct DirectoryEvent {
    enum class Kind : quint8 {
        Entry,     // a file in it was made, removed, renamed or written
        Folder,    // a directory in it was made, removed or renamed
        Gone,      // the directory itself was removed or renamed
        Unmounted, // the file system that holds it was unmounted
        Ended,     // the watch ended: removed, or its directory gone
        Overflow,  // reports were lost: anything may have changed (no watch)
    };
    int watch = -1;
    Kind kind = Kind::Entry;
};

class DirectoryEvents final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DirectoryEvents)
public:
    explicit DirectoryEvents(QObject *parent = nullptr);
    ~DirectoryEvents() override;

    enum class Scope { Folders, FoldersAndFiles };
    /// The outcome of watch(): the watch's number (the same for the same directory), or -1.
    struct Watch {
        int number = -1;
        bool limitReached = false; // the system allows no more watches
    };
    /// Watches the directory at `path` (a link at its end is not followed): for its folders, or
    /// for its files too (written ones included). Watching it again changes the scope.
    Watch watch(const QString &path, Scope scope);
    void unwatch(int watch);
    /// Hands over (reported) what has arrived so far, without waiting for the event loop.
    void readNow();

signals:
    void reported(const std::vector<tamso::platform::DirectoryEvent> &events);

private:
    int descriptor_ = -1;
    QSocketNotifier *notifier_ = nullptr;
};

} // namespace tamso::platform
