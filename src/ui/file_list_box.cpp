#include "file_list_box.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace tamso {

FileListBox::FileListBox(QWidget *parent) : QListWidget(parent), list_(this) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(&list_, &FileList::entriesChanged, this, &FileListBox::showEntries);
    // The selection, not the current row: focusing the list moves the current row alone.
    connect(this, &QListWidget::itemSelectionChanged, this, &FileListBox::onSelectionChanged);
}

void FileListBox::showEntries() {
    filling_ = true;
    clear();
    addItems(list_.entries());
    filling_ = false;
}

void FileListBox::onSelectionChanged() {
    const QList<QListWidgetItem *> selected = selectedItems();
    const int row = selected.isEmpty() ? -1 : this->row(selected.front());
    if (filling_ || row < 0 || row == list_.selection())
        return;
    changedInPress_ = true;
    list_.userSelect(row);
}

// The user can move the selection but never clear it: only a re-read does.
QItemSelectionModel::SelectionFlags FileListBox::selectionCommand(const QModelIndex &index,
                                                                  const QEvent *) const {
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    return QItemSelectionModel::ClearAndSelect;
}

void FileListBox::mousePressEvent(QMouseEvent *event) {
    changedInPress_ = false;
    if (indexAt(event->position().toPoint()).isValid())
        QListWidget::mousePressEvent(event);
}

void FileListBox::mouseReleaseEvent(QMouseEvent *event) {
    QListWidget::mouseReleaseEvent(event);
    if (!changedInPress_)
        list_.userClick();
    changedInPress_ = false;
}

void FileListBox::mouseDoubleClickEvent(QMouseEvent *event) {
    QListWidget::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void FileListBox::keyPressEvent(QKeyEvent *event) {
    QListWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit keyPressed(event->modifiers() & Qt::ControlModifier ? QChar(10) : QChar(13));
    else if (!event->text().isEmpty())
        emit keyPressed(event->text().front());
}

void FileListBox::keyReleaseEvent(QKeyEvent *event) {
    QListWidget::keyReleaseEvent(event);
    list_.userKeyRelease();
}

} // namespace tamso
