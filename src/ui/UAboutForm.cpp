#include "UAboutForm.h"

#include "build_settings.h"

#include "ui_UAboutForm.h"

#include <QPushButton>

TAboutForm *AboutForm = nullptr;

TAboutForm::TAboutForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), ui(new Ui::TAboutForm) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("AboutForm"));
    QFont title = ui->titleLabel->font();
    title.setPixelSize(32);
    ui->titleLabel->setFont(title);
    ui->ButtonPanel1->button(QDialogButtonBox::Close)->setDefault(true);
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
    ui->info_memo->setPlainText(lines.join(u'\n'));
}

TAboutForm::~TAboutForm() { delete ui; }

void TAboutForm::showAbout(QWidget *over) {
    ui->versionLabel->setText(tamso::versionText());
    if (over)
        move(over->geometry().center() - rect().center());
    ui->info_memo->setFocus();
    exec();
}

QString TAboutForm::versionText() const { return ui->versionLabel->text(); }

QString TAboutForm::informationText() const { return ui->info_memo->toPlainText(); }
