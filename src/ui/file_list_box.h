// The view of a FileList: shows its entries, hands the user's selection, clicks and keys to it.
#pragma once

#include "workspace/file_list.h"
#include "workspace/runnable_marks.h"

#include <QListWidget>
#include <QTimer>
#include <functional>

namespace tamso {

class FileListBox final : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(QWidget *parent = nullptr);

    FileList &list() { return list_; }
    const FileList &list() const { return list_; }

    /// Marks each row as `test` tells for its file (called with the file's path): the run icon,
    /// the test icon or none. The marks come after the rows are shown, for the rows in view, and
    /// each answer is kept while the file is unchanged. An empty test marks nothing.
    void setMarkTest(RunnableMarks::Test test);
    /// The row's mark (Plain while it is not yet marked).
    ClassMark rowMark(int row) const;
    /// Whether the row shows the run icon (false while it is not yet marked).
    bool rowMarkedRunnable(int row) const { return rowMark(row) == ClassMark::Runnable; }

    /// The tip of a row whose name is not valid UTF-8.
    static QString inexactRowTip();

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
    void resizeEvent(QResizeEvent *event) override;

private:
    void showEntries();
    void followEntries();
    void onSelectionChanged();
    void markInexactRows();
    void markRowsInView();

    FileList list_;
    RunnableMarks marks_;
    QTimer markLater_;
    int shownGeneration_ = 0;
    int markEpoch_ = 1;
    bool filling_ = false;
    bool changedInPress_ = false;
};

} // namespace tamso
