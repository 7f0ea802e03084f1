#include "qt_prompter.h"

#include "mainwindow.h"
#include "preferencesdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace tamso {

namespace {

QWidget *owner() { return QApplication::activeWindow(); }

QMessageBox::Icon iconFor(BoxKind kind) {
    switch (kind) {
    case BoxKind::Warning:
        return QMessageBox::Warning;
    case BoxKind::Error:
        return QMessageBox::Critical;
    case BoxKind::Information:
        return QMessageBox::Information;
    case BoxKind::Confirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// A title bar shows the caption in a font Tamso cannot ask, beside the window's own buttons: room
// for the caption in bold and for the buttons; and the line holds arguments of some 60 characters.
// No wider than the screen.
int inputBoxWidth(const QWidget &box, const QString &caption) {
    constexpr int titleButtons = 150;
    constexpr int lineCharacters = 60;
    QFont bold = box.font();
    bold.setBold(true);
    const int title = QFontMetrics(bold).horizontalAdvance(caption) + titleButtons;
    const int line = box.fontMetrics().averageCharWidth() * lineCharacters;
    return std::min(std::max(title, line), box.screen()->availableGeometry().width());
}

} // namespace

BoxAnswer QtPrompter::message(BoxKind kind, const QString &caption, const QString &text,
                              BoxButtons buttons) {
    QMessageBox box(iconFor(kind), caption,
                    QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                    QMessageBox::NoButton, owner());
    box.setTextFormat(Qt::PlainText); // texts name files and quote programs: never markup
    switch (buttons) {
    case BoxButtons::Ok:
        box.setDefaultButton(box.addButton(QMessageBox::Ok));
        box.exec();
        return BoxAnswer::Ok;
    case BoxButtons::YesNo:
        box.setDefaultButton(box.addButton(QMessageBox::Yes));
        box.setEscapeButton(box.addButton(QMessageBox::No));
        box.exec();
        return box.clickedButton() == box.button(QMessageBox::Yes) ? BoxAnswer::Yes : BoxAnswer::No;
    case BoxButtons::OkCancel:
        box.setDefaultButton(box.addButton(QMessageBox::Ok));
        box.setEscapeButton(box.addButton(QMessageBox::Cancel));
        box.exec();
        return box.clickedButton() == box.button(QMessageBox::Ok) ? BoxAnswer::Ok
                                                                  : BoxAnswer::Cancel;
    case BoxButtons::SaveCancel:
        box.setDefaultButton(box.addButton(QMessageBox::Save));
        box.setEscapeButton(box.addButton(QMessageBox::Cancel));
        box.exec();
        return box.clickedButton() == box.button(QMessageBox::Save) ? BoxAnswer::Save
                                                                    : BoxAnswer::Cancel;
    }
    return BoxAnswer::Cancel;
}

std::optional<QString> QtPrompter::input(const QString &caption, const QString &prompt,
                                         const QString &initial) {
    QInputDialog box(owner());
    box.setWindowTitle(caption);
    box.setLabelText(prompt);
    box.setTextValue(initial);
    box.resize(inputBoxWidth(box, caption), box.sizeHint().height());
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

std::optional<QString> QtPrompter::chooseDirectory(const QString &title,
                                                   const QString &startDirectory) {
    const QString chosen = QFileDialog::getExistingDirectory(owner(), title, startDirectory);
    return chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen);
}

std::optional<QString> QtPrompter::saveFileName(const SaveFileRequest &request) {
    QFileDialog dialog(owner(), request.title, request.directory);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.selectFile(request.proposedName);
    dialog.setSizeGripEnabled(true);
    QCheckBox *option = nullptr;
    if (!request.checkBox.isEmpty() && request.checked) {
        // Qt's own dialog, which has a layout to put the check box in.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout())) {
            option = new QCheckBox(request.checkBox, &dialog);
            option->setObjectName(QStringLiteral("saveOption"));
            option->setChecked(*request.checked);
            grid->addWidget(option, grid->rowCount(), 0, 1, grid->columnCount());
        }
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    if (option)
        *request.checked = option->isChecked();
    return dialog.selectedFiles().front();
}

void QtPrompter::setMainWindow(MainWindow *window) { window_ = window; }

bool QtPrompter::runPreferences(PreferenceFields &fields) {
    return window_ && window_->preferencesDialog().run(fields);
}

} // namespace tamso
