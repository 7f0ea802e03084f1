// The compiler output window: the text of the latest compilation.
#pragma once

#include "toolchain/compilation.h"

#include <QWidget>

namespace Ui {
class TCompilerResultsForm;
}

class TCompilerResultsForm final : public QWidget, public tamso::CompilerOutput {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TCompilerResultsForm)
public:
    explicit TCompilerResultsForm(QWidget *parent = nullptr);
    ~TCompilerResultsForm() override;

    void setOutputText(const QString &text) override;
    QString outputText() const override;
    void showOutput() override;
    void raiseOutput() override;

private:
    Ui::TCompilerResultsForm *ui;
};

extern TCompilerResultsForm *CompilerResultsForm;
