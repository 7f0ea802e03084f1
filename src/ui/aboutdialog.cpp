#include "aboutdialog.h"

#include "build_settings.h"

#include "ui_aboutdialog.h"

#include <QPushButton>

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), ui_(new Ui::AboutDialog) {
    ui_->setupUi(this);
    QFont title = ui_->titleLabel->font();
    title.setPixelSize(32);
    ui_->titleLabel->setFont(title);
    ui_->buttonBox->button(QDialogButtonBox::Close)->setDefault(true);
    const QStringList lines = {
        tr("© 2026 The Tamso developers"),
        tamso::homePageUrl(),
        QString(),
        tr("Free software under the GNU General Public"),
        tr("License,  version 2 or any later version."),
        QStringLiteral("(https://www.gnu.org/licenses/old-licenses/gpl-2.0.html)"),
        QString(),
        tr("The icons come from the GNOME icon theme"),
        QStringLiteral("(https://gitlab.gnome.org/GNOME/gnome-icon-theme)"),
        tr("GNU General Public License version 2"),
        QStringLiteral("(https://www.gnu.org/licenses/old-licenses/gpl-2.0.html)"),
    };
    ui_->informationView->setPlainText(lines.join(u'\n'));
}

AboutDialog::~AboutDialog() { delete ui_; }

void AboutDialog::showAbout(QWidget *over) {
    ui_->versionLabel->setText(tamso::versionText());
    if (over)
        move(over->geometry().center() - rect().center());
    ui_->informationView->setFocus();
    exec();
}

QString AboutDialog::versionText() const { return ui_->versionLabel->text(); }

QString AboutDialog::informationText() const { return ui_->informationView->toPlainText(); }
