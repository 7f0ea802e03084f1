// The preferences dialog, the compiler output window and the About window, driven for real.
#include "support/user_folders_fixture.h"
#include "support/windows_fixture.h"
#include "ui/UAboutForm.h"
#include "ui/UCompilerResultsForm.h"
#include "ui/UPreferencesForm_Win.h"
#include "ui/main.h"
#include "ui/path_edit.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tamso;

class TestSecondaryWindows : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void preferencesDialogLayout();
    void preferencesDialogHandsBackWhatWasTyped_data();
    void preferencesDialogHandsBackWhatWasTyped();
    void compilerOutputWindow();
    void aboutWindow();

private:
    template <typename T> T *find(QWidget *window, const char *name) {
        return window->findChild<T *>(QString::fromLatin1(name));
    }
    std::unique_ptr<test::UserFoldersFixture> folders_;
    std::unique_ptr<test::WindowsFixture> windows_;
};

void TestSecondaryWindows::init() {
    folders_ = std::make_unique<test::UserFoldersFixture>();
    windows_ =
        std::make_unique<test::WindowsFixture>(test::fakeToolPlaces(folders_->home() + "/tools"));
}

void TestSecondaryWindows::cleanup() {
    windows_.reset();
    folders_.reset();
}

void TestSecondaryWindows::preferencesDialogLayout() {
    QCOMPARE(PreferencesForm->objectName(), QStringLiteral("PreferencesForm"));
    QCOMPARE(PreferencesForm->minimumWidth(), 320);
    QCOMPARE(PreferencesForm->maximumWidth(), 320);
    QCOMPARE(find<QGroupBox>(PreferencesForm, "JDKpath_groupbox")->title(),
             QStringLiteral("Path to JDK"));
    QCOMPARE(find<QGroupBox>(PreferencesForm, "prefcmds_groupbox")->title(),
             QStringLiteral("Preferred tools"));
    QCOMPARE(find<QLabel>(PreferencesForm, "editorpath_label")->text(),
             QStringLiteral("Text editor:"));
    auto *jdk = find<PathEdit>(PreferencesForm, "jdkpath_directoryedit");
    auto *editor = find<PathEdit>(PreferencesForm, "editorpath_filenameedit");
    QCOMPARE(jdk->chooserTitle(),
             QStringLiteral("Select path to the Java JDK directory.\r\nExample: "
                            "/usr/lib/jvm/java-17-openjdk-amd64"));
    QCOMPARE(editor->chooserTitle(), QStringLiteral("Select preferred text editor"));
    QCOMPARE(editor->toolTip(),
             QStringLiteral("Set the text editor you want to use for editing files."));
    QVERIFY(jdk->toolTip().startsWith("Select the directory that has the JDK you want to use."));
    QCOMPARE(jdk->chooserButton()->width(), 23);
    auto *buttons = find<QDialogButtonBox>(PreferencesForm, "ButtonPanel1");
    QVERIFY(buttons->button(QDialogButtonBox::Ok)->isDefault());
    QVERIFY(buttons->button(QDialogButtonBox::Cancel));
}

void TestSecondaryWindows::preferencesDialogHandsBackWhatWasTyped_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void TestSecondaryWindows::preferencesDialogHandsBackWhatWasTyped() {
    QFETCH(bool, ok);
    auto *jdk = find<PathEdit>(PreferencesForm, "jdkpath_directoryedit");
    auto *editor = find<PathEdit>(PreferencesForm, "editorpath_filenameedit");
    QString offeredJdk, offeredEditor;
    QTimer::singleShot(0, [&] {
        offeredJdk = jdk->text();
        offeredEditor = editor->text();
        jdk->lineEdit()->clear();
        QTest::keyClicks(jdk->lineEdit(), "/opt/jdk ");
        editor->setText("/usr/bin/kate");
        auto *buttons = find<QDialogButtonBox>(PreferencesForm, "ButtonPanel1");
        buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
    PreferenceFields fields{"/usr/lib/jvm/old", "xdg-open"};
    QCOMPARE(PreferencesForm->run(fields), ok);
    QCOMPARE(offeredJdk, QStringLiteral("/usr/lib/jvm/old"));
    QCOMPARE(offeredEditor, QStringLiteral("xdg-open"));
    QCOMPARE(fields.jdkDirectory, QStringLiteral("/opt/jdk "));
    QCOMPARE(fields.editor, QStringLiteral("/usr/bin/kate"));
    QVERIFY(!PreferencesForm->isVisible());
}

void TestSecondaryWindows::compilerOutputWindow() {
    auto *memo = find<QPlainTextEdit>(CompilerResultsForm, "output_memo");
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    CompilerResultsForm->setOutputText("A.java:1: error\r\nsecond line\r\n");
    QCOMPARE(memo->toPlainText(), QStringLiteral("A.java:1: error\nsecond line\n"));
    QCOMPARE(CompilerResultsForm->outputText(),
             QStringLiteral("A.java:1: error\r\nsecond line\r\n"));
    CompilerResultsForm->setOutputText(QString());
    QVERIFY(CompilerResultsForm->outputText().isEmpty());
    CompilerResultsForm->showOutput();
    QVERIFY(QTest::qWaitForWindowExposed(CompilerResultsForm));
    CompilerResultsForm->raiseOutput();
    QVERIFY(!(CompilerResultsForm->windowFlags() & Qt::WindowStaysOnTopHint));
    find<QDialogButtonBox>(CompilerResultsForm, "ButtonPanelMain")
        ->button(QDialogButtonBox::Close)
        ->click();
    QVERIFY(!CompilerResultsForm->isVisible());
}

void TestSecondaryWindows::aboutWindow() {
    QVERIFY(AboutForm->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(find<QLabel>(AboutForm, "versionLabel")->text(), QStringLiteral("(version)"));
    QLabel *title = find<QLabel>(AboutForm, "titleLabel");
    QCOMPARE(title->text(), QStringLiteral("Tamso"));
    QVERIFY(title->font().bold());
    QCOMPARE(title->font().pixelSize(), 32);
    QCOMPARE(find<QLabel>(AboutForm, "Image1")->pixmap().size(), QSize(64, 64));
    const QStringList lines = AboutForm->informationText().split(u'\n');
    QCOMPARE(lines.size(), 11);
    QVERIFY(lines[0].startsWith(QStringLiteral("\u00a9 ")));
    QCOMPARE(lines[1], QStringLiteral("https://tamso.org/"));
    QVERIFY(lines[4].contains(",  version 2 or"));
    QCOMPARE(lines[9], QStringLiteral("GNU General Public License version 2"));

    windows_->showMain();
    QString shownVersion;
    bool modal = false;
    QTimer::singleShot(0, [&] {
        shownVersion = AboutForm->versionText();
        modal = AboutForm->isModal() && AboutForm->isVisible();
        find<QDialogButtonBox>(AboutForm, "ButtonPanel1")->button(QDialogButtonBox::Close)->click();
    });
    MainForm->findChild<QAction *>("about_menuitem")->trigger();
    QCOMPARE(shownVersion, QStringLiteral("2.0.0"));
    QVERIFY(modal);
    QVERIFY(!AboutForm->isVisible());
}

QTEST_MAIN(TestSecondaryWindows)
#include "test_secondary_windows.moc"
