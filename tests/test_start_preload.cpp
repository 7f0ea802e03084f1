// The read-ahead at start-up: the main window shows the same pictures with it as without, a failed
// read is never kept, and what was read ahead is let go once the window has been painted.
#include "support/user_folders_fixture.h"
#include "support/windows_fixture.h"
#include "ui/bundled_icon.h"
#include "ui/mainwindow.h"
#include "ui/picture_shelf.h"
#include "ui/start_preload.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMap>
#include <QTest>

using namespace tamso;

namespace {

// Each picture the main window's actions and buttons show, by object name.
QMap<QString, QImage> windowPictures(const QWidget *window) {
    QMap<QString, QImage> pictures;
    const auto add = [&pictures](const QObject *owner, const QIcon &icon) {
        if (!icon.isNull())
            pictures.insert(owner->objectName(),
                            icon.pixmap(icon.availableSizes().value(0)).toImage());
    };
    for (const QAction *action : window->findChildren<QAction *>())
        add(action, action->icon());
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
        add(button, button->icon());
    return pictures;
}

} // namespace

// The shelf is the process's own: the cases that close it come last.
class TestStartPreload : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void shelfKeepsOnlyWhatItCanHandOut_data();
    void shelfKeepsOnlyWhatItCanHandOut();
    void windowShowsThePicturesReadAhead_data();
    void windowShowsThePicturesReadAhead();
    void picturesLetGoAfterTheFirstPaint();

private:
    test::UserFoldersFixture folders_;
    QMap<QString, QImage> unread_; // the window's pictures without a read-ahead
};

void TestStartPreload::initTestCase() {
    const test::WindowsFixture windows(test::fakeToolPlaces(folders_.home() + "/tools"));
    unread_ = windowPictures(windows.main());
    QVERIFY(!unread_.isEmpty());
}

void TestStartPreload::shelfKeepsOnlyWhatItCanHandOut_data() {
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("closedBefore");
    QTest::addColumn<bool>("closedAfter");
    QTest::addColumn<bool>("kept");
    QTest::newRow("a picture read") << true << false << false << true;
    QTest::newRow("a failed read") << false << false << false << false;
    QTest::newRow("put on a closed shelf") << true << true << false << false;
    QTest::newRow("let go when closed") << true << false << true << false;
}

void TestStartPreload::shelfKeepsOnlyWhatItCanHandOut() {
    QFETCH(bool, readable);
    QFETCH(bool, closedBefore);
    QFETCH(bool, closedAfter);
    QFETCH(bool, kept);
    const QString path = QStringLiteral(":/icons/run.png");
    const QImage picture = readable ? QImage(path) : QImage();
    PictureShelf shelf;
    if (closedBefore)
        shelf.close();
    shelf.put(path, picture);
    if (closedAfter)
        shelf.close();
    QCOMPARE(shelf.size(), kept ? 1 : 0);
    const QImage taken = shelf.take(path);
    QCOMPARE(taken.isNull(), !kept);
    if (kept)
        QCOMPARE(taken, picture);
    // Handed out once: the taker owns it from then on.
    QCOMPARE(shelf.size(), 0);
    QVERIFY(shelf.take(path).isNull());
}

void TestStartPreload::windowShowsThePicturesReadAhead_data() {
    QTest::addColumn<bool>("finishedFirst");
    QTest::newRow("read ahead before the window") << true;
    QTest::newRow("read ahead while the window is built") << false;
}

void TestStartPreload::windowShowsThePicturesReadAhead() {
    QFETCH(bool, finishedFirst);
    auto preload = std::make_unique<StartPreload>(MainWindow::pictureNames());
    if (finishedFirst)
        preload.reset(); // waits for its threads
    const test::WindowsFixture windows(test::fakeToolPlaces(folders_.home() + "/tools"));
    preload.reset();
    const QMap<QString, QImage> shown = windowPictures(windows.main());
    QCOMPARE(shown.keys(), unread_.keys());
    for (auto picture = shown.cbegin(); picture != shown.cend(); ++picture)
        QVERIFY2(picture.value() == unread_.value(picture.key()), qPrintable(picture.key()));
    // The window takes every picture it was read for, so none is left behind.
    if (finishedFirst)
        QCOMPARE(startPictures().size(), 0);
}

void TestStartPreload::picturesLetGoAfterTheFirstPaint() {
    // One picture more than the window asks for, and one that does not exist.
    QList<QStringView> names = MainWindow::pictureNames();
    names << u"tamso-16" << u"no-such-picture";
    { const StartPreload preload(names); }
    test::WindowsFixture windows(test::fakeToolPlaces(folders_.home() + "/tools"));
    QCOMPARE(startPictures().size(), 1); // the one the window did not ask for
    releaseStartPicturesAfterFirstPaint(windows.main());
    windows.showMain();
    QTRY_COMPARE(startPictures().size(), 0);
    readBundledPictures({u"about"}, false);
    QCOMPARE(startPictures().size(), 0);
}

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    TestStartPreload test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_start_preload.moc"
