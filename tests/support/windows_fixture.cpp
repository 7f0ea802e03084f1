#include "windows_fixture.h"

#include "support/user_folders_fixture.h"
#include "ui/aboutdialog.h"
#include "ui/compileroutputwindow.h"
#include "ui/mainwindow.h"
#include "ui/preferencesdialog.h"

#include <QDir>
#include <QTest>

static void initResources() { Q_INIT_RESOURCE(icons); }

namespace tamso::test {

WindowsFixture::WindowsFixture(ToolPlaces places) {
    initResources();
    MainForm = new MainWindow(prompter, std::move(places));
    AboutForm = new AboutDialog(MainForm);
    PreferencesForm = new PreferencesDialog(MainForm);
    CompilerResultsForm = new CompilerOutputWindow;
}

WindowsFixture::~WindowsFixture() {
    delete CompilerResultsForm;
    delete MainForm;
    CompilerResultsForm = nullptr;
    PreferencesForm = nullptr;
    AboutForm = nullptr;
    MainForm = nullptr;
}

MainWindow *WindowsFixture::main() const { return MainForm; }

void WindowsFixture::showMain() {
    MainForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(MainForm));
}

ToolPlaces fakeToolPlaces(const QString &root) {
    writeFile(root + QStringLiteral("/jvm/fake-jdk/bin/javac"), "#!/bin/sh\n");
    QDir().mkpath(root + QStringLiteral("/bin"));
    return {root + QStringLiteral("/jvm"),
            root + QStringLiteral("/bin"),
            {QStringLiteral("geany")},
            {}};
}

} // namespace tamso::test
