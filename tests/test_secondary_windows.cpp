// The preferences dialog, the compiler output window and the About window, driven for real.
#include "build_settings.h"
#include "support/user_folders_fixture.h"
#include "support/windows_fixture.h"
#include "ui/aboutdialog.h"
#include "ui/compileroutputwindow.h"
#include "ui/mainwindow.h"
#include "ui/output_view.h"
#include "ui/path_edit.h"
#include "ui/preferencesdialog.h"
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
    QCOMPARE(windows_->preferences()->objectName(), QStringLiteral("PreferencesDialog"));
    QCOMPARE(windows_->preferences()->minimumWidth(), 320);
    QCOMPARE(windows_->preferences()->maximumWidth(), 320);
    QCOMPARE(find<QGroupBox>(windows_->preferences(), "jdkPathGroup")->title(),
             QStringLiteral("Path to JDK"));
    QCOMPARE(find<QGroupBox>(windows_->preferences(), "toolsGroup")->title(),
             QStringLiteral("Preferred tools"));
    QCOMPARE(find<QLabel>(windows_->preferences(), "editorPathLabel")->text(),
             QStringLiteral("Text editor:"));
    auto *jdk = find<PathEdit>(windows_->preferences(), "jdkPathEdit");
    auto *editor = find<PathEdit>(windows_->preferences(), "editorPathEdit");
    QCOMPARE(jdk->chooserTitle(), QStringLiteral("Select path to the Java JDK directory. Example: "
                                                 "/usr/lib/jvm/java-17-openjdk-amd64"));
    QCOMPARE(editor->chooserTitle(), QStringLiteral("Select preferred text editor"));
    QCOMPARE(editor->toolTip(),
             QStringLiteral("Set the text editor you want to use for editing files."));
    QVERIFY(jdk->toolTip().startsWith("Select the directory that has the JDK you want to use."));
    QCOMPARE(jdk->chooserButton()->width(), 23);
    auto *buttons = find<QDialogButtonBox>(windows_->preferences(), "buttonBox");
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
    auto *jdk = find<PathEdit>(windows_->preferences(), "jdkPathEdit");
    auto *editor = find<PathEdit>(windows_->preferences(), "editorPathEdit");
    QString offeredJdk, offeredEditor;
    QTimer::singleShot(0, [&] {
        offeredJdk = jdk->text();
        offeredEditor = editor->text();
        jdk->lineEdit()->clear();
        QTest::keyClicks(jdk->lineEdit(), "/opt/jdk ");
        editor->setText("/usr/bin/kate");
        auto *buttons = find<QDialogButtonBox>(windows_->preferences(), "buttonBox");
        buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
    PreferenceFields fields{"/usr/lib/jvm/old", "xdg-open"};
    QCOMPARE(windows_->preferences()->run(fields), ok);
    QCOMPARE(offeredJdk, QStringLiteral("/usr/lib/jvm/old"));
    QCOMPARE(offeredEditor, QStringLiteral("xdg-open"));
    QCOMPARE(fields.jdkDirectory, QStringLiteral("/opt/jdk "));
    QCOMPARE(fields.editor, QStringLiteral("/usr/bin/kate"));
    QVERIFY(!windows_->preferences()->isVisible());
}

void TestSecondaryWindows::compilerOutputWindow() {
    OutputView *memo = find<OutputView>(windows_->output(), "outputView");
    QVERIFY(QFontInfo(memo->font()).fixedPitch());
    windows_->output()->setOutputText("A.java:1: error\r\nsecond line\r\n");
    QCOMPARE(memo->text(), QStringLiteral("A.java:1: error\r\nsecond line\r\n"));
    QCOMPARE(windows_->output()->outputText(),
             QStringLiteral("A.java:1: error\r\nsecond line\r\n"));
    windows_->output()->setOutputText(QString());
    QVERIFY(windows_->output()->outputText().isEmpty());
    windows_->output()->showOutput();
    QVERIFY(QTest::qWaitForWindowExposed(windows_->output()));
    windows_->output()->raiseOutput();
    QVERIFY(!(windows_->output()->windowFlags() & Qt::WindowStaysOnTopHint));
    find<QDialogButtonBox>(windows_->output(), "buttonBox")
        ->button(QDialogButtonBox::Close)
        ->click();
    QVERIFY(!windows_->output()->isVisible());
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
    windows_->output()->setOutputText(text);
    windows_->output()->setDiagnostics(diagnostics, failed);
    QCOMPARE(windows_->output()->windowTitle(), title);
    QCOMPARE(windows_->output()->outputText(), text);
    windows_->output()->setOutputText(QStringLiteral("Compiling *.java..."));
    QCOMPARE(windows_->output()->windowTitle(), QStringLiteral("Compiler output"));
    QVERIFY(windows_->output()->view()->diagnostics().isEmpty());
}

void TestSecondaryWindows::outputWhileCompiling() {
    int stops = 0;
    windows_->output()->setOutputText(QStringLiteral("Compiling *.java..."));
    windows_->output()->setStopper([&] { ++stops; });
    windows_->output()->showOutput();
    QVERIFY(QTest::qWaitForWindowExposed(windows_->output()));
    QVERIFY(windows_->output()->stopButton()->isVisible());
    // What the compiler prints replaces the first line and grows.
    windows_->output()->showProgress(QStringLiteral("./A.java:1: err"));
    QCOMPARE(windows_->output()->outputText(), QStringLiteral("./A.java:1: err"));
    windows_->output()->showProgress(QStringLiteral("./A.java:1: error: x\r\n"));
    QCOMPARE(windows_->output()->outputText(), QStringLiteral("./A.java:1: error: x\r\n"));
    QTest::keyClick(windows_->output()->view(), Qt::Key_Return); // no Close while it runs
    QVERIFY(windows_->output()->isVisible());
    QTest::keyClick(windows_->output()->view(), Qt::Key_Escape);
    QCOMPARE(stops, 1);
    windows_->output()->stopButton()->click();
    QCOMPARE(stops, 2);
    windows_->output()->close(); // closing the window stops the compiler too
    QCOMPARE(stops, 3);

    windows_->output()->setStopper({});
    QVERIFY(!windows_->output()->stopButton()->isVisibleTo(windows_->output()));
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        windows_->output()->showOutput();
        QVERIFY(QTest::qWaitForWindowExposed(windows_->output()));
        QTest::keyClick(windows_->output()->view(), key);
        QVERIFY2(!windows_->output()->isVisible(), "Escape and Enter close the window");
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
    windows_->output()->setOutputText("error: invalid flag: -x\r\n./A.java:1: error: a\r\n"
                                      "./A.java:2: error: b\r\n./A.java:3: error: c\r\n");
    windows_->output()->setDiagnostics(diagnostics, true);
    windows_->output()->showOutput();
    QVERIFY(QTest::qWaitForWindowExposed(windows_->output()));
    QSignalSpy chosen(windows_->output(), &CompilerOutputWindow::diagnosticChosen);
    const auto lines = [&] {
        QList<int> out;
        for (const QList<QVariant> &call : chosen)
            out.append(call[0].value<Diagnostic>().line);
        return out;
    };
    QTest::keyClick(windows_->output(), Qt::Key_F8);
    QTest::keyClick(windows_->output(), Qt::Key_F8);
    QTest::keyClick(windows_->output(), Qt::Key_F8);
    QTest::keyClick(windows_->output(), Qt::Key_F8); // round the end
    QTest::keyClick(windows_->output(), Qt::Key_F8, Qt::ShiftModifier);
    QCOMPARE(lines(), QList<int>({1, 2, 3, 1, 3}));
    OutputView *view = windows_->output()->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->linkRect(1).center());
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(lines(), QList<int>({1, 2, 3, 1, 3, 2, 2}));
    QVERIFY(windows_->output()->isVisible()); // Enter on a link does not close
}

void TestSecondaryWindows::aboutWindow() {
    QVERIFY(windows_->about()->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(find<QLabel>(windows_->about(), "versionLabel")->text(), QStringLiteral("(version)"));
    QLabel *title = find<QLabel>(windows_->about(), "titleLabel");
    QCOMPARE(title->text(), QStringLiteral("Tamso"));
    QVERIFY(title->font().bold());
    QCOMPARE(title->font().pixelSize(), 32);
    QCOMPARE(find<QLabel>(windows_->about(), "iconLabel")->pixmap().size(), QSize(64, 64));
    const QStringList lines = windows_->about()->informationText().split(u'\n');
    QCOMPARE(lines.size(), 11);
    QVERIFY(lines[0].startsWith(QStringLiteral("\u00a9 ")));
    QCOMPARE(lines[1], homePageUrl());
    QVERIFY(lines[4].contains(",  version 2 or"));
    QCOMPARE(lines[9], QStringLiteral("GNU General Public License version 2"));

    windows_->showMain();
    QString shownVersion;
    bool modal = false;
    QTimer::singleShot(0, [&] {
        shownVersion = windows_->about()->versionText();
        modal = windows_->about()->isModal() && windows_->about()->isVisible();
        find<QDialogButtonBox>(windows_->about(), "buttonBox")
            ->button(QDialogButtonBox::Close)
            ->click();
    });
    windows_->main()->findChild<QAction *>("actionAbout")->trigger();
    QCOMPARE(shownVersion, versionText());
    QVERIFY(modal);
    QVERIFY(!windows_->about()->isVisible());
}

QTEST_MAIN(TestSecondaryWindows)
#include "test_secondary_windows.moc"
