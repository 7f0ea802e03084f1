/*
 * Puts a line edit and a button side by side and lets the button's modal chooser fill the edit.
 * The edit holds the path itself, so a chooser starts from its current text, and a cancelled one
 * leaves that text alone.
 */
#include "path_edit.h"

#include <QFileInfo>
#include <QHBoxLayout>

namespace tamso {

PathEdit::PathEdit(QWidget *parent)
    : QWidget(parent), edit_(new QLineEdit(this)), button_(new QToolButton(this)) {
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(edit_);
    layout->addWidget(button_);
    button_->setText(QStringLiteral("..."));
    button_->setFixedWidth(23);
    setFocusProxy(edit_);
    connect(button_, &QToolButton::clicked, this, &PathEdit::choose);
}

void PathEdit::choose() {
    QString chosen;
    if (choosesFiles_) {
        // For /usr/bin/vim the dialog opens in /usr/bin with vim selected.
        QFileDialog dialog(window(), chooserTitle_, QFileInfo(text()).path());
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.selectFile(text());
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().front();
    } else {
        // Text that names no existing directory gives an empty start, leaving the place to Qt.
        const QString start = QFileInfo(text()).isDir() ? text() : QString();
        chosen = QFileDialog::getExistingDirectory(window(), chooserTitle_, start);
    }
    if (!chosen.isEmpty())
        setText(chosen);
}

} // namespace tamso
