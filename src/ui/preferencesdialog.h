// The preferences dialog: the JDK directory and the text editor.
#pragma once

#include "workspace/prompter.h"

#include <QDialog>

namespace Ui {
class PreferencesDialog;
}

class PreferencesDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PreferencesDialog)
public:
    explicit PreferencesDialog(QWidget *parent = nullptr);
    ~PreferencesDialog() override;

    /// Loads the fields, runs the dialog modally and reads the fields back; true on OK.
    bool run(tamso::PreferenceFields &fields);

private:
    Ui::PreferencesDialog *ui_;
};
