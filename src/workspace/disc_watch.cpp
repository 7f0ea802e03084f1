#include "disc_watch.h"

#include "platform/conventions.h"

#include <QCoreApplication>
#include <algorithm>

namespace tamso {

using platform::DirectoryEvent;
using platform::DirectoryEvents;
using namespace std::chrono_literals;

DiscWatch::DiscWatch(QObject *parent) : QObject(parent) {
    quiet_.setSingleShot(true);
    longest_.setSingleShot(true);
    setQuietTime(150ms);
    connect(&events_, &DirectoryEvents::reported, this, &DiscWatch::take);
    connect(&quiet_, &QTimer::timeout, this, &DiscWatch::report);
    connect(&longest_, &QTimer::timeout, this, &DiscWatch::report);
}

void DiscWatch::setQuietTime(std::chrono::milliseconds time) {
    quiet_.setInterval(time);
    longest_.setInterval(5 * time);
}

QString DiscWatch::limitText() {
    return QCoreApplication::translate("DiscWatch", "Too many folders to follow them all: folders "
                                                    "further down are refreshed with Ctrl+R");
}

// The folders followed already stay as they are (Ctrl+R reads the same tree again): a watch made
// anew would miss what changed since the tree was read. Under the limit, the same root stays as
// it is for that reason; a new root tries again to follow every folder.
void DiscWatch::followTree(const DirectoryNode &tree) {
    rootGone_ = false; // what was gathered since the tree was read is still to be shown
    if (tree.text == root_ && limited_)
        return;
    if (tree.text != root_)
        removeAll();
    root_ = tree.text;
    limited_ = false;
    std::map<QString, int> before;
    before.swap(watches_);
    forEachFolder(root_, tree, [&](const QString &folder) {
        if (const auto kept = before.find(folder); kept != before.end())
            watches_.insert(before.extract(kept));
        else
            add(folder);
    });
    for (const auto &[path, number] : before)
        if (!watches_.count(path)) { // else followed again under the limit
            events_.unwatch(number);
            paths_.remove(number);
        }
}

void DiscWatch::followFolder(const QString &path, const DirectoryNode &node) {
    if (!limited_)
        forEachFolder(path, node, [this](const QString &folder) { add(folder); });
}

// Each folder whose text names one, until the limit is reached.
void DiscWatch::forEachFolder(const QString &path, const DirectoryNode &node,
                              const std::function<void(const QString &)> &take) {
    std::vector<std::pair<QString, const DirectoryNode *>> todo{{path, &node}};
    while (!todo.empty() && !limited_) {
        const auto [folder, folderNode] = todo.back();
        todo.pop_back();
        if (!folderNode->exact)
            continue;
        take(folder);
        for (const DirectoryNode &child : folderNode->children)
            todo.emplace_back(platform::joinPath(folder, child.text), &child);
    }
}

void DiscWatch::forgetFolder(const QString &path) {
    remove(path);
    const QString below = path + platform::pathSeparator;
    for (auto it = watches_.lower_bound(below);
         it != watches_.end() && it->first.startsWith(below);) {
        events_.unwatch(it->second);
        paths_.remove(it->second);
        it = watches_.erase(it);
    }
}

// The folder left keeps being followed as a folder of the tree; under the limit only the new
// active directory's way from the root is.
void DiscWatch::setActiveDirectory(const QString &directory) {
    const QString old = std::exchange(active_, directory);
    if (old != directory && limited_) {
        const QStringList chain = activeChain();
        for (const QString &folder : followed())
            if (!chain.contains(folder))
                remove(folder);
        for (const QString &folder : chain)
            add(folder); // the one left goes back to its folders alone
    } else if (old != directory) {
        const bool inTree = !root_.isEmpty() && (old == root_ || old.startsWith(root_ + u'/'));
        if (watches_.count(old))
            inTree ? add(old) : remove(old);
        if (!directory.isEmpty())
            add(directory);
    }
    dropFileChanges();
}

void DiscWatch::setHeld(bool held) {
    held_ = held;
    schedule();
}

void DiscWatch::dropFileChanges() {
    events_.readNow();
    files_ = false;
    if (!rootGone_ && folders_.isEmpty()) {
        quiet_.stop();
        longest_.stop();
    }
}

QStringList DiscWatch::followed() const {
    QStringList folders;
    for (const auto &[path, number] : watches_)
        folders.append(path);
    return folders;
}

void DiscWatch::add(const QString &path) {
    const bool files = path == active_;
    const DirectoryEvents::Watch watch = events_.watch(
        path, files ? DirectoryEvents::Scope::FoldersAndFiles : DirectoryEvents::Scope::Folders);
    if (watch.limitReached && !limited_)
        return limit();
    if (watch.number < 0)
        return;
    // Two paths of one directory (a bind mount) share a watch: the first one keeps it.
    if (const auto known = paths_.constFind(watch.number); known != paths_.cend() && *known != path)
        return;
    paths_.insert(watch.number, path);
    watches_[path] = watch.number;
}

void DiscWatch::remove(const QString &path) {
    const auto it = watches_.find(path);
    if (it == watches_.end())
        return;
    events_.unwatch(it->second);
    paths_.remove(it->second);
    watches_.erase(it);
}

void DiscWatch::removeAll() {
    for (const auto &[path, number] : watches_)
        events_.unwatch(number);
    watches_.clear();
    paths_.clear();
}

void DiscWatch::limit() {
    limited_ = true;
    removeAll();
    for (const QString &folder : activeChain())
        add(folder);
    if (!std::exchange(limitSaid_, true))
        emit limitReached();
}

// The root, the folders between it and the active directory, and the active directory.
QStringList DiscWatch::activeChain() const {
    const QString below = root_ + platform::pathSeparator;
    if (root_.isEmpty() || !active_.startsWith(below))
        return QStringList{root_.isEmpty() ? active_ : root_};
    QStringList chain{root_};
    QString folder = root_;
    for (const QString &text : active_.mid(below.size()).split(platform::pathSeparator))
        chain.append(folder = platform::joinPath(folder, text));
    return chain;
}

void DiscWatch::take(const std::vector<DirectoryEvent> &events) {
    for (const DirectoryEvent &event : events) {
        if (event.kind == DirectoryEvent::Kind::Overflow) {
            files_ = true;
            for (const auto &[path, number] : watches_)
                folders_.insert(path);
            continue;
        }
        const auto path = paths_.constFind(event.watch);
        if (path == paths_.cend())
            continue; // forgotten already
        switch (event.kind) {
        case DirectoryEvent::Kind::Entry:
            files_ = files_ || *path == active_;
            break;
        case DirectoryEvent::Kind::Folder:
            folders_.insert(*path);
            break;
        case DirectoryEvent::Kind::Gone:
        case DirectoryEvent::Kind::Unmounted:
            rootGone_ =
                rootGone_ || *path == root_; // any other folder goes with its parent's level
            break;
        case DirectoryEvent::Kind::Ended:
            watches_.erase(*path);
            paths_.erase(path);
            break;
        case DirectoryEvent::Kind::Overflow:
            break;
        }
    }
    schedule();
}

// Each change puts the report off until the disc has been quiet; a burst that goes on is reported
// all the same once the longest wait is over.
void DiscWatch::schedule() {
    if (held_ || (!files_ && !rootGone_ && folders_.isEmpty()))
        return;
    if (!longest_.isActive())
        longest_.start();
    quiet_.start();
}

void DiscWatch::report() {
    quiet_.stop();
    longest_.stop();
    if (std::exchange(rootGone_, false)) {
        removeAll();
        files_ = false;
        folders_.clear();
        return;
    }
    QStringList folders(folders_.begin(), folders_.end());
    folders_.clear();
    std::sort(folders.begin(), folders.end(), [](const QString &a, const QString &b) {
        const qsizetype depthA = a.count(platform::pathSeparator);
        const qsizetype depthB = b.count(platform::pathSeparator);
        return depthA != depthB ? depthA < depthB : a < b;
    });
    if (std::exchange(files_, false))
        emit filesChanged();
    if (!folders.isEmpty())
        emit foldersChanged(folders);
}

} // namespace tamso
