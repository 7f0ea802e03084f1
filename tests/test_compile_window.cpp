// Compiling from the main window: in the background, stoppable, and leading to the code.
#include "compile/compilation.h"
#include "jdk/tool_locations.h"
#include "support/fake_program.h"
#include "support/user_folders_fixture.h"
#include "support/windows_fixture.h"
#include "ui/compileroutputwindow.h"
#include "ui/mainwindow.h"
#include "ui/output_view.h"
#include "ui/translations.h"

#include "ui_mainwindow.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <csignal>

using namespace tamso;

namespace {

// Three errors and a warning, as a student writes them.
const char *bad = "public class Bad {\n"
                  "    public static void main(String[] args) {\n"
                  "        int x = \"a\";\n"
                  "        undefinedVar++;\n"
                  "        String s = 5;\n"
                  "    }\n"
                  "    strictfp double half(double d) { return d / 2; }\n"
                  "}\n";

// Two failures, each with one frame in the project: line 8 and line 11, which a helper on line 14
// reaches from a frame on line 11 that is no step of its own.
const char *calculatorTest = "import static org.junit.jupiter.api.Assertions.assertEquals;\n"
                             "import org.junit.jupiter.api.Test;\n"
                             "\n"
                             "class CalculatorTest {\n"
                             "    @Test void adds() { assertEquals(5, 2 + 3); }\n"
                             "    @Test void addsZero() { assertEquals(2, 2 + 0); }\n"
                             "    @Test void twice() {\n"
                             "        assertEquals(8, 4 * 3);\n"
                             "    }\n"
                             "    @Test void viaHelper() {\n"
                             "        check();\n"
                             "    }\n"
                             "    void check() {\n"
                             "        assertEquals(1, 2);\n"
                             "    }\n"
                             "}\n";

} // namespace

// Each test works in its own home folder. init() makes the folder, the project, a hanging compiler
// and a fake editor. The test then adds what files it needs and calls start(), which writes the
// settings and opens the windows. cleanup() takes it all down again. The checks go through key
// presses and clicks, and read what the two fake programs logged.
class TestCompileWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void compileRunsInTheBackground();
    void closingTheMainWindowStopsTheCompile();
    void diagnosticsOpenTheEditor();
    void courseMayAllowAnnotationProcessors_data();
    void courseMayAllowAnnotationProcessors();
    void testFailuresOpenTheEditor();
    void testsNeedJUnit();

private:
    // `jdk` is the folder whose bin/javac Tamso is to run: the hanging one, a logging one or a
    // real JDK. A test calls this itself, after writing whatever the windows should find when they
    // open.
    void start(const QString &jdk, const QByteArray &generalLine = {});
    Ui::MainWindow *ui() const { return windows_->main()->controls(); }
    // The hanging compiler appends its process id to javac.log in the home folder, one line for
    // each start, so this text gives both the ids and the number of starts.
    QString log(const QString &name) const {
        return QString::fromUtf8(test::readFile(folders_->home() + "/" + name + ".log"));
    }

    const Translations english_{QProcessEnvironment()}; // as start-up under the C locale
    // Declared before the windows, so the folders are destroyed after them even where cleanup()
    // did not get to do it.
    std::unique_ptr<test::UserFoldersFixture> folders_;
    std::unique_ptr<test::WindowsFixture> windows_;
    std::unique_ptr<test::FakeProgram> gedit_;
    QString project_;
    // The folder that start() takes as the JDK, not the path of the compiler itself.
    QString hangingJdk_;
};

// Qt Test runs this before each test function and again before each data row, so no row sees the
// files or logs of another.
void TestCompileWindow::init() {
    folders_ = std::make_unique<test::UserFoldersFixture>();
    project_ = folders_->makeDirectory("proj");
    // The project's one source unless a test adds more. The check of the compiler's arguments
    // expects it as the last of them.
    test::writeFile(project_ + "/A.java");
    // A compiler that logs each start and then hangs, as a broken javac may.
    hangingJdk_ = folders_->home() + "/hanging-jdk";
    // `exec` lets sleep take over the shell's process, so the logged id is that of the process
    // that hangs. Without it the sleep would be a child with another id, and the checks that the
    // id is gone would say nothing about it. `>>` keeps the earlier starts in the log.
    test::writeProgram(hangingJdk_ + "/bin/javac",
                       ("#!/bin/sh\necho $$ >> '" + folders_->home() +
                        "/javac.log'\necho working\n" + "exec sleep 600\n")
                           .toUtf8());
    // It takes the editor's place and records its arguments. start() puts this same path in the
    // settings, so the two have to agree.
    gedit_ = std::make_unique<test::FakeProgram>(folders_->home() + "/bin/gedit");
}

// `generalLine`: one more line of the general section.
void TestCompileWindow::start(const QString &jdk, const QByteArray &generalLine) {
    // The general section comes last in the file, so a line added at the end belongs to it:
    // "junit_jar=lib/none.jar" lands right below project_root.
    test::writeFile(folders_->config() + "/Tamso/settings.ini",
                    ("[windows_only]\r\njdk_path=" + jdk + "\r\neditor=" + folders_->home() +
                     "/bin/gedit\r\n\r\n[general]\r\nproject_root=" + project_ + "\r\n")
                            .toUtf8() +
                        (generalLine.isEmpty() ? QByteArray() : generalLine + "\r\n"));
    // This has to follow the writing of the settings, since the last check below expects the
    // workspace to hold the JDK from that file.
    windows_ =
        std::make_unique<test::WindowsFixture>(test::fakeToolPlaces(folders_->home() + "/tools"));
    windows_->showMain();
    windows_->main()->activateWindow();
    // Qt matches shortcuts against the active window, so a key sent before this could be lost.
    QVERIFY(QTest::qWaitForWindowActive(windows_->main()));
    QCOMPARE(windows_->main()->workspace().state().jdkPath, jdk);
}

// The order matters: the windows go first, while their folders still exist, and the folders last,
// since the log of process ids is read from the home folder.
void TestCompileWindow::cleanup() {
    windows_.reset();
    // The working directory belongs to the whole process. It is moved to a place that outlasts the
    // test before the test's own folders go.
    QDir::setCurrent(QDir::tempPath());
    // The log ends in a line break, so a plain split of "12\n" gives "12" and an empty part. The
    // empty part would become 0, and kill() with 0 signals the test's own process group; hence
    // SkipEmptyParts.
    for (const QString &pid : log("javac").split(u'\n', Qt::SkipEmptyParts))
        ::kill(pid.toInt(), SIGKILL); // should the test fail before its stop
    folders_.reset();
}

// The commands are off while the compiler runs: another F9 is dropped, not kept for later.
void TestCompileWindow::compileRunsInTheBackground() {
    start(hangingJdk_);
    QTest::keyClick(windows_->main(), Qt::Key_F9);
    QVERIFY(windows_->output()->isVisible());
    // The script writes a bare line feed and the window holds CR LF. Waiting for this text also
    // makes sure that the process id is in the log, as the script writes that first.
    QTRY_COMPARE(windows_->output()->outputText(), QStringLiteral("working\r\n"));
    QVERIFY(windows_->main()->compilation().isRunning());
    QVERIFY(windows_->output()->stopButton()->isVisible());
    // What could start other work or change the project is off during a compile, while Quit stays
    // on.
    QVERIFY(!ui()->actionCompileProject->isEnabled());
    QVERIFY(!ui()->actionChooseProjectRoot->isEnabled());
    QVERIFY(!ui()->actionNextDiagnostic->isEnabled());
    QVERIFY(!ui()->centralWidget->isEnabled());
    QVERIFY(ui()->actionQuit->isEnabled());
    // The output window has opened by now, so the main window is made active again before it gets
    // the keys. That they did nothing shows at the end of the test, where the log is counted.
    windows_->main()->activateWindow();
    QTest::keyClick(windows_->main(), Qt::Key_F9);
    QTest::keyClick(windows_->main(), Qt::Key_F6);

    // Escape goes to the output's text view. While the compiler runs it stops the run, and once
    // nothing runs it hides the window, as the second Escape below checks.
    QTest::keyClick(windows_->output()->view(), Qt::Key_Escape);
    QTRY_VERIFY(!windows_->main()->compilation().isRunning());
    QCOMPARE(windows_->output()->outputText(), QStringLiteral("working\r\nCompilation stopped."));
    // Signal 0 sends nothing and merely asks whether the process exists. A result other than 0
    // means it is gone, and also that it was waited for, since a zombie would still be found. The
    // log has one line here, so trimming leaves a single number.
    QVERIFY(::kill(log("javac").trimmed().toInt(), 0) != 0);
    QVERIFY(windows_->output()->isVisible()); // the first Escape only stopped
    QVERIFY(!windows_->output()->stopButton()->isVisible());
    QVERIFY(ui()->actionCompileProject->isEnabled() && ui()->centralWidget->isEnabled());
    QVERIFY(!ui()->actionCompileSelectedFile->isEnabled()); // until a source is selected again
    QTest::keyClick(windows_->output()->view(), Qt::Key_Escape);
    QVERIFY(!windows_->output()->isVisible());

    // The next compile is the compiler's second start: the keys pressed while it ran were
    // dropped. Had one been kept, it would have run again by now, and this F9 would be refused.
    test::writeProgram(hangingJdk_ + "/bin/javac",
                       ("#!/bin/sh\necho $$ >> '" + folders_->home() + "/javac.log'\n").toUtf8());
    windows_->main()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(windows_->main()));
    QTest::keyClick(windows_->main(), Qt::Key_F9);
    // The new script logs its start and ends without a word, so the text is Tamso's own. Nothing
    // is left of the stopped run's output.
    QTRY_COMPARE(windows_->output()->outputText(),
                 QStringLiteral("Done compiling *.java\r\nNo errors or warnings."));
    // One line from the hanging start and one from this start. A third would mean that a key
    // pressed during the run had started a compile.
    QCOMPARE(log("javac").count(u'\n'), 2);
}

void TestCompileWindow::closingTheMainWindowStopsTheCompile() {
    start(hangingJdk_);
    QTest::keyClick(windows_->main(), Qt::Key_F9);
    QTRY_COMPARE(windows_->output()->outputText(), QStringLiteral("working\r\n"));
    const QString settings = folders_->config() + "/Tamso/settings.ini";
    // With the file gone, finding it again after the close proves that closing wrote it, even with
    // a compile still running.
    QFile::remove(settings);
    QVERIFY(windows_->main()->close());
    // There is no waiting here, unlike after Escape: the compile has to be over by the time
    // close() returns.
    QVERIFY(!windows_->main()->compilation().isRunning());
    QVERIFY(::kill(log("javac").trimmed().toInt(), 0) != 0);
    QVERIFY(test::readFile(settings).contains("project_root=" + project_.toUtf8()));
}

// F8 from the main window opens the editor at each diagnostic in turn; so does a link.
void TestCompileWindow::diagnosticsOpenTheEditor() {
    test::writeFile(project_ + "/Bad.java", bad);
    // This needs a real JDK, because the positions and the counts below come from javac's own
    // messages.
    start(findJdk(QStringLiteral("/usr/lib/jvm")));
    QTest::keyClick(windows_->main(), Qt::Key_F9);
    // A real compiler may need longer than the five seconds that QTRY_VERIFY waits by default.
    QTRY_VERIFY_WITH_TIMEOUT(!windows_->main()->compilation().isRunning(), 60000);
    QCOMPARE(windows_->output()->windowTitle(),
             QStringLiteral("Compiler output: 3 errors, 1 warning"));
    QVERIFY(windows_->output()->outputText().startsWith("Bad.java:3: error: "));
    const QString file = project_ + "/Bad.java";
    windows_->main()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(windows_->main()));
    QTest::keyClick(windows_->main(), Qt::Key_F8);
    QTRY_COMPARE(gedit_->calls().size(), 1);
    QCOMPARE(gedit_->call(0), (QStringList{"+3:17", file}));
    QTest::keyClick(windows_->main(), Qt::Key_F8);
    QTRY_COMPARE(gedit_->calls().size(), 2);
    QCOMPARE(gedit_->call(1), (QStringList{"+4:9", file}));
    QTest::keyClick(windows_->main(), Qt::Key_F8, Qt::ShiftModifier);
    QTRY_COMPARE(gedit_->calls().size(), 3);
    QCOMPARE(gedit_->call(2), (QStringList{"+3:17", file}));
    OutputView *view = windows_->output()->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->linkRect(2).center());
    QTRY_COMPARE(gedit_->calls().size(), 4);
    QCOMPARE(gedit_->call(3), (QStringList{"+5:20", file}));

    QFile::remove(file);
    QTest::keyClick(windows_->main(), Qt::Key_F8);
    // The prompter records the question, so the test can read it here. F8 has asked by the time
    // the key press returns, hence no waiting.
    QCOMPARE(windows_->prompter.asked.size(), 1);
    QCOMPARE(windows_->prompter.asked[0].caption, QStringLiteral("No such file"));
    QCOMPARE(windows_->prompter.asked[0].text, "The file\r\n" + file + "\r\n does not exist.");
    // With the file back, the next F8 is the editor's fifth call: the missing file opened nothing.
    test::writeFile(file, bad);
    QTest::keyClick(windows_->main(), Qt::Key_F8);
    QTRY_COMPARE(gedit_->calls().size(), 5);
    QCOMPARE(gedit_->call(4), (QStringList{"+3:17", file})); // round to the first again
}

// The rows pair a settings line with a JDK version. Without a plain "true" the processors are
// switched off by three arguments. With it, JDK 17 or an unknown version gets nothing extra, and
// JDK 23 or later gets -proc:full, since from 23 on javac no longer runs processors found on the
// class path unless told to.
void TestCompileWindow::courseMayAllowAnnotationProcessors_data() {
    QTest::addColumn<QByteArray>("line");    // in the general section; empty for none
    QTest::addColumn<QByteArray>("release"); // the JDK's release file; empty for none
    QTest::addColumn<QStringList>("processing");
    // The last item is the value of -processorpath, so the three have to stay together and in this
    // order.
    const QStringList none{"-proc:none", "-processorpath", ""};
    const QByteArray jdk17 = "JAVA_VERSION=\"17.0.2\"\n", jdk25 = "JAVA_VERSION=\"25.0.1\"\n";
    QTest::newRow("not set") << QByteArray() << jdk17 << none;
    QTest::newRow("not set, JDK 25") << QByteArray() << jdk25 << none;
    QTest::newRow("allowed") << QByteArray("annotation_processing=true") << jdk17 << QStringList();
    QTest::newRow("allowed, JDK 25 told to run them")
        << QByteArray("annotation_processing=true") << jdk25 << QStringList{"-proc:full"};
    // "23-ea" has no dot after the major number, so the version must be read up to the hyphen. It
    // is also the first version that needs the option.
    QTest::newRow("allowed, JDK 23 early access told to run them")
        << QByteArray("annotation_processing=true") << QByteArray("JAVA_VERSION=\"23-ea\"\n")
        << QStringList{"-proc:full"};
    QTest::newRow("allowed, no release file")
        << QByteArray("annotation_processing=true") << QByteArray() << QStringList();
    // Case does not matter when the word is read, but the test also expects the line to be written
    // back in capitals, as it was.
    QTest::newRow("allowed in capitals")
        << QByteArray("annotation_processing=TRUE") << jdk25 << QStringList{"-proc:full"};
    QTest::newRow("not allowed") << QByteArray("annotation_processing=false") << jdk25 << none;
    QTest::newRow("a word that is not true")
        << QByteArray("annotation_processing=yes") << jdk17 << none;
}

// A course that uses a processor says so in the settings file; Tamso reads the line and keeps it.
void TestCompileWindow::courseMayAllowAnnotationProcessors() {
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, release);
    QFETCH(QStringList, processing);
    const QString jdk = folders_->home() + "/logging-jdk";
    // A compiler that records its arguments, so that the whole command line can be compared and
    // not just the part about processors.
    const test::FakeProgram javac(jdk + "/bin/javac");
    if (!release.isEmpty())
        test::writeFile(jdk + "/release", release);
    start(jdk, line);
    QTest::keyClick(windows_->main(), Qt::Key_F9);
    QTRY_VERIFY(!windows_->main()->compilation().isRunning());
    // The expected paths use the root as the workspace holds it, rather than the text the test put
    // in the settings.
    const QString root = windows_->main()->workspace().state().projectRoot;
    const QStringList paths{"-sourcepath", root, "-classpath", root, "A.java"};
    // The order is fixed: general options, then those about processors, then paths and sources.
    // For "allowed" with JDK 17 the middle part is empty, and -sourcepath follows -g directly.
    QCOMPARE(javac.call(), QStringList({"-encoding", "UTF-8", "-g"}) + processing + paths);
    // Closing writes the settings anew, so the file read next is Tamso's own and no longer the one
    // from start().
    QVERIFY(windows_->main()->close());
    const QByteArray settings = test::readFile(folders_->config() + "/Tamso/settings.ini");
    // The line breaks on both sides make this a match of the whole line. Where no line was given,
    // the key must not appear at all, not even with a default.
    QVERIFY2(line.isEmpty() ? !settings.contains("annotation_processing")
                            : settings.contains("\r\n" + line + "\r\n"),
             settings.constData());
}

// Ctrl+T runs the directory's test class; F8 and Shift+F8 step through each failure's first
// frame in the project, and a click on any project frame opens the editor there too.
void TestCompileWindow::testFailuresOpenTheEditor() {
    const QString jdk = findJdk(QStringLiteral("/usr/lib/jvm"));
    const QString junit = QStringLiteral("/usr/share/java/junit-platform-console-standalone.jar");
    QVERIFY2(QFileInfo(junit).isFile(), "Debian's junit5 package");
    const QString file = project_ + "/CalculatorTest.java";
    test::writeFile(file, calculatorTest);
    QProcess javac;
    javac.setWorkingDirectory(project_);
    // The class is compiled here, outside Tamso, so that the project holds CalculatorTest.class
    // before the tests are run from the window.
    javac.start(jdk + "/bin/javac", {"-cp", junit, "CalculatorTest.java"});
    QVERIFY(javac.waitForFinished(60000) && javac.exitCode() == 0);
    start(jdk, "junit_jar=" + junit.toUtf8());
    QTest::keyClick(windows_->main(), Qt::Key_T, Qt::ControlModifier);
    QVERIFY(windows_->output()->isVisible());
    // The command is off while the tests run, and the next line takes its coming back on as the
    // sign that the run has ended.
    QVERIFY(!ui()->actionRunTests->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(ui()->actionRunTests->isEnabled(), 60000);
    // adds and addsZero pass, twice and viaHelper fail. The text before the summary is left out of
    // the comparison but printed if it fails.
    QVERIFY2(
        windows_->output()->outputText().endsWith("\r\n4 tests: 2 passed, 2 failed, 0 skipped."),
        qPrintable(windows_->output()->outputText()));
    QCOMPARE(windows_->output()->windowTitle(), QStringLiteral("Compiler output: 2 failed tests"));
    windows_->main()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(windows_->main()));
    QStringList opened;
    // There are two failures and three presses, so the third has to come round to the first. `i`
    // is the number of calls so far, which makes the newest call number i - 1.
    for (int i = 1; i <= 3; ++i) {
        QTest::keyClick(windows_->main(), Qt::Key_F8);
        QTRY_COMPARE(gedit_->calls().size(), i);
        opened.append(gedit_->call(i - 1).join(u' '));
    }
    QCOMPARE(opened[2], opened[0]); // round the end
    opened.removeLast();
    // The current place is the first failure again, so one step back goes past the start to the
    // last one, opened[1].
    QTest::keyClick(windows_->main(), Qt::Key_F8, Qt::ShiftModifier);
    QTRY_COMPARE(gedit_->calls().size(), 4);
    QCOMPARE(gedit_->call(3).join(u' '), opened[1]);
    // JUnit does not promise to run methods in the order of the source, so the two places are
    // sorted before the comparison. They are sorted as text, which puts "+14" before "+8".
    opened.sort();
    QCOMPARE(opened, (QStringList{"+14:1 " + file, "+8:1 " + file}));
    OutputView *view = windows_->output()->view();
    const QList<Diagnostic> &links = view->diagnostics();
    const auto helper = std::find_if(links.cbegin(), links.cend(),
                                     [](const Diagnostic &d) { return d.line == 11; });
    QVERIFY(helper != links.cend() && !helper->step);
    const int index = int(helper - links.cbegin());
    // The click needs a point inside the visible part of the text, so the link is made current
    // before its rectangle is asked for.
    view->setCurrentLink(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->linkRect(index).center());
    QTRY_COMPARE(gedit_->calls().size(), 5);
    QCOMPARE(gedit_->call(4), (QStringList{"+11:1", file}));
}

// A course's junit_jar that names no file, and no package: the box, and nothing runs.
void TestCompileWindow::testsNeedJUnit() {
    // The hanging JDK will do here, as the missing JUnit has to be noticed before anything is
    // started.
    start(hangingJdk_, "junit_jar=lib/none.jar");
    QTest::keyClick(windows_->main(), Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(windows_->prompter.asked.size(), 1);
    QCOMPARE(windows_->prompter.asked[0].caption, QStringLiteral("JUnit not found"));
    // A test run shows the output window at once, so a hidden window means that none began.
    QVERIFY(!windows_->output()->isVisible());
}

QTEST_MAIN(TestCompileWindow)
#include "test_compile_window.moc"
