// The buttons' and menus' pictures stay sharp on a screen scaled by 2: the @2x files are taken; a
// button whose command is off shows Qt's disabled look of its picture, and that look shows.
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
#include <algorithm>
#include <thread>

using namespace tamso;

class TestIcons : public QObject {
    Q_OBJECT
private slots:
    void twiceTheSizeComesFromItsOwnFile_data();
    void twiceTheSizeComesFromItsOwnFile();
    void aMissingPictureGivesTheNullIcon();
    void theWindowsIconsHaveTheirLargeFiles();
    void aButtonOffShowsQtsDisabledLook();
};

namespace {

// The share of `picture`'s pixels (those more opaque than clear) that `other` changes by more than
// 48 of 255 in some colour.
double changedShare(const QImage &picture, const QImage &other) {
    const QImage a = picture.convertToFormat(QImage::Format_ARGB32);
    const QImage b = other.convertToFormat(QImage::Format_ARGB32);
    int pixels = 0;
    int changed = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (qAlpha(p) < 128)
                continue;
            ++pixels;
            if (std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))}) > 48)
                ++changed;
        }
    return pixels == 0 ? 0 : double(changed) / pixels;
}

} // namespace

void TestIcons::twiceTheSizeComesFromItsOwnFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    for (const char *name : {"about", "browse", "compile", "delete", "edit", "help", "new-file",
                             "preferences", "refresh", "run", "set-root", "test", "debug",
                             "continue", "step-over", "step-into", "step-out", "stop-debug"})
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

// Off, each button draws what a button draws with Qt's disabled look of its picture, pixel for
// pixel: no picture of its own for the off state. And the look is seen: at least an eighth of the
// picture changes. A picture drawn grey already changes too little (the grey run triangle and file
// cabinet Tamso had: 5 and 6 per cent; the white new-file sheet with its yellow star: 16).
void TestIcons::aButtonOffShowsQtsDisabledLook() {
    constexpr double seen = 0.125;
    test::UserFoldersFixture folders;
    test::WindowsFixture windows(test::fakeToolPlaces(folders.home() + "/tools"));
    int checked = 0;
    for (QToolButton *button : windows.main()->findChildren<QToolButton *>()) {
        QAction *action = button->defaultAction();
        if (!action || action->icon().isNull())
            continue;
        const qreal ratio = button->devicePixelRatio();
        const QImage on = action->icon().pixmap(button->iconSize(), ratio).toImage();
        QIcon disabledLook;
        disabledLook.addPixmap(
            QIcon(QPixmap::fromImage(on)).pixmap(button->iconSize(), ratio, QIcon::Disabled),
            QIcon::Disabled);
        QToolButton expected(button->parentWidget());
        expected.setGeometry(button->geometry());
        expected.setIconSize(button->iconSize());
        expected.setIcon(disabledLook);
        expected.setEnabled(false);
        action->setEnabled(false);
        QCOMPARE(button->grab().toImage(), expected.grab().toImage());
        const QImage off =
            disabledLook.pixmap(button->iconSize(), ratio, QIcon::Disabled).toImage();
        const double share = changedShare(on, off);
        QVERIFY2(share >= seen, qPrintable(QStringLiteral("%1: off changes %2 of the picture")
                                               .arg(button->objectName())
                                               .arg(share, 0, 'f', 2)));
        ++checked;
    }
    QCOMPARE(checked, 10);
}

int main(int argc, char *argv[]) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    TestIcons test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_icons.moc"
