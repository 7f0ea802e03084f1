// Follows the project on the disc: the folders of its tree and the files of the active directory,
// each burst of changes reported once, after the disc has been quiet for a moment.
#pragma once

#include "directory_tree.h"
#include "platform/directory_events.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <functional>
#include <map>

namespace tamso {

class DiscWatch final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DiscWatch)
public:
    explicit DiscWatch(QObject *parent = nullptr);

    /// How long the disc stays quiet before a burst is reported (a burst that goes on is reported
    /// at the latest after five times this).
    void setQuietTime(std::chrono::milliseconds time);

    /// Follows the root of `tree` and every folder shown below it, and forgets the other folders.
    /// The same root keeps the watches it has (and stays limited when it was).
    void followTree(const DirectoryNode &tree);
    /// Follows `node`, a folder just shown at `path`, and the folders below it.
    void followFolder(const QString &path, const DirectoryNode &node);
    /// Forgets the folder at `path` and the folders below it.
    void forgetFolder(const QString &path);
    /// Follows the files of `directory` (the one the lists show) from now on, in place of the
    /// last one's; what changed before is not reported.
    void setActiveDirectory(const QString &directory);
    /// While held, changes are gathered and reported only afterwards.
    void setHeld(bool held);
    /// Forgets the changes of files gathered so far: the lists are about to be read anyway.
    void dropFileChanges();

    /// When the root goes, is renamed or unmounted, nothing is followed any more: the window
    /// stays as it was, as for a root that went unseen, until the next root or Ctrl+R.

    /// True once the system's limit of watches was reached: then only the root, the active
    /// directory and the folders between them are followed.
    bool limited() const { return limited_; }
    /// The folders followed now.
    QStringList followed() const;

    /// The text said once when the limit is reached.
    static QString limitText();

signals:
    /// Files of the active directory were made, removed, renamed or written.
    void filesChanged();
    /// The folders below these folders changed (each followed), the shallower ones first.
    void foldersChanged(const QStringList &folders);
    /// The system's limit of watches was reached (the first time only).
    void limitReached();

private:
    void forEachFolder(const QString &path, const DirectoryNode &node,
                       const std::function<void(const QString &)> &take);
    void add(const QString &path);
    void remove(const QString &path);
    void removeAll();
    void limit();
    QStringList activeChain() const;
    void take(const std::vector<platform::DirectoryEvent> &events);
    void schedule();
    void report();

    platform::DirectoryEvents events_;
    QString root_;
    QString active_;
    std::map<QString, int> watches_; // by path: a folder's descendants follow it
    QHash<int, QString> paths_;
    bool limited_ = false;
    bool limitSaid_ = false;
    bool held_ = false;
    // Gathered since the last report.
    bool files_ = false;
    bool rootGone_ = false;
    QSet<QString> folders_;
    QTimer quiet_;
    QTimer longest_;
};

} // namespace tamso
