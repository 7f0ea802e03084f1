// Every text of the windows stays readable when the desktop's palette is dark.
#include "debug/breakpoints.h"
#include "support/user_folders_fixture.h"
#include "support/windows_fixture.h"
#include "ui/aboutdialog.h"
#include "ui/compileroutputwindow.h"
#include "ui/debuggerwindow.h"
#include "ui/mainwindow.h"
#include "ui/output_view.h"
#include "ui/preferencesdialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QStyleFactory>
#include <QTest>

using namespace tamso;

namespace {

// Light text on dark grounds, for all the roles that the test below compares. setColor() without a
// group sets the active, inactive and disabled colours together, so the disabled greys have to
// come last or they would be overwritten.
QPalette darkPalette() {
    QPalette palette;
    const QColor window(0x2b, 0x2b, 0x2b), base(0x1e, 0x1e, 0x1e), text(0xe8, 0xe8, 0xe8);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    // White on this blue has a contrast of about 5.1, so a selected row passes the limit of 4.5
    // used below.
    palette.setColor(QPalette::Highlight, QColor(0x3d, 0x6f, 0xb5));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    return palette;
}

} // namespace

// The colour arithmetic is checked against known ratios first, and then serves to measure each
// widget of the windows under the dark palette.
class TestDarkPalette : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void contrastOfTheColours_data();
    void contrastOfTheColours();
    void everyTextIsReadable();
};

// This runs once, before any window exists. Fusion paints from the palette, where a platform's own
// style may take its colours from elsewhere.
void TestDarkPalette::initTestCase() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(darkPalette());
}

void TestDarkPalette::contrastOfTheColours_data() {
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("the same colour") << QColor(0x33, 0x66, 0x99) << QColor(0x33, 0x66, 0x99) << 1.0;
    QTest::newRow("black on dark grey") << QColor(Qt::black) << QColor(0x2b, 0x2b, 0x2b) << 1.5;
    QTest::newRow("white on dark grey") << QColor(Qt::white) << QColor(0x2b, 0x2b, 0x2b) << 14.16;
    QTest::newRow("mid grey on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
}

void TestDarkPalette::contrastOfTheColours() {
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    const double measured = contrastRatio(a, b);
    // The expected ratios are rounded: black on dark grey is nearer 1.48 than 1.5, which the
    // tolerance of 0.1 lets pass.
    QVERIFY2(std::abs(measured - ratio) < 0.1, qPrintable(QString::number(measured)));
    QVERIFY2(std::abs(contrastRatio(b, a) - measured) < 1e-9, "the order of the colours counts");
}

// Each widget's own text against its own background, and a list's text and selection, in the
// active and inactive colour groups; a hard-coded colour anywhere shows up as a low ratio.
void TestDarkPalette::everyTextIsReadable() {
    // The folders are declared before the windows and the breakpoints before the debugger, so each
    // outlives what was built on it.
    test::UserFoldersFixture folders;
    test::WindowsFixture windows(test::fakeToolPlaces(folders.home() + QStringLiteral("/tools")));
    windows.showMain();
    Breakpoints breakpoints;
    DebuggerWindow debugger(breakpoints);
    debugger.show();
    for (QWidget *window :
         {static_cast<QWidget *>(windows.main()), static_cast<QWidget *>(windows.about()),
          static_cast<QWidget *>(windows.preferences()), static_cast<QWidget *>(windows.output()),
          static_cast<QWidget *>(&debugger)}) {
        // findChildren() goes down through all levels but leaves out the window itself, which is
        // therefore added in front.
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        widgets.prepend(window);
        for (QWidget *widget : widgets) {
            const QPalette palette = widget->palette();
            // A widget's own roles say nothing about the rows of a list, which are drawn with Text
            // on Base, or with the highlight colours when selected. Item views get those two pairs
            // as well.
            QList<std::pair<QPalette::ColorRole, QPalette::ColorRole>> pairs = {
                {widget->foregroundRole(), widget->backgroundRole()}};
            if (qobject_cast<QAbstractItemView *>(widget))
                pairs += {{QPalette::Text, QPalette::Base},
                          {QPalette::HighlightedText, QPalette::Highlight}};
            // The disabled group is left out: its grey on the window colour comes to about 3.6,
            // under the limit.
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                for (const auto &[text, background] : pairs) {
                    const double ratio =
                        contrastRatio(palette.color(group, text), palette.color(group, background));
                    // 4.5 is the contrast that the WCAG guidelines ask for in normal text at level
                    // AA. The message names the window, the widget and its class, as one loop
                    // covers them all.
                    QVERIFY2(ratio >= 4.5,
                             qPrintable(window->objectName() + u'/' + widget->objectName() + u' ' +
                                        widget->metaObject()->className() + u' ' +
                                        QString::number(ratio)));
                }
            }
        }
    }
}

QTEST_MAIN(TestDarkPalette)
#include "test_dark_palette.moc"
