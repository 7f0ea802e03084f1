// The real dialogs behind the dialog door: default buttons, Escape, and what comes back.
#include "support/drawn_text.h"
#include "ui/qt_prompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tamso;

// Qt Test carries table values in QVariant, so both enums need a metatype before
// messageBoxes_data() can add them as columns and messageBoxes() can fetch them. The macro has to
// stand outside any namespace, hence the qualified names.
Q_DECLARE_METATYPE(tamso::BoxButtons)
Q_DECLARE_METATYPE(tamso::BoxAnswer)

namespace {

// Presses `key` in the dialog that is open once the event loop runs, and notes the text its box
// draws.
void pressInNextDialog(Qt::Key key, QString *text = nullptr, const QString &typed = QString()) {
    // A modal dialog blocks its caller in its own event loop, so the key press is queued first and
    // the zero timer fires inside that loop. The lambda copies its captures because this function
    // has returned by then; `text` is copied as a pointer, so the caller's string must outlive the
    // dialog.
    QTimer::singleShot(0, [=] {
        QWidget *dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        // The label is read before the key is sent, because the key closes the box.
        // qt_msgbox_label is the object name Qt itself gives the text label of a QMessageBox.
        if (auto *box = qobject_cast<QMessageBox *>(dialog); box && text)
            *text = test::drawnText(box->findChild<QLabel *>("qt_msgbox_label"));
        // A null `typed`, the default, leaves the field alone. Selecting everything first makes
        // the typed text replace the proposed one: "old" becomes the new text instead of being
        // added to.
        if (auto *line = dialog->findChild<QLineEdit *>(); line && !typed.isNull()) {
            line->selectAll();
            QTest::keyClicks(line, typed);
        }
        // Sent to the dialog and not to a button, so that QDialog's own handling decides: Return
        // presses the default button, Escape rejects.
        QTest::keyClick(dialog, key);
    });
}

} // namespace

// Each test runs once per row of the _data slot beside it. The order inside a test is fixed: queue
// the key press or the inspection, then call the prompter, which returns once the queued step has
// closed the dialog, and then compare. Calling the prompter first would leave the dialog waiting
// for a user.
class TestQtPrompter : public QObject {
    Q_OBJECT
private slots:
    void messageBoxes_data();
    void messageBoxes();
    void namesInBoxesAreNotMarkup_data();
    void namesInBoxesAreNotMarkup();
    void inputBox_data();
    void inputBox();
    void inputBoxHoldsItsTitleAndALine_data();
    void inputBoxHoldsItsTitleAndALine();
    void saveDialogWithACheckBox_data();
    void saveDialogWithACheckBox();
};

// The key travels as an int and is cast back to Qt::Key in messageBoxes(), so no further metatype
// is needed. For the two-button boxes there is a row for Return and one for Escape.
void TestQtPrompter::messageBoxes_data() {
    QTest::addColumn<BoxButtons>("buttons");
    QTest::addColumn<int>("key");
    QTest::addColumn<BoxAnswer>("answer");
    QTest::newRow("OK alone, Enter") << BoxButtons::Ok << int(Qt::Key_Return) << BoxAnswer::Ok;
    QTest::newRow("Yes is the default")
        << BoxButtons::YesNo << int(Qt::Key_Return) << BoxAnswer::Yes;
    QTest::newRow("Escape counts as No")
        << BoxButtons::YesNo << int(Qt::Key_Escape) << BoxAnswer::No;
    QTest::newRow("OK is the default")
        << BoxButtons::OkCancel << int(Qt::Key_Return) << BoxAnswer::Ok;
    QTest::newRow("Escape counts as Cancel")
        << BoxButtons::OkCancel << int(Qt::Key_Escape) << BoxAnswer::Cancel;
}

void TestQtPrompter::messageBoxes() {
    QFETCH(BoxButtons, buttons);
    QFETCH(int, key);
    QFETCH(BoxAnswer, answer);
    QtPrompter prompter;
    QString shown;
    pressInNextDialog(Qt::Key(key), &shown);
    QCOMPARE(prompter.message(BoxKind::Confirmation, "Confirm delete",
                              "Really delete\r\n/p/A.java ?", buttons),
             answer);
    // The text goes in with CR LF and must be drawn with a bare LF, so the box shows two lines and
    // no stray carriage return.
    QCOMPARE(shown, QStringLiteral("Really delete\n/p/A.java ?"));
}

// Texts that Qt could take for rich text. Read as markup, "/p/<b>proj" would lose its "<b>" and
// "a&amp;b.java" would be drawn as "a&b.java", naming a different file.
void TestQtPrompter::namesInBoxesAreNotMarkup_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("a folder in bold") << "Really delete /p/<b>proj/A.java ?";
    QTest::newRow("a file underlined") << "<u>Main.java is not a Java class file.";
    QTest::newRow("an entity") << "The file\r\n/p/a&amp;b.java\r\n does not exist.";
    QTest::newRow("a program's path") << "Failed to execute /opt/<i>term : 13";
}

void TestQtPrompter::namesInBoxesAreNotMarkup() {
    QFETCH(QString, text);
    QtPrompter prompter;
    QString shown;
    pressInNextDialog(Qt::Key_Return, &shown);
    prompter.message(BoxKind::Error, "Caption", text, BoxButtons::Ok);
    // replace() edits in place, so it works on a temporary copy. Apart from the line breaks, the
    // drawn text must equal the given one character by character.
    QCOMPARE(shown, QString(text).replace("\r\n", "\n"));
}

void TestQtPrompter::inputBox_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("given");
    QTest::newRow("OK gives the typed text") << int(Qt::Key_Return) << true;
    QTest::newRow("Cancel gives nothing") << int(Qt::Key_Escape) << false;
}

void TestQtPrompter::inputBox() {
    QFETCH(int, key);
    QFETCH(bool, given);
    QtPrompter prompter;
    // There is no message label to read here, hence the nullptr. The typed text holds a blank and
    // quotes to show that the prompter hands the line back as it is, neither split nor unquoted.
    pressInNextDialog(Qt::Key(key), nullptr, "a \"b c\"");
    const auto entered = prompter.input("Main.class arguments", "Command line arguments:", "old");
    // In the Escape row the text has been typed as well, yet the result must be empty: cancelling
    // is told apart from entering a text by the optional, not by its content.
    QCOMPARE(entered.has_value(), given);
    if (given)
        QCOMPARE(*entered, QStringLiteral("a \"b c\""));
}

void TestQtPrompter::inputBoxHoldsItsTitleAndALine_data() {
    QTest::addColumn<QString>("className");
    QTest::newRow("a short name") << "A";
    QTest::newRow("a long name") << "ShoppingCartWithDiscountsApplication";
    QTest::newRow("a name wider than the screen") << QString(400, u'W');
}

// The title in bold beside room for a title bar's buttons, and a line of arguments in the field;
// the box no wider than the screen.
void TestQtPrompter::inputBoxHoldsItsTitleAndALine() {
    QFETCH(QString, className);
    const QString caption = "Set command line arguments: " + className + ".class";
    const QString arguments = "data/week3/input.txt results.txt --limit 1000 -v";
    // The widths stay 0 unless the lambda below fills them, and a box width of 0 fails the first
    // width check.
    int boxWidth = 0;
    int titleWidth = 0;
    int fieldWidth = 0;
    int argumentsWidth = 0;
    // Widths have to be taken while the box is open, since input() returns after it has closed.
    // Capturing by reference works because the lambda runs inside that call, while these locals
    // still exist.
    QTimer::singleShot(0, [&] {
        QWidget *box = QApplication::activeModalWidget();
        QVERIFY(box);
        QFont bold = box->font();
        bold.setBold(true);
        boxWidth = box->width();
        titleWidth = QFontMetrics(bold).horizontalAdvance(caption);
        auto *field = box->findChild<QLineEdit *>();
        QVERIFY(field);
        fieldWidth = field->width();
        argumentsWidth = field->fontMetrics().horizontalAdvance(arguments);
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QtPrompter prompter;
    QVERIFY(!prompter.input(caption, "Command line arguments:", QString()));
    const int screenWidth = QApplication::primaryScreen()->availableGeometry().width();
    // A title of 300 pixels asks for a box of at least 400. With a title of 4000 on a screen of
    // 1280 the minimum is capped at 1280, and together with the next check the box must then be
    // exactly as wide as the screen.
    QVERIFY2(boxWidth >= std::min(titleWidth + 100, screenWidth),
             qPrintable(QStringLiteral("%1 for a title of %2").arg(boxWidth).arg(titleWidth)));
    QVERIFY(boxWidth <= screenWidth);
    QVERIFY2(
        fieldWidth > argumentsWidth,
        qPrintable(QStringLiteral("%1 for arguments of %2").arg(fieldWidth).arg(argumentsWidth)));
}

void TestQtPrompter::saveDialogWithACheckBox_data() {
    QTest::addColumn<bool>("click");
    QTest::newRow("ticked") << true;
    QTest::newRow("left as it was") << false;
}

// The proposed name, taken with Enter, and the box's state as the user left it.
void TestQtPrompter::saveDialogWithACheckBox() {
    QFETCH(bool, click);
    QTemporaryDir folder;
    QString shownText;
    // Both children are found by object name: saveOption is the added check box, fileNameEdit the
    // name field of Qt's own file dialog.
    QTimer::singleShot(0, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        auto *option = dialog->findChild<QCheckBox *>("saveOption");
        QVERIFY(option);
        shownText = option->text();
        if (click)
            option->click();
        // Return goes to the name field without any typing, so the proposed Main.jar is what gets
        // accepted. The folder is new and empty, so no file of that name is there to be
        // overwritten.
        QTest::keyClick(dialog->findChild<QLineEdit *>("fileNameEdit"), Qt::Key_Return);
    });
    QtPrompter prompter;
    // Starts as false, which is also the expected result of the row without a click; one click
    // must turn it to true through the pointer passed below.
    bool checked = false;
    const auto chosen = prompter.saveFileName(
        {"Make jar file", "jar", "Main.jar", folder.path(), "Include sources", &checked});
    QCOMPARE(shownText, QString("Include sources"));
    QCOMPARE(chosen, std::optional<QString>(folder.filePath("Main.jar")));
    QCOMPARE(checked, click);
}

// The dialogs are widgets and need a QApplication, which this macro creates.
QTEST_MAIN(TestQtPrompter)
#include "test_qt_prompter.moc"
