// Tamso's start-up: title, icon, image policy, the four windows, the event loop.
#include "ui/main.h"
#include "toolchain/tool_locations.h"
#include "ui/UAboutForm.h"
#include "ui/UCompilerResultsForm.h"
#include "ui/UPreferencesForm_Win.h"
#include "ui/accessible_names.h"
#include "ui/qt_prompter.h"
#include "ui/translations.h"

#include <QApplication>
#include <QIcon>

namespace {

QIcon applicationIcon() {
    QIcon icon;
    for (int size : {16, 32, 64, 128})
        icon.addFile(QStringLiteral(":/icons/tamso-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    const tamso::Translations translations;
    Q_INIT_RESOURCE(icons);
    QApplication::setApplicationName(QStringLiteral("Tamso"));
    QApplication::setDesktopFileName(QStringLiteral("tamso"));
    QApplication::setWindowIcon(applicationIcon());
    // Buttons and menu items show their images on every desktop.
    QApplication::setAttribute(Qt::AA_DontShowIconsInMenus, false);

    tamso::QtPrompter prompter;
    MainForm = new TMainForm(prompter, tamso::ToolPlaces::standard());
    AboutForm = new TAboutForm(MainForm);
    PreferencesForm = new TPreferencesForm(MainForm);
    // No owner: the output window must be able to go behind the main window again.
    CompilerResultsForm = new TCompilerResultsForm;
    for (QWidget *window : std::initializer_list<QWidget *>{MainForm, AboutForm, PreferencesForm,
                                                            CompilerResultsForm})
        tamso::nameControls(window);

    MainForm->show();
    const int status = application.exec();
    delete CompilerResultsForm;
    delete MainForm;
    return status;
}
