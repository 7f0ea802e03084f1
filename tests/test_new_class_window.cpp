// New class in the main window: Ctrl+Shift+N proposes a class with main, or the test of the
// selected source; the new source is selected in the lists read again and opens in the editor.
#include "support/fake_program.h"
#include "support/user_folders_fixture.h"
#include "support/windows_fixture.h"
#include "ui/file_list_box.h"
#include "ui/mainwindow.h"
#include "ui/newclassdialog.h"

#include "ui_mainwindow.h"
#include "ui_newclassdialog.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

using namespace tamso;

class TestNewClassWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void newClassIsSelectedAndOpened_data();
    void newClassIsSelectedAndOpened();

private:
    Ui::MainWindow *ui() const { return windows_->main()->controls(); }

    std::unique_ptr<test::UserFoldersFixture> folders_;
    std::unique_ptr<test::WindowsFixture> windows_;
    std::unique_ptr<test::FakeProgram> editor_;
    QString project_;
};

// Qt Test runs this before each data row, so both rows start with Main.java as the one source. The
// settings name the project folder and the editor's path, so both must exist before the file is
// written, and the file before the windows.
void TestNewClassWindow::init() {
    folders_ = std::make_unique<test::UserFoldersFixture>();
    project_ = folders_->makeDirectory("java/proj");
    test::writeFile(project_ + "/Main.java", "public class Main {}\n");
    editor_ = std::make_unique<test::FakeProgram>(folders_->home() + "/bin/editor");
    test::writeFile(folders_->config() + "/Tamso/settings.ini",
                    ("[general]\r\nproject_root=" + project_ +
                     "\r\n[windows_only]\r\neditor=" + editor_->path() + "\r\n")
                        .toUtf8());
    windows_ =
        std::make_unique<test::WindowsFixture>(test::fakeToolPlaces(folders_->home() + "/tools"));
    windows_->showMain();
}

// The reverse of init: the windows go while the editor and the folders they use still exist.
void TestNewClassWindow::cleanup() {
    windows_.reset();
    editor_.reset();
    folders_.reset();
}

void TestNewClassWindow::newClassIsSelectedAndOpened_data() {
    QTest::addColumn<bool>("selectSource");
    QTest::addColumn<QString>("proposedName");
    QTest::addColumn<QString>("proposedKind");
    QTest::addColumn<QString>("typed"); // empty: the proposal taken
    QTest::addColumn<QString>("made");
    QTest::newRow("nothing selected") << false << ""
                                      << "Class with main"
                                      << "Greeter"
                                      << "Greeter.java";
    QTest::newRow("a source selected") << true << "MainTest"
                                       << "JUnit 5 test class"
                                       << ""
                                       << "MainTest.java";
}

void TestNewClassWindow::newClassIsSelectedAndOpened() {
    QFETCH(bool, selectSource);
    QFETCH(QString, proposedName);
    QFETCH(QString, proposedKind);
    QFETCH(QString, typed);
    QFETCH(QString, made);
    // Row 0 is Main.java, from which the proposal MainTest follows.
    if (selectSource)
        ui()->sourceList->setCurrentRow(0);
    QString shownName, shownKind;
    bool inside = false;
    // Armed before the key press, because the modal dialog runs its own event loop inside
    // keyClick; code after that call would run only once the dialog had closed.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<NewClassDialog *>(QApplication::activeModalWidget());
        // A failed check here leaves only the lambda, so the flag stays false and the test itself
        // stops at the check after the key press.
        QVERIFY(dialog);
        shownName = dialog->controls()->nameEdit->text();
        shownKind = dialog->controls()->kindBox->currentText();
        // An empty string sends no keys, so Return accepts the proposed name.
        QTest::keyClicks(dialog->controls()->nameEdit, typed);
        QTest::keyClick(dialog->controls()->nameEdit, Qt::Key_Return);
        inside = true;
    });
    QTest::keyClick(windows_->main(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(inside);
    QCOMPARE(shownName, proposedName);
    QCOMPARE(shownKind, proposedKind);
    QVERIFY(QFileInfo::exists(project_ + u'/' + made));
    QCOMPARE(ui()->sourceList->currentItem() ? ui()->sourceList->currentItem()->text() : QString(),
             made);
    QVERIFY(ui()->actionEditSelectedSource->isEnabled());
    // Polls, since the editor's call may be recorded only after the key press has returned.
    QTRY_COMPARE(editor_->call(), QStringList{project_ + u'/' + made});
    QCOMPARE(windows_->prompter.asked.size(), 0);
}

QTEST_MAIN(TestNewClassWindow)
#include "test_new_class_window.moc"
