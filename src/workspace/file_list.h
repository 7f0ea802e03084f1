// A file list: the regular files of one directory whose names match a mask, with one selection.
#pragma once

#include "file_mask.h"
#include "platform/collation.h"
#include "platform/directory_listing.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

namespace tamso {

class FileList : public QObject {
    Q_OBJECT
public:
    explicit FileList(QObject *parent = nullptr);

    /// Stores the directory and re-reads, unless it equals the current one exactly.
    void setDirectory(const QString &directory);
    /// The same, with a listing of `directory` made just now.
    void setDirectory(const QString &directory, const platform::FileListing &listing);
    /// Stores the mask and re-reads, unless it equals the current one exactly.
    void setMask(const QString &mask);
    /// Reads the directory again; clears the selection. An unreadable directory gives no entries.
    void reread();
    /// The same, from a listing of the list's directory made just now. A listing equal to the
    /// last one, under the same mask, keeps the entries as they are: only the selection goes.
    void reread(const platform::FileListing &listing);
    /// Takes a listing of the list's directory made after a change on the disc: the selection
    /// stays on its file while that is listed, else the list has none.
    void follow(const platform::FileListing &listing);

    const QString &directory() const { return directory_; }
    const QString &mask() const { return mask_; }
    /// The texts of the entries, in display order.
    const QStringList &entries() const { return entries_; }
    /// False for an entry whose name is not valid UTF-8: its text names no file.
    bool entryExact(int index) const { return inexact_.empty() || !inexact_[index]; }
    /// Changes whenever the entries change; a re-read that found the same entries keeps it.
    int generation() const { return generation_; }
    /// The selected entry's index, or -1.
    int selection() const { return selection_; }

    /// 1 when an entry is selected, else 0.
    int selectedCount() const { return selection_ >= 0 ? 1 : 0; }
    /// The directory, a separator and the selected name; the empty text without a selection.
    QString selectedFileName() const;
    /// False when the selected entry's name is not valid UTF-8, so that no command may act on it.
    bool selectionExact() const { return selection_ < 0 || entryExact(selection_); }

    /// The user selected the entry at `index` (a valid index); raises change if due, then click.
    void userSelect(int index);
    /// The user clicked without changing the selection.
    void userClick();
    /// A key was released in the list.
    void userKeyRelease();

signals:
    /// The entries were read again (for the view).
    void entriesChanged();
    /// The entries follow the disc (for the view): the selection is where selection() says.
    void entriesFollowed();
    /// The selected file name differs from the one reported last.
    void change();
    void click();

private:
    void rebuildEntries();
    void recompute();

    QString directory_;
    QString mask_;
    FileMask fileMask_;
    platform::Collation collation_;
    platform::FileListing read_; // what the entries were made from, under readMask_
    QString readMask_;
    QStringList entries_;
    int generation_ = 0;
    std::vector<bool> inexact_; // empty while every name is exact
    int selection_ = -1;
    QString lastReported_;
};

/// Gives every list `directory` as setDirectory does; the lists it changes share one listing.
void setDirectoryOfLists(const QString &directory, std::initializer_list<FileList *> lists);

/// Re-reads every list in turn; lists of the same directory share one listing.
void rereadLists(std::initializer_list<FileList *> lists);

/// Every list follows the disc in turn; lists of the same directory share one listing.
void followLists(std::initializer_list<FileList *> lists);

/// The text of the box that refuses a command on an entry whose name is not valid UTF-8, and its
/// caption.
QString inexactNameCaption();
QString inexactNameText();

} // namespace tamso
