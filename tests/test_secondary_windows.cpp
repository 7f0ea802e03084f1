// The preferences dialog, the compiler output window and the About window, driven for real.
#include "build_settings.h"
#include "support/user_folders_fixture.h"
#include "support/windows_fixture.h"
#include "ui/UAboutForm.h"
#include "ui/UCompilerResultsForm.h"
#include "ui/UPreferencesForm_Win.h"
#include "ui/main.h"
#include "ui/output_view.h"
#include "ui/path_edit.h"
#include "ui/translations.h"

#include <QDialogButtonBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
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
    void outputTitleCounts_data();
    void outputTitleCounts();
    void outputWhileCompiling();
    void choosingDiagnostics();
    void aboutWindow();

private:
    template <typename T> T *find(QWidget *window, const char *name) {
        return window->findChild<T *>(QString::fromLatin1(name));
    }
    const Translations english_{QProcessEnvironment()}; // as start-up under the C locale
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
    QCOMPARE(jdk->chooserTitle(), QStringLiteral("Select path to the Java JDK directory. Example: "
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
    OutputView *memo = find<OutputView>(CompilerResultsForm, "output_memo");
    QVERIFY(QFontInfo(memo->font()).fixedPitch());
    CompilerResultsForm->setOutputText("A.java:1: error\r\nsecond line\r\n");
    QCOMPARE(memo->text(), QStringLiteral("A.java:1: error\r\nsecond line\r\n"));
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

void TestSecondaryWindows::outputTitleCounts_data() {
    QTest::addColumn<QList<int>>("kinds"); // DiagnosticKind per diagnostic
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QString>("title");
    using K = DiagnosticKind;
    QTest::newRow("none") << QList<int>{} << false << "Compiler output";
    QTest::newRow("three errors, one warning")
        << QList<int>{int(K::Error), int(K::Warning), int(K::Error), int(K::Error)} << true
        << "Compiler output: 3 errors, 1 warning";
    QTest::newRow("one error") << QList<int>{int(K::Error)} << true << "Compiler output: 1 error";
    QTest::newRow("warnings only")
        << QList<int>{int(K::Warning), int(K::Warning)} << false << "Compiler output: 2 warnings";
    QTest::newRow("a kind word of another language")
        << QList<int>{int(K::Error), int(K::Other)} << true
        << "Compiler output: 1 error, 1 other message";
    QTest::newRow("failed without a word") << QList<int>{} << true << "Compiler output: failed";
    QTest::newRow("failed with warnings only")
        << QList<int>{int(K::Warning), int(K::Other)} << true << "Compiler output: failed";
}

// The counts follow the caption; no line is added to the text; the next text drops them.
void TestSecondaryWindows::outputTitleCounts() {
    QFETCH(QList<int>, kinds);
    QFETCH(bool, failed);
    QFETCH(QString, title);
    QString text;
    QList<Diagnostic> diagnostics;
    for (int i = 0; i < kinds.size(); ++i) {
        Diagnostic d;
        d.kind = DiagnosticKind(kinds[i]);
        d.file = QStringLiteral("/p/A.java");
        d.textLine = i;
        d.linkLength = 10;
        diagnostics.append(d);
        text += QStringLiteral("./A.java:%1: x: y\r\n").arg(i + 1);
    }
    CompilerResultsForm->setOutputText(text);
    CompilerResultsForm->setDiagnostics(diagnostics, failed);
    QCOMPARE(CompilerResultsForm->windowTitle(), title);
    QCOMPARE(CompilerResultsForm->outputText(), text);
    CompilerResultsForm->setOutputText(QStringLiteral("Compiling *.java..."));
    QCOMPARE(CompilerResultsForm->windowTitle(), QStringLiteral("Compiler output"));
    QVERIFY(CompilerResultsForm->view()->diagnostics().isEmpty());
}

void TestSecondaryWindows::outputWhileCompiling() {
    int stops = 0;
    CompilerResultsForm->setOutputText(QStringLiteral("Compiling *.java..."));
    CompilerResultsForm->setStopper([&] { ++stops; });
    CompilerResultsForm->showOutput();
    QVERIFY(QTest::qWaitForWindowExposed(CompilerResultsForm));
    QVERIFY(CompilerResultsForm->stopButton()->isVisible());
    // What the compiler prints replaces the first line and grows.
    CompilerResultsForm->showProgress(QStringLiteral("./A.java:1: err"));
    QCOMPARE(CompilerResultsForm->outputText(), QStringLiteral("./A.java:1: err"));
    CompilerResultsForm->showProgress(QStringLiteral("./A.java:1: error: x\r\n"));
    QCOMPARE(CompilerResultsForm->outputText(), QStringLiteral("./A.java:1: error: x\r\n"));
    QTest::keyClick(CompilerResultsForm->view(), Qt::Key_Return); // no Close while it runs
    QVERIFY(CompilerResultsForm->isVisible());
    QTest::keyClick(CompilerResultsForm->view(), Qt::Key_Escape);
    QCOMPARE(stops, 1);
    CompilerResultsForm->stopButton()->click();
    QCOMPARE(stops, 2);
    CompilerResultsForm->close(); // closing the window stops the compiler too
    QCOMPARE(stops, 3);

    CompilerResultsForm->setStopper({});
    QVERIFY(!CompilerResultsForm->stopButton()->isVisibleTo(CompilerResultsForm));
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        CompilerResultsForm->showOutput();
        QVERIFY(QTest::qWaitForWindowExposed(CompilerResultsForm));
        QTest::keyClick(CompilerResultsForm->view(), key);
        QVERIFY2(!CompilerResultsForm->isVisible(), "Escape and Enter close the window");
    }
    QCOMPARE(stops, 3);
}

// F8 and Shift+F8 go round the diagnostics that name a file; a click and Enter choose the link
// they are on.
void TestSecondaryWindows::choosingDiagnostics() {
    QList<Diagnostic> diagnostics{{DiagnosticKind::Error, {}, 0, 0, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        Diagnostic d;
        d.kind = DiagnosticKind::Error;
        d.file = QStringLiteral("/p/A.java");
        d.line = i + 1;
        d.textLine = i + 1;
        d.linkLength = 10;
        diagnostics.append(d);
    }
    CompilerResultsForm->setOutputText("error: invalid flag: -x\r\n./A.java:1: error: a\r\n"
                                       "./A.java:2: error: b\r\n./A.java:3: error: c\r\n");
    CompilerResultsForm->setDiagnostics(diagnostics, true);
    CompilerResultsForm->showOutput();
    QVERIFY(QTest::qWaitForWindowExposed(CompilerResultsForm));
    QSignalSpy chosen(CompilerResultsForm, &TCompilerResultsForm::diagnosticChosen);
    const auto lines = [&] {
        QList<int> out;
        for (const QList<QVariant> &call : chosen)
            out.append(call[0].value<Diagnostic>().line);
        return out;
    };
    QTest::keyClick(CompilerResultsForm, Qt::Key_F8);
    QTest::keyClick(CompilerResultsForm, Qt::Key_F8);
    QTest::keyClick(CompilerResultsForm, Qt::Key_F8);
    QTest::keyClick(CompilerResultsForm, Qt::Key_F8); // round the end
    QTest::keyClick(CompilerResultsForm, Qt::Key_F8, Qt::ShiftModifier);
    QCOMPARE(lines(), QList<int>({1, 2, 3, 1, 3}));
    OutputView *view = CompilerResultsForm->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->linkRect(1).center());
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(lines(), QList<int>({1, 2, 3, 1, 3, 2, 2}));
    QVERIFY(CompilerResultsForm->isVisible()); // Enter on a link does not close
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
    QCOMPARE(lines[1], homePageUrl());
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
    QCOMPARE(shownVersion, versionText());
    QVERIFY(modal);
    QVERIFY(!AboutForm->isVisible());
}

QTEST_MAIN(TestSecondaryWindows)
#include "test_secondary_windows.moc"
