// The compiler output's grid of cells and its view: wrapping, places, links, colours, keys.
#include "support/user_folders_fixture.h"
#include "ui/compileroutputwindow.h"
#include "ui/output_view.h"
#include "ui/text_grid.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QImage>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

using namespace tamso;

namespace {

// Tests compiler output from the bare grid up to the window. The grid splits text into lines and
// wraps them into rows of cells, the view draws it and turns diagnostics into links, and the
// window feeds the view while a run prints and when it ends. Grid tests compare offsets and places
// directly, view tests use mouse, keys and the accessibility interface, and window tests compare
// the resulting text. Many of them share one sample text and build its links with the helper here,
// which ties a diagnostic to a line of text counted from zero.
Diagnostic diagnostic(DiagnosticKind kind, int textLine, int linkLength) {
    Diagnostic d;
    d.kind = kind;
    d.file = QStringLiteral("/p/A.java");
    d.line = textLine + 1;
    d.textLine = textLine;
    d.linkLength = linkLength;
    return d;
}

const QString sample = QStringLiteral("./A.java:3: error: cannot find symbol\r\n"
                                      "        undefinedVar++;\r\n"
                                      "        ^\r\n"
                                      "./A.java:7: warning: [strictfp] as of release 17\r\n"
                                      "2 problems\r\n");

} // namespace

// Qt Test calls the slot ending in _data first to fill the rows, then runs its namesake once for
// each row.
class TestOutputView : public QObject {
    Q_OBJECT
private slots:
    void lines_data();
    void lines();
    void wrapping_data();
    void wrapping();
    void placesAndOffsetsAgree_data();
    void placesAndOffsetsAgree();
    void appendingEqualsSettingAtOnce();
    void cellWidths_data();
    void cellWidths();
    void fixedWidthFont();
    void coloursReadable_data();
    void coloursReadable();
    void kindsAreDrawnInTheirColours();
    void clickOnALink();
    void indentedLinkStartsAtItsText();
    void tabWalksTheLinksAndEnterOpens();
    void selectAllAndCopy();
    void newTextDropsTheOldLinks();
    void followsTheEndWhileOutputGrows();
    void followingAndTakingOverEqualSettingAtOnce();
    void windowAddsOnlyWhatIsNew_data();
    void windowAddsOnlyWhatIsNew();
    void windowShowsTheEndAsItIs();
    void screenReaderReadsTheText();
    void screenReaderSelects();
    void linksAreActions();
    void resultIsAnnounced();
};

// A break ends a line and does not begin another, so "\r\n" is one empty line, while an empty text
// has no line at all.
void TestOutputView::lines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("CR LF lines") << "a\r\nbc\r\n" << QStringList{"a", "bc"};
    QTest::newRow("last line without a break") << "a\r\nNo errors" << QStringList{"a", "No errors"};
    QTest::newRow("LF alone") << "a\n\nb" << QStringList{"a", "", "b"};
    QTest::newRow("one empty line") << "\r\n" << QStringList{""};
    QTest::newRow("nothing") << "" << QStringList{};
}

// Lines come back without their breaks, but the text as a whole must keep them exactly, since
// offsets count them.
void TestOutputView::lines() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    TextGrid grid;
    grid.setText(text);
    QStringList actual;
    for (qsizetype i = 0; i < grid.lineCount(); ++i)
        actual.append(grid.line(i).toString());
    QCOMPARE(actual, lines);
    QCOMPARE(grid.text(), text);
}

// Places are written as row.cell, one for each character in order; line breaks have none. Rows
// count through the whole text, not anew for each line.
void TestOutputView::wrapping_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("places");
    QTest::newRow("short line") << "abc" << 10 << "0.0 0.1 0.2";
    QTest::newRow("exactly full: no extra row") << "abcd" << 4 << "0.0 0.1 0.2 0.3";
    // Two cells to a row make "ab", "cd" and "e" rows 0 to 2, so "f" on the next line stands on
    // row 3.
    QTest::newRow("wraps at the column count") << "abcde\r\nf" << 2 << "0.0 0.1 1.0 1.1 2.0 3.0";
    // Stops lie every eight cells from the start of the row: after "ab" the tab stands in cell 2
    // and the next character in cell 8.
    QTest::newRow("tab to the next stop") << "\tx\r\nab\tc" << 20 << "0.0 0.8 1.0 1.1 1.2 1.8";
    // The tab in cell 5 would reach to cell 8, but the row ends after six cells, so "x" opens the
    // next row at cell 0 with no rest of the tab carried over.
    QTest::newRow("tab at the end of a row stops there")
        << "abcde\tx" << 6 << "0.0 0.1 0.2 0.3 0.4 0.5 1.0";
    QTest::newRow("wide characters take two cells") << "a\u6f22\u5b57b" << 10 << "0.0 0.1 0.3 0.5";
    // Only cell 3 is left and the character needs two, so that cell stays blank and the character
    // moves to 1.0.
    QTest::newRow("a wide character that does not fit goes on")
        << "abc\u6f22" << 4 << "0.0 0.1 0.2 1.0";
    // The pair gives one place, 0.1, though it is two QChars, and takes two cells, which puts "b"
    // at 0.3.
    QTest::newRow("a pair of surrogates is one character") << QString::fromUtf8("a\xf0\x9f\x98\x80"
                                                                                "b")
                                                           << 10 << "0.0 0.1 0.3";
    // The mark is listed at 0.1, the cell after its letter, and does not advance, so "x" has the
    // same place.
    QTest::newRow("a combining mark takes no cell") << "e\u0301x" << 10 << "0.0 0.1 0.1";
    // The empty line has no character to list but still uses up row 1, hence the jump from 0.0 to
    // 2.0.
    QTest::newRow("empty lines take a row") << "a\r\n\r\nb" << 10 << "0.0 2.0";
    // Long lines are read eight characters at a time: what is not one cell may come late in one.
    QTest::newRow("a tab past the first eight characters")
        << "abcdefghij\tx" << 20 << "0.0 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 0.10 0.16";
    // Nine letters fill cells 0 to 8; the wide character would need cells 9 and 10 of a row that
    // ends at 9, so it wraps and "b" follows at 1.2.
    QTest::newRow("a wide character past the first eight")
        << "abcdefghi\u6f22b" << 10 << "0.0 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 1.0 1.2";
    // The tab takes cells 0 to 7 of row 1, "cdef" fills cells 8 to 11, and the other five letters
    // go to row 2. A short line before must not shift the tab stops of the next.
    QTest::newRow("a tab on the line after a short one")
        << "ab\r\n\tcdefghijk\r\nxy" << 12
        << "0.0 0.1 1.0 1.8 1.9 1.10 1.11 2.0 2.1 2.2 2.3 2.4 3.0 3.1";
}

// Goes by rows, not lines: the grid names the line a row belongs to, and the distance from that
// line's first row picks the piece of the wrapped line. An empty line adds nothing to the result.
void TestOutputView::wrapping() {
    QFETCH(QString, text);
    QFETCH(int, columns);
    QFETCH(QString, places);
    TextGrid grid;
    grid.setColumns(columns);
    grid.setText(text);
    QStringList actual;
    for (qint64 row = 0; row < grid.rowCount(); ++row) {
        const qsizetype line = grid.lineOfRow(row);
        for (const TextGrid::Place &p : grid.rowPlaces(line, row - grid.firstRow(line)))
            actual.append(QStringLiteral("%1.%2").arg(row).arg(p.cell));
    }
    QCOMPARE(actual.join(u' '), places);
}

void TestOutputView::placesAndOffsetsAgree_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("ASCII") << sample;
    QTest::newRow("tabs, wide and combining")
        << "\tint \u5909\u6570 = 1;\r\n\t    ^\r\ne\u0301\u0301t\u00e9\r\n" +
               QString::fromUtf8("\xf0\x9f\x98\x80\xf0\x9f\x98\x80") + "xyz";
}

// Every character's place leads back to it, at every width; so do the ends of lines.
void TestOutputView::placesAndOffsetsAgree() {
    QFETCH(QString, text);
    // Width 1 is narrower than a wide character, and 2 and 3 force wraps in the middle of tabs; at
    // 80 no line of either text wraps.
    for (int columns : {1, 2, 3, 7, 80}) {
        TextGrid grid;
        grid.setColumns(columns);
        grid.setText(text);
        for (qsizetype line = 0; line < grid.lineCount(); ++line) {
            const qsizetype start = grid.lineStart(line);
            const qsizetype end = start + grid.line(line).size();
            // The end is included because a caret or a selection can stand after the last
            // character of a line.
            for (qsizetype offset = start; offset <= end; ++offset) {
                // The second half of a pair has no place of its own. The bound is tested first, as
                // the end of the last line may be the end of the text, where there is no character
                // to read.
                if (offset < end && text[offset].isLowSurrogate())
                    continue;
                const auto [row, cell] = grid.placeOf(offset);
                QVERIFY(row >= grid.firstRow(line) && row < grid.rowCount());
                const bool markFollows = offset < end && cellWidth(text[offset].unicode()) == 0;
                if (!markFollows) // a mark shares its cell with the character before it
                    QCOMPARE(grid.offsetAt(row, cell), offset);
            }
        }
    }
}

// Cuts the text at each offset, so that one cut falls between a CR and its LF, and others beside
// the tab or inside a link. The appended part must continue the open last line, and a lone CR must
// join the LF that comes later.
void TestOutputView::appendingEqualsSettingAtOnce() {
    const QString text = sample + "\t\u6f22\u5b57 at the end";
    TextGrid whole;
    whole.setColumns(7);
    whole.setText(text);
    for (qsizetype cut = 0; cut <= text.size(); ++cut) {
        TextGrid grown;
        grown.setColumns(7);
        grown.setText(text.left(cut));
        grown.appendText(QStringView(text).sliced(cut));
        QCOMPARE(grown.text(), text);
        QCOMPARE(grown.lineCount(), whole.lineCount());
        QCOMPARE(grown.rowCount(), whole.rowCount());
        // Equal totals could hide a line that begins on the wrong row, so each line's first row is
        // compared too.
        for (qsizetype line = 0; line < whole.lineCount(); ++line)
            QCOMPARE(grown.firstRow(line), whole.firstRow(line));
    }
}

// Widths are asked by code point, not by QChar: the emoji lies above 0xffff and would not fit in
// one.
void TestOutputView::cellWidths_data() {
    QTest::addColumn<uint>("character");
    QTest::addColumn<int>("width");
    QTest::newRow("ASCII") << uint('a') << 1;
    QTest::newRow("Latin") << 0xe9u << 1;
    QTest::newRow("Greek") << 0x3bbu << 1;
    QTest::newRow("combining acute") << 0x301u << 0;
    QTest::newRow("Katakana") << 0x30a8u << 2;
    QTest::newRow("CJK") << 0x8b66u << 2;
    QTest::newRow("Hangul") << 0xac00u << 2;
    QTest::newRow("full-width colon") << 0xff1au << 2;
    QTest::newRow("emoji") << 0x1f600u << 2;
}

void TestOutputView::cellWidths() {
    QFETCH(uint, character);
    QFETCH(int, width);
    QCOMPARE(cellWidth(char32_t(character)), width);
}

// QFontInfo describes the font really found, while the QFont would only repeat what was asked for.
void TestOutputView::fixedWidthFont() {
    OutputView view;
    QVERIFY(QFontInfo(view.font()).fixedPitch());
}

// The links given are not all readable as they stand. Pure blue on black has a contrast of about
// 2.4, so it must be lightened; on the grey even white reaches only about 3.9, so there the
// colours must be darkened.
void TestOutputView::coloursReadable_data() {
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("link");
    QTest::newRow("light") << QColor(Qt::white) << QColor(Qt::black) << QColor(0, 0, 255);
    QTest::newRow("dark") << QColor(0x23, 0x26, 0x2e) << QColor(0xee, 0xee, 0xee)
                          << QColor(0x29, 0x80, 0xb9);
    QTest::newRow("black") << QColor(Qt::black) << QColor(Qt::white) << QColor(0, 0, 255);
    QTest::newRow("grey") << QColor(0x80, 0x80, 0x80) << QColor(Qt::black) << QColor(0, 0, 200);
}

void TestOutputView::coloursReadable() {
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    QFETCH(QColor, link);
    QPalette palette;
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Link, link);
    const OutputColours colours = outputColours(palette);
    // 4.5 to 1 is the minimum WCAG sets for text of normal size at level AA.
    for (const QColor &c : {colours.error, colours.warning, colours.link})
        QVERIFY2(contrastRatio(c, base) >= 4.5, qPrintable(c.name() + " on " + base.name()));
    // Hue is a circle of 360 degrees with red at its seam, so 350 and 10 are both red, and the
    // range needs both ends.
    QVERIFY(colours.error.hslHue() < 15 || colours.error.hslHue() > 345); // red stays red
    // Between orange and amber, clear of the range allowed for errors, so that the kinds stay
    // apart after their lightness is adjusted.
    QVERIFY(colours.warning.hslHue() > 20 && colours.warning.hslHue() < 50);
    QVERIFY(colours.error != colours.warning);
    OutputView view;
    view.setPalette(palette);
    // The palette is set after construction, so colours worked out once in the constructor would
    // fail here.
    QCOMPARE(view.colours().error, colours.error); // follows a palette set later
}

// Pixels in the error's colour on its row, in the warning's on its row, neither on plain rows.
void TestOutputView::kindsAreDrawnInTheirColours() {
    OutputView view;
    view.resize(600, 200);
    view.setText(sample);
    view.setDiagnostics(
        {diagnostic(DiagnosticKind::Error, 0, 10), diagnostic(DiagnosticKind::Warning, 3, 10)});
    const QImage image = view.viewport()->grab().toImage();
    // The first link lies on a single row, so its height is the row height, and row r covers the
    // pixels from r * rowHeight up to the next row.
    const int rowHeight = view.linkRect(0).height();
    // The hues of the clearly coloured pixels of a row (anti-aliased text blends at its edges).
    const auto huesOf = [&](int row) {
        QSet<int> hues;
        // Collects hues in steps of ten degrees, so that 23 and 27 both count as 2 and slight
        // shifts from drawing do not add a second hue. Dark and greyish pixels are passed over,
        // since their hue says little about the colour meant.
        for (int y = row * rowHeight; y < (row + 1) * rowHeight; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (const QColor c = image.pixelColor(x, y);
                    c.hsvSaturation() > 120 && c.value() > 80)
                    hues.insert(c.hsvHue() / 10);
        return hues;
    };
    const OutputColours &c = view.colours();
    // Equality, not mere presence: a second strong colour on the row would add a member to the set
    // and fail.
    QCOMPARE(huesOf(0), QSet<int>{c.error.hsvHue() / 10});
    QCOMPARE(huesOf(3), QSet<int>{c.warning.hsvHue() / 10});
    QVERIFY(huesOf(1).isEmpty() && huesOf(2).isEmpty() && huesOf(4).isEmpty());
}

void TestOutputView::clickOnALink() {
    OutputView view;
    view.resize(600, 200);
    view.setText(sample);
    view.setDiagnostics(
        {diagnostic(DiagnosticKind::Error, 0, 10), diagnostic(DiagnosticKind::Warning, 3, 10)});
    view.show();
    // The clicks rely on the laid-out geometry, so the window must be on the screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy activated(&view, &OutputView::linkActivated);
    const QRect link = view.linkRect(1);
    QVERIFY(!link.isEmpty());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, link.center());
    QCOMPARE(activated.size(), 1);
    QCOMPARE(activated[0][0].toInt(), 1);
    QCOMPARE(view.currentLink(), 1);
    // Past the link on its line, a right click, and a drag that selects open nothing.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, link.topRight() + QPoint(40, 4));
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, view.linkRect(0).center());
    // The drag begins and ends inside the same link. A check of the release point alone would take
    // it for a click, so the view must also notice that text was selected on the way.
    QTest::mousePress(view.viewport(), Qt::LeftButton, {},
                      view.linkRect(0).topLeft() + QPoint(1, 4));
    QTest::mouseMove(view.viewport(), view.linkRect(0).topRight() + QPoint(-2, 4));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {},
                        view.linkRect(0).topRight() + QPoint(-2, 4));
    // Still the one signal of the first click, after three gestures that must not open a link.
    QCOMPARE(activated.size(), 1);
    QVERIFY(view.selectedText().startsWith("./A.java"));
}

// A stack frame's link begins after its indent: a click on the blanks before it opens nothing.
void TestOutputView::indentedLinkStartsAtItsText() {
    OutputView view;
    view.resize(600, 200);
    view.setText(QStringLiteral("    => AssertionFailedError\r\n"
                                "       CalculatorTest.twice(CalculatorTest.java:8)\r\n"));
    // The 43 characters run from "CalculatorTest.twice" to the closing bracket and do not include
    // the seven blanks before them, which linkStart skips.
    Diagnostic frame = diagnostic(DiagnosticKind::Other, 1, 43);
    frame.linkStart = 7;
    view.setDiagnostics({frame});
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy activated(&view, &OutputView::linkActivated);
    const QRect link = view.linkRect(0);
    // The width divided by 43 is one cell, so the link must start beyond six cells; with cells of
    // 8 pixels the left edge is near 56 and the bound 48. One cell of slack allows for rounding.
    QVERIFY2(link.left() > 6 * link.width() / 43, qPrintable(QString::number(link.left())));
    // Half of the left edge is the middle of the indent, on the link's own row.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                      QPoint(link.left() / 2, link.center().y()));
    QCOMPARE(activated.size(), 0);
    // Close to the right edge, which shows that the start moved without cutting the link's end
    // short.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, link.topRight() + QPoint(-2, 4));
    QCOMPARE(activated.size(), 1);
    QCOMPARE(activated[0][0].toInt(), 0);
}

void TestOutputView::tabWalksTheLinksAndEnterOpens() {
    QWidget window;
    auto *view = new OutputView(&window);
    auto *after = new QWidget(&window);
    // A plain QWidget takes no focus by default; without this Tab would have nowhere to go after
    // the last link.
    after->setFocusPolicy(Qt::StrongFocus);
    view->setText(sample);
    view->setDiagnostics(
        {diagnostic(DiagnosticKind::Error, 0, 10), diagnostic(DiagnosticKind::Warning, 3, 10)});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    view->setFocus();
    QSignalSpy activated(view, &OutputView::linkActivated);
    QTest::keyClick(view, Qt::Key_Return); // no current link: left to the window
    QCOMPARE(activated.size(), 0);
    QTest::keyClick(view, Qt::Key_Tab);
    QCOMPARE(view->currentLink(), 0);
    QTest::keyClick(view, Qt::Key_Tab);
    QCOMPARE(view->currentLink(), 1);
    // Enter is the keypad's key and has its own code apart from Return, so the view must accept it
    // too.
    QTest::keyClick(view, Qt::Key_Enter);
    QCOMPARE(activated.size(), 1);
    QCOMPARE(activated[0][0].toInt(), 1);
    QTest::keyClick(view, Qt::Key_Backtab);
    QCOMPARE(view->currentLink(), 0);
    // The step back left link 0 current, so this Tab reaches link 1 and the next one leaves the
    // view, which also clears the current link.
    QTest::keyClick(view, Qt::Key_Tab);
    QTest::keyClick(view, Qt::Key_Tab); // past the last link: the focus moves on
    QCOMPARE(view->currentLink(), -1);
    QVERIFY(after->hasFocus());
}

// The grid keeps CR LF, but selected and copied text has plain "\n" breaks, the last one included.
// Code that compares a selection with the raw text must allow for the difference in length.
void TestOutputView::selectAllAndCopy() {
    OutputView view;
    view.setText(sample);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    QString expected = sample;
    expected.replace("\r\n", "\n");
    QCOMPARE(view.selectedText(), expected);
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
}

// Links refer to lines of the text they were set for, so setting another text must drop them
// together with the current link. Asking for the rectangle of a link that is gone gives an empty
// one.
void TestOutputView::newTextDropsTheOldLinks() {
    OutputView view;
    view.setText(sample);
    view.setDiagnostics({diagnostic(DiagnosticKind::Error, 0, 10)});
    view.setCurrentLink(0);
    view.setText(QStringLiteral("Compiling *.java..."));
    QVERIFY(view.diagnostics().isEmpty());
    QCOMPARE(view.currentLink(), -1);
    QVERIFY(view.linkRect(0).isEmpty());
    // Diagnostics that are not of this text do not become links.
    view.setDiagnostics({diagnostic(DiagnosticKind::Error, 0, 10),
                         diagnostic(DiagnosticKind::Error, 0, 10),
                         diagnostic(DiagnosticKind::Error, 5, 10)});
    QCOMPARE(view.diagnostics().size(), 1);
    // An index past the last link clears the current link instead of keeping the old one.
    view.setCurrentLink(2);
    QCOMPARE(view.currentLink(), -1);
}

// The view scrolls along only if it stood at the end before the text was added. Fifty lines are
// far more than 100 pixels can show, so the bar has a range to move in.
void TestOutputView::followsTheEndWhileOutputGrows() {
    OutputView view;
    view.resize(400, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setText(QString());
    for (int i = 0; i < 50; ++i)
        view.appendText(QStringLiteral("line %1\r\n").arg(i));
    QScrollBar *bar = view.verticalScrollBar();
    // Without a range the next check would compare 0 with 0 and prove nothing.
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
    bar->setValue(0); // the user scrolled up: the view stays there
    view.appendText(QStringLiteral("more\r\n"));
    QCOMPARE(bar->value(), 0);
}

// The compiler's own text, followed while it grows (its characters moved as it grows) and then
// taken over, is read as a text set at once, and never copied on the way.
void TestOutputView::followingAndTakingOverEqualSettingAtOnce() {
    const QString text = sample + "\t\u6f22\u5b57 at the end";
    TextGrid whole;
    whole.setColumns(7);
    whole.setText(text);
    for (qsizetype cut = 0; cut <= text.size(); ++cut) {
        QString printed = text.left(cut);
        // Drops spare capacity, so that the append below will probably have to move the characters
        // to a new buffer.
        printed.squeeze();
        TextGrid grown;
        grown.setColumns(7);
        grown.followText(printed);
        // Equal addresses prove that nothing was copied; equal contents alone would not.
        QCOMPARE(grown.text().data(), printed.constData());
        printed.append(QStringView(text).sliced(cut)); // moved elsewhere, most likely
        // The grid must look the address up through the string again. A pointer kept from the
        // first call could now point to freed memory, and a shared QString would still show the
        // old buffer.
        QCOMPARE(grown.text().data(), printed.constData());
        QCOMPARE(grown.text(), text.left(cut)); // what was read, until it is followed again
        grown.followText(printed);
        // Taken with constData, which never detaches; a detaching call could itself move the
        // characters and spoil the comparison.
        const QChar *data = printed.constData();
        // Moving hands over the buffer itself, so the address stays the same and the rows already
        // read remain valid.
        grown.adoptText(std::move(printed));
        QCOMPARE(grown.text().data(), data);
        QCOMPARE(grown.text(), text);
        QCOMPARE(grown.lineCount(), whole.lineCount());
        QCOMPARE(grown.rowCount(), whole.rowCount());
        for (qsizetype line = 0; line < whole.lineCount(); ++line)
            QCOMPARE(grown.firstRow(line), whole.firstRow(line));
    }
    // The new string is shorter than what was read and does not continue it. Reading on from the
    // old end would keep the old lines, so the count must be the two of "x" and "y".
    TextGrid restarted; // a text begun again is read afresh
    restarted.followText(text);
    const QString again = QStringLiteral("x\r\ny");
    restarted.followText(again);
    QCOMPARE(restarted.lineCount(), 2);
}

void TestOutputView::windowAddsOnlyWhatIsNew_data() {
    QTest::addColumn<bool>("header");   // a test run's title line stays above the output
    QTest::addColumn<bool>("followed"); // the compile's way, else a copy of each piece
    QTest::newRow("compile") << false << true;
    QTest::newRow("compile, copied") << false << false;
    QTest::newRow("test run") << true << true;
}

// Feeds the growing output in pieces that break inside a word, bring nothing new, or hold several
// lines. After each one the window must show all of it exactly once.
void TestOutputView::windowAddsOnlyWhatIsNew() {
    QFETCH(bool, header);
    QFETCH(bool, followed);
    CompilerOutputWindow window;
    const QString start = QStringLiteral("Testing A...\r\n");
    // A header stays in front of the output, while a text set the other way is only a placeholder,
    // which the first output replaces.
    if (header)
        window.setOutputHeader(start);
    else
        window.setOutputText(start);
    QString printed;
    for (const QString piece : {"A.java:1: err", "or: x\r\n", "", "  y\r\n  ^\r\n"}) {
        printed += piece;
        if (followed)
            window.followOutput(printed);
        else
            window.showProgress(printed);
        // Checked after each piece, since a line doubled or lost on the way could be hidden by the
        // text set at the end.
        QCOMPARE(window.outputText(), (header ? start : QString()) + printed);
    }
    const QString expected = (header ? start : QString()) + printed + "1 error";
    // The closing message is joined on without a break of its own; here the output already ends
    // with one.
    window.finishOutput(header ? start : QString(), printed, QStringLiteral("1 error"));
    QCOMPARE(window.outputText(), expected);
    window.setOutputText(QStringLiteral("Compiling...")); // and nothing shown before the end
    // With no header and no output only the message is left, and the placeholder must not remain
    // above it.
    window.finishOutput({}, {}, QStringLiteral("Done compiling"));
    QCOMPARE(window.outputText(), QStringLiteral("Done compiling"));
}

// A test run's report leaves out lines its progress showed: the end is shown as it is.
void TestOutputView::windowShowsTheEndAsItIs() {
    CompilerOutputWindow window;
    const QString start = QStringLiteral("Testing A...\r\n");
    window.setOutputHeader(start);
    window.followOutput(QStringLiteral(".\r\n+-- JUnit Platform Suite [OK]\r\n'-- JUnit Jupiter "
                                       "[OK]\r\n"));
    const QString report = QStringLiteral("'-- JUnit Jupiter [OK]\r\n");
    window.finishOutput(start, report, QStringLiteral("All 0 tests passed."));
    QCOMPARE(window.outputText(), start + report + "All 0 tests passed.");
}

// Offsets given to a screen reader count the raw text with both characters of each CR LF, so they
// agree with the grid's offsets and not with copied text.
void TestOutputView::screenReaderReadsTheText() {
    OutputView view;
    view.setText(sample);
    view.setDiagnostics(
        {diagnostic(DiagnosticKind::Error, 0, 10), diagnostic(DiagnosticKind::Warning, 3, 10)});
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&view);
    QVERIFY(face);
    QAccessibleTextInterface *text = face->textInterface();
    QVERIFY(text);
    QVERIFY(face->state().readOnly && face->state().multiLine);
    QCOMPARE(text->characterCount(), sample.size());
    QCOMPARE(text->text(0, text->characterCount()), sample);
    int start = 0, end = 0;
    const int second = int(sample.indexOf("        undefinedVar"));
    // Three characters into the indent still gives the whole line, its break included, and start
    // moves back to the first blank.
    QCOMPARE(text->textAtOffset(second + 3, QAccessible::LineBoundary, &start, &end),
             QStringLiteral("        undefinedVar++;\r\n"));
    QCOMPARE(start, second);
    // The same offset is asked for the line after and the line before, so neither answer may
    // include the line it stands on.
    QCOMPARE(text->textAfterOffset(second, QAccessible::LineBoundary, &start, &end),
             QStringLiteral("        ^\r\n"));
    QCOMPARE(text->textBeforeOffset(second, QAccessible::LineBoundary, &start, &end),
             QStringLiteral("./A.java:3: error: cannot find symbol\r\n"));
    QCOMPARE(text->textAtOffset(2, QAccessible::CharBoundary, &start, &end), QStringLiteral("A"));
    // Offset 4 is the "j" of "./A.java"; the dot before and the colon after bound the word.
    QCOMPARE(text->textAtOffset(4, QAccessible::WordBoundary, &start, &end),
             QStringLiteral("java"));
    // The offset at the very end lies past the last break, where there is no line, so the result
    // is empty and not the last line again.
    QCOMPARE(text->textAtOffset(int(sample.size()), QAccessible::LineBoundary, &start, &end),
             QString());
    // The caret stands at the current link.
    view.setCurrentLink(1);
    QCOMPARE(text->cursorPosition(), int(sample.indexOf("./A.java:7")));
    const QRect link = text->characterRect(text->cursorPosition());
    QVERIFY(!link.isEmpty());
    // The caret's rectangle, asked for its centre, must lead back to the same offset; so both
    // directions use the same coordinates.
    QCOMPARE(text->offsetAtPoint(link.center()), text->cursorPosition());
}

// The keyboard and the screen reader share one selection: what either sets, the other must read.
void TestOutputView::screenReaderSelects() {
    OutputView view;
    view.setText(sample);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(&view)->textInterface();
    QCOMPARE(text->selectionCount(), 0);
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    int start = -1, end = -1;
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    // The end is exclusive, so selecting everything ends at the size of the raw text.
    QCOMPARE(std::pair(start, end), std::pair(0, int(sample.size())));
    // From 2 up to but not including 8 are the six characters of "A.java".
    text->setSelection(0, 2, 8); // the reader's selection is the one Ctrl+C copies
    QCOMPARE(view.selectedText(), QStringLiteral("A.java"));
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("A.java"));
    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);
}

void TestOutputView::linksAreActions() {
    OutputView view;
    view.setText(sample + "./A.java:3: error: again\r\n");
    view.setDiagnostics({diagnostic(DiagnosticKind::Error, 0, 10),
                         diagnostic(DiagnosticKind::Warning, 3, 10),
                         diagnostic(DiagnosticKind::Error, 5, 10)});
    QAccessibleActionInterface *actions =
        QAccessible::queryAccessibleInterface(&view)->actionInterface();
    QVERIFY(actions);
    const QStringList names = actions->actionNames();
    // Actions are called by name, so names must differ: the second link with the same text gets "
    // #2", while the first keeps the plain text.
    for (const char *name : {"./A.java:3", "./A.java:7", "./A.java:3 #2"})
        QVERIFY2(names.contains(name), qPrintable(names.join(u'|')));
    // The description is the whole line without its break, since the name alone does not tell what
    // is wrong.
    QCOMPARE(actions->localizedActionDescription(QStringLiteral("./A.java:7")),
             QStringLiteral("./A.java:7: warning: [strictfp] as of release 17"));
    QSignalSpy activated(&view, &OutputView::linkActivated);
    actions->doAction(QStringLiteral("./A.java:3 #2"));
    QCOMPARE(activated.size(), 1);
    // The suffix must lead to the third diagnostic, index 2, and not to the first link of that
    // text; the action also makes it current, as a click does.
    QCOMPARE(activated[0][0].toInt(), 2);
    QCOMPARE(view.currentLink(), 2);
}

// The end of a compile or a test run is said: the title, then the first line (the event that
// tells a reader of it needs a real bus: test_accessible_names).
void TestOutputView::resultIsAnnounced() {
    CompilerOutputWindow window;
    // Asks anew at each call, because the description must follow the text and the result set just
    // before.
    const auto described = [&] {
        return QAccessible::queryAccessibleInterface(window.view())->text(QAccessible::Description);
    };
    window.setOutputText(sample);
    window.setDiagnostics({diagnostic(DiagnosticKind::Warning, 3, 10)}, true);
    QCOMPARE(described(), "Compiler output: failed: ./A.java:3: error: cannot find symbol");
    window.setOutputText(QStringLiteral("Testing A...\r\nAll 2 tests passed."));
    // No links and no failure: the description has no "failed" and stops after the first of the
    // two lines.
    window.setTestLinks({}, 0, false);
    QCOMPARE(described(), "Compiler output: Testing A...");
}

// Supplies main with a QApplication, which widgets, the clipboard and accessibility need. The moc
// file is included below because the class with Q_OBJECT is declared in this source and not in a
// header.
QTEST_MAIN(TestOutputView)
#include "test_output_view.moc"
