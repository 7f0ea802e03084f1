#include "windows_fixture.h"

#include "support/user_folders_fixture.h"
#include "ui/mainwindow.h"

#include <QDir>
#include <QTest>
#include <QTreeWidget>

static void initResources() { Q_INIT_RESOURCE(icons); }

namespace tamso::test {

WindowsFixture::WindowsFixture(ToolPlaces places) {
    initResources();
    main_ = std::make_unique<MainWindow>(prompter, std::move(places));
}

WindowsFixture::~WindowsFixture() = default;

AboutDialog *WindowsFixture::about() const { return &main_->aboutDialog(); }
PreferencesDialog *WindowsFixture::preferences() const { return &main_->preferencesDialog(); }
CompilerOutputWindow *WindowsFixture::output() const { return &main_->outputWindow(); }

void WindowsFixture::showMain() {
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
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
