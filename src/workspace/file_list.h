// A file list: the regular files of one directory whose names match a mask, with one selection.
#pragma once

#include "file_mask.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace tamso {

class FileList : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// Stores the directory and re-reads, unless it equals the current one exactly.
    void setDirectory(const QString &directory);
    /// Stores the mask and re-reads, unless it equals the current one exactly.
    void setMask(const QString &mask);
    /// Reads the directory again; clears the selection. An unreadable directory gives no entries.
    void reread();

    const QString &directory() const { return directory_; }
    const QString &mask() const { return mask_; }
    const QStringList &entries() const { return entries_; }
    /// The selected entry's index, or -1.
    int selection() const { return selection_; }

    /// 1 when an entry is selected, else 0.
    int selectedCount() const { return selection_ >= 0 ? 1 : 0; }
    /// The directory, a separator and the selected name; the empty text without a selection.
    QString selectedFileName() const;

    /// The user selected the entry at `index` (a valid index); raises change if due, then click.
    void userSelect(int index);
    /// The user clicked without changing the selection.
    void userClick();
    /// A key was released in the list.
    void userKeyRelease();

signals:
    /// The entries were read again (for the view).
    void entriesChanged();
    /// The selected file name differs from the one reported last.
    void change();
    void click();

private:
    void recompute();

    QString directory_;
    QString mask_;
    FileMask fileMask_;
    QStringList entries_;
    int selection_ = -1;
    QString lastReported_;
};

} // namespace tamso
