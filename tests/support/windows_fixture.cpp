#include "windows_fixture.h"

#include "support/user_folders_fixture.h"
#include "ui/UAboutForm.h"
#include "ui/UCompilerResultsForm.h"
#include "ui/UPreferencesForm_Win.h"
#include "ui/main.h"

#include <QDir>
#include <QTest>
#include <QTreeWidget>

static void initResources() { Q_INIT_RESOURCE(icons); }

namespace tamso::test {

WindowsFixture::WindowsFixture(ToolPlaces places) {
    initResources();
    MainForm = new TMainForm(prompter, std::move(places));
    AboutForm = new TAboutForm(MainForm);
    PreferencesForm = new TPreferencesForm(MainForm);
    CompilerResultsForm = new TCompilerResultsForm;
}

WindowsFixture::~WindowsFixture() {
    delete CompilerResultsForm;
    delete MainForm;
    CompilerResultsForm = nullptr;
    PreferencesForm = nullptr;
    AboutForm = nullptr;
    MainForm = nullptr;
}

TMainForm *WindowsFixture::main() const { return MainForm; }

void WindowsFixture::showMain() {
    MainForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(MainForm));
}

QPoint nodePoint(const QTreeWidget *tree, QTreeWidgetItem *node) {
    const QRect rect = tree->visualItemRect(node);
    return {rect.left() + 8, rect.center().y()};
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
