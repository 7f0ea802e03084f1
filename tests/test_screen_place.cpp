// Windows open at their own places, but never partly off a screen too small for them.
#include "ui/screen_place.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

class TestScreenPlace : public QObject {
    Q_OBJECT
private slots:
    void placeOnScreen_data();
    void placeOnScreen();
};

void TestScreenPlace::placeOnScreen_data() {
    QTest::addColumn<QPoint>("wanted");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("expected"); // from the area's top-left; -1: the area's far edge

    QTest::newRow("room enough: its own place")
        << QPoint(40, 30) << QSize(200, 100) << QPoint(40, 30);
    QTest::newRow("past the right edge") << QPoint(10000, 30) << QSize(200, 100) << QPoint(-1, 30);
    QTest::newRow("past the bottom edge") << QPoint(40, 10000) << QSize(200, 100) << QPoint(40, -1);
    QTest::newRow("before the top-left") << QPoint(-500, -500) << QSize(200, 100) << QPoint(0, 0);
    QTest::newRow("larger than the screen: top-left")
        << QPoint(300, 300) << QSize(20000, 20000) << QPoint(0, 0);
}

void TestScreenPlace::placeOnScreen() {
    QFETCH(QPoint, wanted);
    QFETCH(QSize, size);
    QFETCH(QPoint, expected);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.resize(size);
    tamso::placeOnScreen(&window, area.topLeft() + wanted);
    const int x = expected.x() < 0 ? area.right() + 1 - size.width() : area.left() + expected.x();
    const int y = expected.y() < 0 ? area.bottom() + 1 - size.height() : area.top() + expected.y();
    QCOMPARE(window.pos(), QPoint(x, y));
}

QTEST_MAIN(TestScreenPlace)
#include "test_screen_place.moc"
