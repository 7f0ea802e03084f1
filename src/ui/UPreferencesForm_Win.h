// The preferences dialog: the JDK directory and the text editor.
#pragma once

#include "workspace/prompter.h"

#include <QDialog>

namespace Ui {
class TPreferencesForm;
}

class TPreferencesForm final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TPreferencesForm)
public:
    explicit TPreferencesForm(QWidget *parent = nullptr);
    ~TPreferencesForm() override;

    /// Loads the fields, runs the dialog modally and reads the fields back; true on OK.
    bool run(tamso::PreferenceFields &fields);

private:
    void FormCreate();

    Ui::TPreferencesForm *ui;
};

extern TPreferencesForm *PreferencesForm;
