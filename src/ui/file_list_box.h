// The view of a FileList: shows its entries, hands the user's selection, clicks and keys to it.
#pragma once

#include "workspace/file_list.h"

#include <QListWidget>

namespace tamso {

class FileListBox final : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(QWidget *parent = nullptr);

    FileList &list() { return list_; }
    const FileList &list() const { return list_; }

signals:
    /// A double-click anywhere in the list.
    void doubleClicked();
    /// A typed character: CR for Enter, LF for Ctrl+Enter, else the key's text.
    void keyPressed(QChar key);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void showEntries();
    void onSelectionChanged();

    FileList list_;
    bool filling_ = false;
    bool changedInPress_ = false;
};

} // namespace tamso
