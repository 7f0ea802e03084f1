// The New class dialog: the class's name, checked as it is typed, and its kind.
#pragma once

#include "sources/class_template.h"

#include <QDialog>
#include <memory>
#include <optional>

namespace Ui {
class NewClassDialog;
}

class NewClassDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NewClassDialog)
public:
    explicit NewClassDialog(QWidget *parent = nullptr);
    ~NewClassDialog() override;

    /// Shows the dialog for a class in `folder`, offering records when `records`, with
    /// `proposed` filled in; the class chosen with OK, or nullopt.
    std::optional<tamso::NewClass> run(const QString &folder, bool records,
                                       const tamso::NewClass &proposed);

    Ui::NewClassDialog *controls() const { return ui_.get(); }

    /// A name that cannot be used keeps the dialog open, saying why.
    void accept() override;

private:
    void showNameProblem();
    tamso::ClassKind chosenKind() const;

    std::unique_ptr<Ui::NewClassDialog> ui_;
    QString folder_;
};
