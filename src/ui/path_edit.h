// An edit line with a button that opens a directory or file chooser for it.
#pragma once

#include <QFileDialog>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

namespace tamso {

class PathEdit final : public QWidget {
    Q_OBJECT
public:
    explicit PathEdit(QWidget *parent = nullptr);

    /// A directory chooser (the default) or a file chooser.
    void setChoosesFiles(bool files) { choosesFiles_ = files; }
    void setChooserTitle(const QString &title) { chooserTitle_ = title; }
    const QString &chooserTitle() const { return chooserTitle_; }

    QString text() const { return edit_->text(); }
    void setText(const QString &text) { edit_->setText(text); }
    QLineEdit *lineEdit() const { return edit_; }
    QToolButton *chooserButton() const { return button_; }

private:
    void choose();

    QLineEdit *edit_;
    QToolButton *button_;
    bool choosesFiles_ = false;
    QString chooserTitle_;
};

} // namespace tamso
