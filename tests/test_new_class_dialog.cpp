// The New class dialog: the name field focused, OK the default, the kinds offered, and a name
// that cannot be used keeping the dialog open with the reason in it.
#include "support/file_tree.h"
#include "support/user_folders_fixture.h"
#include "ui/newclassdialog.h"
#include "ui_newclassdialog.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using tamso::ClassKind;
using tamso::NewClass;

// Tests a modal dialog from the inside. run() opens it and carries out a test's steps in the
// dialog's own event loop, where they reach the widgets through dialog_; what the dialog returned
// is checked afterwards. The tests share one folder and do not write to it.
class TestNewClassDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void opensOnTheNameWithOkAsDefault_data();
    void opensOnTheNameWithOkAsDefault();
    void refusedNameKeepsTheDialogOpen();
    void cancelGivesNothing();

private:
    // Runs the dialog, doing `inside` once it is shown.
    std::optional<NewClass> run(bool records, const NewClass &proposed,
                                const std::function<void()> &inside);

    std::unique_ptr<tamso::test::UserFoldersFixture> folders_;
    QString folder_;
    NewClassDialog *dialog_ = nullptr;
    bool insideDone_ = false; // the dialog stayed until the steps inside it were done
};

// Calculator.java is the name that refusedNameKeepsTheDialogOpen() collides with.
void TestNewClassDialog::initTestCase() {
    folders_ = std::make_unique<tamso::test::UserFoldersFixture>();
    folder_ = folders_->makeDirectory("week1");
    tamso::test::layOut(folder_, {"Calculator.java"});
}

// dialog.run() does not return until the dialog closes, so the steps have to be queued before it
// is called. The lambda may hold references to locals because this function waits for as long as
// it can run.
std::optional<NewClass> TestNewClassDialog::run(bool records, const NewClass &proposed,
                                                const std::function<void()> &inside) {
    NewClassDialog dialog;
    dialog_ = &dialog;
    bool done = false;
    // A timer of 0 fires once the dialog's event loop is turning. With the dialog as its context,
    // it is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, &dialog, [&] {
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // A check that fails in here returns from inside() alone, so the lines below still close
        // the dialog.
        inside();
        done = true;
        // Closes a dialog that the steps left open, as otherwise dialog.run() would go on waiting.
        // One that OK has already closed is left alone and keeps its result.
        if (dialog.isVisible())
            dialog.reject();
    });
    const auto chosen = dialog.run(folder_, records, proposed);
    // The dialog is a local and ends with this function, so the pointer must not outlive it.
    dialog_ = nullptr;
    insideDone_ = done;
    return chosen;
}

// The lists are in the order of the box, which the test compares as well. An empty proposal opens
// on "Class with main"; a proposed test class brings its own name and kind.
void TestNewClassDialog::opensOnTheNameWithOkAsDefault_data() {
    QTest::addColumn<bool>("records");
    QTest::addColumn<NewClass>("proposed");
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<QString>("current");
    const QStringList all = {"Class with main",   "Class", "Abstract class",
                             "Interface",         "Enum",  "Record",
                             "JUnit 5 test class"};
    QStringList older = all;
    older.removeAll("Record");
    QTest::newRow("nothing selected, JDK 17") << true << NewClass() << all << "Class with main";
    QTest::newRow("a JDK before 16") << false << NewClass() << older << "Class with main";
    QTest::newRow("a source selected")
        << true << NewClass{"CalculatorTest", ClassKind::Test, {"add"}} << all
        << "JUnit 5 test class";
}

void TestNewClassDialog::opensOnTheNameWithOkAsDefault() {
    QFETCH(bool, records);
    QFETCH(NewClass, proposed);
    QFETCH(QStringList, kinds);
    QFETCH(QString, current);
    // The checks run while the dialog is open, since its widgets are gone once run() returns.
    run(records, proposed, [&] {
        Ui::NewClassDialog *ui = dialog_->controls();
        QCOMPARE(QApplication::focusWidget(), ui->nameEdit);
        QVERIFY(ui->buttonBox->button(QDialogButtonBox::Ok)->isDefault());
        QStringList shown;
        for (int i = 0; i < ui->kindBox->count(); ++i)
            shown.append(ui->kindBox->itemText(i));
        QCOMPARE(shown, kinds);
        QCOMPARE(ui->kindBox->currentText(), current);
        QCOMPARE(ui->nameEdit->text(), proposed.name);
        QCOMPARE(ui->folderLabel->text(), folder_);
        QCOMPARE(ui->problemLabel->text(), QString());
    });
    // Without this, a dialog that closed before the steps ran would pass with nothing checked.
    QVERIFY(insideDone_);
}

// Typed as a student would: a name of a source there, Return, the reason; then a good one.
void TestNewClassDialog::refusedNameKeepsTheDialogOpen() {
    QStringList problems;
    const auto chosen = run(true, {"CalculatorTest", ClassKind::Test, {"add"}}, [&] {
        Ui::NewClassDialog *ui = dialog_->controls();
        // The field opens with the proposed CalculatorTest in it, and typing has to start from an
        // empty one.
        ui->nameEdit->clear();
        QTest::keyClicks(ui->nameEdit, "calculator");
        // Return reaches OK as the default button. A refused name must leave the dialog visible.
        QTest::keyClick(ui->nameEdit, Qt::Key_Return);
        QVERIFY(dialog_->isVisible());
        problems.append(ui->problemLabel->text());
        ui->nameEdit->clear();
        QTest::keyClick(ui->nameEdit, Qt::Key_Return);
        QVERIFY(dialog_->isVisible());
        problems.append(ui->problemLabel->text());
        QTest::keyClicks(ui->nameEdit, "CalcTest");
        // Typing alone takes the old reason away, before Return is pressed again.
        QCOMPARE(ui->problemLabel->text(), QString());
        QTest::keyClick(ui->nameEdit, Qt::Key_Return);
    });
    QCOMPARE(problems, QStringList({"Calculator.java is in this folder, a name that differs from "
                                    "calculator.java only in case.",
                                    "Type the name of the class."}));
    QVERIFY(chosen);
    QCOMPARE(chosen->name, QString("CalcTest"));
    QCOMPARE(chosen->kind, ClassKind::Test);
    // Another name does not lose the proposal's methods: they come back with CalcTest.
    QCOMPARE(chosen->testedMethods, QStringList{"add"});
}

// Greeter is a name that OK would accept, so the empty result comes from Escape and not from a
// refusal.
void TestNewClassDialog::cancelGivesNothing() {
    const auto chosen = run(true, {}, [&] {
        QTest::keyClicks(dialog_->controls()->nameEdit, "Greeter");
        QTest::keyClick(dialog_->controls()->nameEdit, Qt::Key_Escape);
    });
    QVERIFY(insideDone_);
    QVERIFY(!chosen);
}

// Unlike the guiless main, this one sets up a QApplication, which widgets and keyboard focus need.
QTEST_MAIN(TestNewClassDialog)
#include "test_new_class_dialog.moc"
