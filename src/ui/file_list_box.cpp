#include "file_list_box.h"

#include "bundled_icon.h"
#include "platform/conventions.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace tamso {

namespace {

constexpr int markedRole = Qt::UserRole + 1; // the epoch in which the row was asked about
constexpr int markRole = Qt::UserRole + 2;   // and its file's ClassMark

// Gives every row room for a mark, so that texts stay aligned while the marks come in.
class RunMarkDelegate final : public QStyledItemDelegate {
public:
    explicit RunMarkDelegate(QObject *parent)
        : QStyledItemDelegate(parent), run_(bundledIcon(u"run")), test_(bundledIcon(u"test")) {}

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->decorationSize = QSize(16, 16);
        const auto mark = ClassMark(index.data(markRole).toInt());
        if (mark == ClassMark::Runnable)
            option->icon = run_;
        else if (mark == ClassMark::Test)
            option->icon = test_;
    }

private:
    QIcon run_;
    QIcon test_;
};

} // namespace

FileListBox::FileListBox(QWidget *parent) : QListWidget(parent), list_(this) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows of one height: the view need not ask every row for its size.
    setUniformItemSizes(true);
    markLater_.setSingleShot(true);
    markLater_.setInterval(0);
    connect(&markLater_, &QTimer::timeout, this, &FileListBox::markRowsInView);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, &markLater_,
            qOverload<>(&QTimer::start));
    connect(&list_, &FileList::entriesChanged, this, &FileListBox::showEntries);
    connect(&list_, &FileList::entriesFollowed, this, &FileListBox::followEntries);
    // The selection, not the current row: focusing the list moves the current row alone.
    connect(this, &QListWidget::itemSelectionChanged, this, &FileListBox::onSelectionChanged);
}

QString FileListBox::inexactRowTip() {
    return QCoreApplication::translate("FileListBox",
                                       "This name is not valid UTF-8; Tamso shows its odd bytes "
                                       "as \\xHH and cannot act on this file.");
}

void FileListBox::setMarkTest(RunnableMarks::Test test) {
    marks_.setTest(std::move(test));
    QAbstractItemDelegate *previous = itemDelegate();
    setItemDelegate(marks_.hasTest() ? new RunMarkDelegate(this) : new QStyledItemDelegate(this));
    delete previous;
    ++markEpoch_;
    for (int row = 0; row < count(); ++row)
        item(row)->setData(markRole, QVariant());
    markLater_.start();
}

ClassMark FileListBox::rowMark(int row) const {
    const QListWidgetItem *rowItem = item(row);
    return rowItem ? ClassMark(rowItem->data(markRole).toInt()) : ClassMark::Plain;
}

void FileListBox::showEntries() {
    ++markEpoch_; // a re-read asks again about every file (an unchanged one costs a status read)
    filling_ = true;
    if (list_.generation() == shownGeneration_) {
        selectionModel()->clear();
        scrollToTop();
    } else {
        shownGeneration_ = list_.generation();
        clear();
        addItems(list_.entries());
        markInexactRows();
    }
    filling_ = false;
    if (marks_.hasTest())
        markLater_.start();
}

// The rows change where the disc did: the selection and the scroll position stay, and every row
// in view is asked again (a file written in place may have changed its mark).
void FileListBox::followEntries() {
    ++markEpoch_;
    filling_ = true;
    const int scrolled = verticalScrollBar()->value();
    if (list_.generation() != shownGeneration_) {
        shownGeneration_ = list_.generation();
        clear();
        addItems(list_.entries());
        markInexactRows();
    }
    if (list_.selection() < 0)
        selectionModel()->clear();
    else
        setCurrentRow(list_.selection());
    verticalScrollBar()->setValue(scrolled);
    filling_ = false;
    if (marks_.hasTest())
        markLater_.start();
}

void FileListBox::markInexactRows() {
    for (int row = 0; row < count(); ++row) {
        if (list_.entryExact(row))
            continue;
        QListWidgetItem *odd = item(row);
        QFont font = odd->font();
        font.setItalic(true);
        odd->setFont(font);
        odd->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
        odd->setToolTip(inexactRowTip());
    }
}

// Asks only about the rows in view that are not yet marked, after the rows have been painted.
void FileListBox::markRowsInView() {
    if (!marks_.hasTest() || count() == 0)
        return;
    const QModelIndex top = indexAt(QPoint(1, 1));
    const QModelIndex bottom = indexAt(QPoint(1, viewport()->height() - 2));
    const int first = top.isValid() ? top.row() : 0;
    const int last = bottom.isValid() ? bottom.row() : count() - 1;
    for (int row = first; row <= last; ++row) {
        QListWidgetItem *rowItem = item(row);
        if (rowItem->data(markedRole).toInt() == markEpoch_ || !list_.entryExact(row))
            continue;
        const QString path = platform::joinPath(list_.directory(), list_.entries()[row]);
        rowItem->setData(markedRole, markEpoch_);
        rowItem->setData(markRole, int(marks_.mark(path)));
    }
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

// Only the left button selects, clicks and double-clicks.
void FileListBox::mousePressEvent(QMouseEvent *event) {
    changedInPress_ = false;
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        QListWidget::mousePressEvent(event);
}

void FileListBox::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return;
    QListWidget::mouseReleaseEvent(event);
    if (!changedInPress_)
        list_.userClick();
    changedInPress_ = false;
}

void FileListBox::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return;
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

void FileListBox::resizeEvent(QResizeEvent *event) {
    QListWidget::resizeEvent(event);
    markLater_.start();
}

} // namespace tamso
