// The About window: name, subtitle, version and credits.
#pragma once

#include <QDialog>

namespace Ui {
class AboutDialog;
}

class AboutDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutDialog)
public:
    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

    /// Sets the version label, centres the window on `over` and shows it modally.
    void showAbout(QWidget *over);

    QString versionText() const;
    QString informationText() const;

private:
    Ui::AboutDialog *ui_;
};
