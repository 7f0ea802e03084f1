// The About window: name, subtitle, version and credits.
#pragma once

#include <QDialog>

namespace Ui {
class TAboutForm;
}

class TAboutForm final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TAboutForm)
public:
    explicit TAboutForm(QWidget *parent = nullptr);
    ~TAboutForm() override;

    /// Sets the version label, centres the window on `over` and shows it modally.
    void showAbout(QWidget *over);

    QString versionText() const;
    QString informationText() const;

private:
    Ui::TAboutForm *ui;
};

extern TAboutForm *AboutForm;
