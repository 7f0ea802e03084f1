// The buttons' and menus' pictures stay sharp on a screen scaled by 2: the @2x files are taken.
// The whole program runs at QT_SCALE_FACTOR=2, as on such a screen.
#include "support/user_folders_fixture.h"
#include "support/windows_fixture.h"
#include "ui/bundled_icon.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTest>
#include <QToolButton>
#include <thread>

using namespace tamso;

class TestIcons : public QObject {
    Q_OBJECT
private slots:
    void twiceTheSizeComesFromItsOwnFile_data();
    void twiceTheSizeComesFromItsOwnFile();
    void aMissingPictureGivesTheNullIcon();
    void theWindowsIconsHaveTheirLargeFiles();
};

void TestIcons::twiceTheSizeComesFromItsOwnFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    for (const char *name : {"about", "browse", "compile", "delete", "edit", "help", "new-file",
                             "preferences", "refresh", "run", "set-root"})
        QTest::newRow(name) << QString::fromLatin1(name) << 16;
    for (const char *name : {"project-root-24", "compile-project-24", "browse-root-24"})
        QTest::newRow(name) << QString::fromLatin1(name) << 24;
}

void TestIcons::twiceTheSizeComesFromItsOwnFile() {
    QFETCH(QString, name);
    QFETCH(int, size);
    // Compared premultiplied, as a pixmap keeps them: the same pictures, not an enlarged one.
    const auto premultiplied = [](const QImage &image) {
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const QImage large(":/icons/" + name + "@2x.png");
    QCOMPARE(large.size(), QSize(2 * size, 2 * size));
    const QImage normal(":/icons/" + name + ".png");
    for (const bool readAhead : {false, true}) {
        if (readAhead) // as the start does, on a thread of its own
            std::thread([&, scaled = bundledPicturesScaled()] {
                readBundledPictures({name}, scaled);
            }).join();
        const QIcon icon = bundledIcon(name);
        QCOMPARE(premultiplied(icon.pixmap(QSize(size, size), 2.0).toImage()),
                 premultiplied(large));
        QCOMPARE(premultiplied(icon.pixmap(QSize(size, size), 1.0).toImage()),
                 premultiplied(normal));
    }
}

void TestIcons::aMissingPictureGivesTheNullIcon() {
    QVERIFY(bundledIcon(u"no-such-picture").isNull());
}

// Every picture the main window's actions and buttons show has a file for a doubled screen.
void TestIcons::theWindowsIconsHaveTheirLargeFiles() {
    test::UserFoldersFixture folders;
    test::WindowsFixture windows(test::fakeToolPlaces(folders.home() + "/tools"));
    int checked = 0;
    const auto sharp = [&](const QIcon &icon, const QString &owner) {
        if (icon.isNull())
            return;
        const QSize logical = icon.availableSizes().value(0);
        QVERIFY2(!logical.isEmpty(), qPrintable(owner));
        QVERIFY2(icon.availableSizes().contains(logical * 2), qPrintable(owner + ": no @2x file"));
        QVERIFY2(icon.pixmap(logical, 2.0).size() == logical * 2, qPrintable(owner));
        ++checked;
    };
    for (QAction *action : windows.main()->findChildren<QAction *>())
        sharp(action->icon(), action->objectName());
    for (QAbstractButton *button : windows.main()->findChildren<QAbstractButton *>())
        sharp(button->icon(), button->objectName());
    QVERIFY(checked > 0);
}

int main(int argc, char *argv[]) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    TestIcons test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_icons.moc"
