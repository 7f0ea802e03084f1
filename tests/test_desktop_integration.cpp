// Tamso on the desktop: where F1's help is found and how a failed opening of the help, a folder or
// the home page shows, the project root given on the command line, and the work kept back until
// the main window has painted.
#include "build_settings.h"
#include "platform/desktop_services.h"
#include "process/failure.h"
#include "support/fake_program.h"
#include "support/user_folders_fixture.h"
#include "support/windows_fixture.h"
#include "ui/aboutdialog.h"
#include "ui/compileroutputwindow.h"
#include "ui/first_paint.h"
#include "ui/mainwindow.h"
#include "ui/preferencesdialog.h"

#include "ui_mainwindow.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTest>

using namespace tamso;

namespace {

// Counts the paint events a widget gets.
class PaintCount final : public QObject {
public:
    // The filter only watches; it does not own the widget. It must be attached after the paints
    // that should not count.
    explicit PaintCount(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False lets the event go on to the widget, which paints as usual.
        return false;
    }
};

// What happens to a window before its first paint.
using BeforePaint = std::function<void(QWidget &)>;
// A command given to the main window.
using Command = std::function<void(MainWindow &)>;

// The fake xdg-open's body that cannot start: its interpreter is not there.
const QString cannotStart = "!";

} // namespace

// Makes the two function types usable as columns of test data. The macro specialises a Qt
// template, so it stands outside the namespaces.
Q_DECLARE_METATYPE(BeforePaint)
Q_DECLARE_METATYPE(Command)

class TestDesktopIntegration : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void helpAddress_data();
    void helpAddress();
    void openDocument_data();
    void openDocument();
    void helpKeyReportsWhatCouldNotOpen_data();
    void helpKeyReportsWhatCouldNotOpen();
    void helpKeyHandsTheAddressToXdgOpen();
    void lateFailureCountsAsOpened_data();
    void lateFailureCountsAsOpened();
    void foldersAndHomePageReportWhatCouldNotOpen_data();
    void foldersAndHomePageReportWhatCouldNotOpen();
    void rootGivenForThisRun_data();
    void rootGivenForThisRun();
    void workAfterFirstPaint_data();
    void workAfterFirstPaint();
    void secondaryWindowsOwnedByTheMainWindow();

private:
    void fakeXdgOpen(const QString &body);
    void useXdgOpen(const QString &script);
    // Reads the settings file and not the running program's state, so it shows what a later start
    // would find.
    QString storedRoot() const;

    std::unique_ptr<test::UserFoldersFixture> folders_;
    // Null in the rows where no recording fake is made, which the tests use to tell whether there
    // are calls to compare.
    std::unique_ptr<test::FakeProgram> xdgOpen_;
    QString originalPath_;
};

void TestDesktopIntegration::init() {
    folders_ = std::make_unique<test::UserFoldersFixture>();
    originalPath_ = qEnvironmentVariable("PATH");
    // The test's bin folder goes first, so a fake placed there later is found before the desktop's
    // real xdg-open.
    qputenv("PATH", (folders_->home() + "/bin:" + originalPath_).toUtf8());
}

void TestDesktopIntegration::cleanup() {
    qputenv("PATH", originalPath_.toUtf8());
    xdgOpen_.reset();
    folders_.reset();
}

void TestDesktopIntegration::fakeXdgOpen(const QString &body) {
    // The fake records the arguments of its calls, which the tests read back through calls() and
    // call().
    xdgOpen_ =
        std::make_unique<test::FakeProgram>(folders_->home() + "/bin/xdg-open", body.toUtf8());
}

// An empty script: no xdg-open anywhere on PATH; cannotStart: one whose interpreter is missing.
void TestDesktopIntegration::useXdgOpen(const QString &script) {
    // PATH is cut down to the test's own folder, which holds no xdg-open. The failing script below
    // is a different case: there the file is found and may be run, but the system cannot start it.
    // The two give different reasons, "is not installed" and "could not be started".
    if (script.isEmpty())
        qputenv("PATH", (folders_->home() + "/bin").toUtf8());
    else if (script == cannotStart)
        test::writeProgram(folders_->home() + "/bin/xdg-open", "#!/nonexistent/sh\nexit 0\n");
    else
        fakeXdgOpen(script);
}

QString TestDesktopIntegration::storedRoot() const {
    const QByteArray ini = test::readFile(folders_->config() + "/Tamso/settings.ini");
    // 13 is the length of "project_root=", so mid(13) leaves the value. trimmed() takes off the
    // carriage return that remains from the CRLF line end after the split.
    for (const QByteArray &line : ini.split('\n'))
        if (line.startsWith("project_root="))
            return QString::fromUtf8(line.mid(13).trimmed());
    // Not a path, so a missing entry fails the comparison and shows plainly in its message.
    return "(none)";
}

// Folders below home: "prefix" holds an installed copy, "build" and "source" a build tree.
// Program folders are named below home; "-" means no installed pages, no source pages.
void TestDesktopIntegration::helpAddress_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("sourcePages");
    QTest::addColumn<QString>("expected");

    // Passed in by the test, so the expected result does not depend on the address set for the
    // build.
    const QString online = "https://example.org/help/2.0/";
    const QString installed = "prefix/share/tamso/help/2.0/index.html";
    const QString source = "source/docs/help/2.0/index.html";
    // The source pages exist here too and must not win over the installed ones.
    QTest::newRow("installed pages beside the program")
        << "prefix/bin" << true << true << installed;
    QTest::newRow("build tree uses the source pages") << "build" << false << true << source;
    // The program's folder is named through a symbolic link, so comparing the two paths as text
    // would not find it to be the build folder.
    QTest::newRow("build tree reached through a link")
        << "link-to-build" << false << true << source;
    // The source pages exist, but the program runs from a folder other than the build folder, so
    // they are left alone.
    QTest::newRow("another program does not use the source pages")
        << "prefix/bin" << false << true << online;
    QTest::newRow("build tree without pages goes online") << "build" << false << false << online;
}

void TestDesktopIntegration::helpAddress() {
    QFETCH(QString, program);
    QFETCH(bool, installed);
    QFETCH(bool, sourcePages);
    QFETCH(QString, expected);
    const QString home = folders_->home();
    // Both folders exist in each row, so that the link made below resolves and the rows differ
    // only in the program's folder and the pages.
    QDir().mkpath(home + "/prefix/bin");
    QDir().mkpath(home + "/build");
    QVERIFY(QFile::link(home + "/build", home + "/link-to-build"));
    if (installed)
        test::writeFile(home + "/prefix/share/tamso/help/2.0/index.html", "<html>");
    if (sourcePages)
        test::writeFile(home + "/source/docs/help/2.0/index.html", "<html>");
    // The program's folder, the build folder and the source folder, in that order. With program
    // "link-to-build" the first resolves to the second, and the answer is the page under
    // source/docs.
    const HelpPlaces places{home + "/" + program, home + "/build", home + "/source"};
    // The namespace is needed: inside this class the plain name means the test function.
    const QString address = tamso::helpAddress(places, "https://example.org/help/2.0/");
    // A web address is expected as it stands, while a local page is named below home and compared
    // as a full path.
    QCOMPARE(address, expected.startsWith("https:") ? expected : home + "/" + expected);
}

void TestDesktopIntegration::openDocument_data() {
    QTest::addColumn<QString>("script"); // the fake's body; empty: no xdg-open on PATH
    QTest::addColumn<QString>("reason"); // empty: no failure

    // An empty reason means that the callback must not be called.
    QTest::newRow("the desktop takes it") << "exit 0"
                                          << "";
    // Statuses 2, 3 and 4 are failures that xdg-open itself defines, so each has words of its own
    // here.
    QTest::newRow("no browser") << "exit 3"
                                << "no program to show it was found (xdg-open status 3)";
    QTest::newRow("the browser fails")
        << "exit 4"
        << "the program that should show it failed (xdg-open status 4)";
    QTest::newRow("missing page") << "exit 2"
                                  << "the page does not exist";
    // Not one of xdg-open's own statuses, so the reason just gives the number.
    QTest::newRow("other status") << "exit 9"
                                  << "xdg-open ended with status 9";
    // The shell kills itself, so the process ends without an exit status and has to be told apart
    // from the numbered failures.
    QTest::newRow("killed") << "kill -9 $$"
                            << "xdg-open was ended by a signal";
    QTest::newRow("not installed") << ""
                                   << "xdg-open is not installed";
}

void TestDesktopIntegration::openDocument() {
    QFETCH(QString, script);
    QFETCH(QString, reason);
    // The PATH has to be set up before openDocument() looks for the program.
    useXdgOpen(script);
    // Becomes the parent of the process that is started, which lets the test see when that process
    // has been dealt with.
    QObject context;
    QStringList reasons;
    // The space in the name shows that the target arrives as one argument and is not split on the
    // way.
    const QString target = folders_->home() + "/a page.html";
    tamso::openDocument(target, &context, [&](const QString &why) { reasons << why; });
    // Success calls nothing back, so the disappearance of the process is the one sign of the end
    // that works for all rows.
    QTRY_VERIFY(context.findChildren<QProcess *>().isEmpty());
    // Compares the whole list, so a reason reported twice would fail as well.
    QCOMPARE(reasons, reason.isEmpty() ? QStringList() : QStringList{reason});
    // Without a script there is no fake, and xdgOpen_ is null.
    if (!script.isEmpty())
        QCOMPARE(xdgOpen_->calls(), QList<QStringList>{{target}});
}

void TestDesktopIntegration::helpKeyReportsWhatCouldNotOpen_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("reason");
    // openDocument covers the list of reasons; these rows check that a reason reaches the user in
    // a box.
    QTest::newRow("no browser") << "exit 3"
                                << "no program to show it was found (xdg-open status 3)";
    QTest::newRow("the browser fails")
        << "exit 4"
        << "the program that should show it failed (xdg-open status 4)";
    QTest::newRow("no xdg-open") << ""
                                 << "xdg-open is not installed";
}

// The test program is neither installed nor in the build folder, so its help is the web address.
// OK alone: no answer to the box can end Tamso.
void TestDesktopIntegration::helpKeyReportsWhatCouldNotOpen() {
    QFETCH(QString, script);
    QFETCH(QString, reason);
    useXdgOpen(script);
    test::WindowsFixture windows(test::fakeToolPlaces(folders_->home() + "/tools"));
    windows.prompter.cancel(); // the directory dialog of the first start
    windows.showMain();
    // Drops the record of the first start's dialog, so that the count below is that of the help
    // box alone.
    windows.prompter.asked.clear();
    QTest::keyClick(windows.main(), Qt::Key_F1);
    // The failure comes back through the event loop some time after the key, hence the wait.
    QTRY_COMPARE(windows.prompter.asked.size(), 1);
    const test::Asked report = windows.prompter.asked[0];
    QCOMPARE(report.kind, BoxKind::Error);
    QCOMPARE(report.buttons, BoxButtons::Ok);
    QCOMPARE(report.caption, QStringLiteral("Help not available"));
    QCOMPARE(report.text, "Tamso could not open the help at " + onlineHelpUrl() + ": " + reason);
}

void TestDesktopIntegration::helpKeyHandsTheAddressToXdgOpen() {
    fakeXdgOpen("exit 0");
    test::WindowsFixture windows(test::fakeToolPlaces(folders_->home() + "/tools"));
    windows.prompter.cancel();
    windows.showMain();
    windows.prompter.asked.clear();
    QTest::keyClick(windows.main(), Qt::Key_F1);
    // Waits until the fake has recorded its call; call() is read only then.
    QTRY_COMPARE(xdgOpen_->calls().size(), 1);
    QCOMPARE(xdgOpen_->call(), QStringList{onlineHelpUrl()});
    // Its end is handled once its process is gone: only then can the absence of a box tell.
    QTRY_VERIFY(windows.main()->findChildren<QProcess *>().isEmpty());
    QVERIFY(windows.prompter.asked.isEmpty());
}

void TestDesktopIntegration::lateFailureCountsAsOpened_data() {
    QTest::addColumn<int>("patience"); // milliseconds
    QTest::addColumn<QString>("reason");
    // Ten minutes, far longer than the test takes, so the failure falls within the patience
    // however slow the machine is.
    QTest::newRow("a failure within the patience is reported")
        << 600000 << "the program that should show it failed (xdg-open status 4)";
    // Short enough to be waited out in the test.
    QTest::newRow("one after it is none: the folder was opened") << 50 << "";
}

// As xdg-open without a desktop does: it waits for the program it started (here until the test
// lets it go, once the patience is over), then passes on that program's failure.
void TestDesktopIntegration::lateFailureCountsAsOpened() {
    QFETCH(int, patience);
    QFETCH(QString, reason);
    // While this file does not exist the fake keeps running, so the test decides when the failure
    // happens and does not depend on a fixed sleep.
    const QString release = folders_->home() + "/closed";
    fakeXdgOpen("while [ ! -e '" + release + "' ]; do sleep 0.02; done; exit 4");
    QObject context;
    QStringList reasons;
    // Gives the patience explicitly; the other test of openDocument leaves it at its default.
    tamso::openDocument(
        folders_->home(), &context, [&](const QString &why) { reasons << why; },
        std::chrono::milliseconds(patience));
    QElapsedTimer since;
    since.start();
    // The fake must have started before it is let go, or the test would not show a program that
    // was open for a while.
    QTRY_COMPARE(xdgOpen_->calls().size(), 1);
    // Only the short row waits here. The long row releases the fake at once, well inside its ten
    // minutes.
    if (reason.isEmpty()) // the patience, which began before `since`, is over
        QTRY_VERIFY(since.hasExpired(patience));
    // Ends the fake's loop. It exits with 4 in both rows, so the time alone decides whether a
    // reason is reported.
    test::writeFile(release);
    QTRY_VERIFY(context.findChildren<QProcess *>().isEmpty());
    QCOMPARE(reasons, reason.isEmpty() ? QStringList() : QStringList{reason});
}

// The box Help shows, with OK alone, for the project root (by the menu and the status bar) and the
// home page; "@" stands for the project root.
void TestDesktopIntegration::foldersAndHomePageReportWhatCouldNotOpen_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("caption"); // empty: opened, no box
    QTest::addColumn<QString>("reason");
    // The commands are stored in the rows as functions and run later, on the main window that the
    // test makes for its row.
    const Command browseRoot = [](MainWindow &main) {
        main.controls()->actionBrowseProjectRoot->trigger();
    };
    const Command browseActive = [](MainWindow &main) {
        main.controls()->actionBrowseActiveDirectory->trigger();
    };
    const Command statusBarClick = [](MainWindow &main) {
        QTest::mouseClick(main.statusPanel(), Qt::LeftButton);
    };
    const Command homePage = [](MainWindow &main) { main.controls()->actionHomePage->trigger(); };
    const QString folder = "Folder not available";
    const QString page = "Home page not available";
    const QString noProgram = "no program to show it was found (xdg-open status 3)";
    const QString failed = "the program that should show it failed (xdg-open status 4)";
    QTest::newRow("Browse project directory, no file manager") << browseRoot << "exit 3"
                                                               << "@" << folder << noProgram;
    // Nothing has been selected after the start, so the active directory is the project root and
    // the target is "@" here too.
    QTest::newRow("Browse active directory, the file manager fails") << browseActive << "exit 4"
                                                                     << "@" << folder << failed;
    QTest::newRow("the status bar, no xdg-open") << statusBarClick << ""
                                                 << "@" << folder << "xdg-open is not installed";
    QTest::newRow("Browse project directory, xdg-open cannot start")
        << browseRoot << cannotStart << "@" << folder << "xdg-open could not be started";
    // With an empty caption the test expects the call to xdg-open and no box.
    QTest::newRow("Browse active directory opened") << browseActive << "exit 0"
                                                    << "@"
                                                    << ""
                                                    << "";
    QTest::newRow("Home page, no browser")
        << homePage << "exit 3" << homePageUrl() << page << noProgram;
    QTest::newRow("Home page, xdg-open cannot start")
        << homePage << cannotStart << homePageUrl() << page << "xdg-open could not be started";
    QTest::newRow("Home page opened") << homePage << "exit 0" << homePageUrl() << ""
                                      << "";
}

void TestDesktopIntegration::foldersAndHomePageReportWhatCouldNotOpen() {
    QFETCH(Command, command);
    QFETCH(QString, script);
    QFETCH(QString, target);
    QFETCH(QString, caption);
    QFETCH(QString, reason);
    const QString root = folders_->makeDirectory("java");
    // With a root already stored, the start has no directory to ask for, so no answer is queued
    // for the prompter.
    test::writeFile(folders_->config() + "/Tamso/settings.ini",
                    ("[general]\r\nproject_root=" + root + "\r\n").toUtf8());
    // QFETCH makes a local copy, so the replacement does not alter the row.
    target.replace("@", root);
    useXdgOpen(script);
    test::WindowsFixture windows(test::fakeToolPlaces(folders_->home() + "/tools"));
    windows.showMain();
    // Makes sure the stored root was taken up; otherwise the commands would be checked against the
    // wrong folder.
    QCOMPARE(windows.main()->workspace().state().projectRoot, root);
    windows.prompter.asked.clear();
    command(*windows.main());
    // Only a recording fake leaves calls to compare. The rows without xdg-open, or with one that
    // cannot start, have none. The list must hold exactly one call with one argument.
    if (xdgOpen_)
        QTRY_COMPARE(xdgOpen_->calls(), QList<QStringList>{{target}});
    if (caption.isEmpty()) {
        // A box could still come while the process is being dealt with, so its absence counts only
        // once the process is gone.
        QTRY_VERIFY(windows.main()->findChildren<QProcess *>().isEmpty());
        QVERIFY(windows.prompter.asked.isEmpty());
        return;
    }
    QTRY_COMPARE(windows.prompter.asked.size(), 1);
    const test::Asked report = windows.prompter.asked[0];
    QCOMPARE(report.kind, BoxKind::Error);
    QCOMPARE(report.buttons, BoxButtons::Ok);
    QCOMPARE(report.caption, caption);
    // The caption selects the opening words, since the folder and the home page are worded
    // differently; the target and the reason follow in the same way for both.
    QCOMPARE(report.text,
             (caption == "Folder not available" ? "Tamso could not open the folder "
                                                : "Tamso could not open the home page at ") +
                 target + ": " + reason);
}

// The stored root is "stored"; the command line gives `given` (below home, "." for home itself).
void TestDesktopIntegration::rootGivenForThisRun_data() {
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("refusal"); // the box's text, or empty for none
    QTest::addColumn<QString>("chosen");  // the dialog's answer after a refusal, or empty
    QTest::addColumn<QString>("adopted");
    QTest::addColumn<QString>("again"); // chosen with Ctrl+P in the run, or empty
    QTest::addColumn<QString>("kept");  // the root in the settings file then, and after the quit

    // The given root is used for this run while the file still holds the stored one.
    QTest::newRow("adopted, not remembered") << "lab"
                                             << ""
                                             << ""
                                             << "lab"
                                             << ""
                                             << "stored";
    // The root in use does not change here, yet the choice must be stored: a save that took place
    // only on a change of root would miss it.
    QTest::newRow("the same root chosen again with Ctrl+P is remembered") << "lab"
                                                                          << ""
                                                                          << ""
                                                                          << "lab"
                                                                          << "lab"
                                                                          << "lab";
    QTest::newRow("another root chosen with Ctrl+P is remembered") << "lab"
                                                                   << ""
                                                                   << ""
                                                                   << "lab"
                                                                   << "other"
                                                                   << "other";
    QTest::newRow("a name with a line break refused, then a chosen root is remembered")
        << "line\nbreak"
        << "A folder whose name holds a line break cannot be a Tamso project root."
        << "other"
        << "other"
        << ""
        << "other";
    QTest::newRow("home refused, then a chosen root is remembered")
        << "."
        << "You cannot use your home directory as a Tamso project root."
        << "other"
        << "other"
        << ""
        << "other";
    // Cancelling after the refusal falls back to the stored root and does not leave the program
    // without one.
    QTest::newRow("Desktop refused, dialog cancelled: the stored root opened and kept")
        << "Desktop"
        << "You cannot use your Desktop as a Tamso project root."
        << ""
        << "stored"
        << ""
        << "stored";
}

void TestDesktopIntegration::rootGivenForThisRun() {
    QFETCH(QString, given);
    QFETCH(QString, refusal);
    QFETCH(QString, chosen);
    QFETCH(QString, adopted);
    QFETCH(QString, again);
    QFETCH(QString, kept);
    const QString home = folders_->home();
    // The refused folders exist as well, so a refusal comes from what the folder is and not from
    // its being absent.
    for (const char *dir : {"stored", "lab", "other", "Desktop", "line\nbreak"})
        folders_->makeDirectory(dir);
    test::writeFile(folders_->config() + "/Tamso/settings.ini",
                    ("[general]\r\nproject_root=" + home + "/stored\r\n").toUtf8());
    test::WindowsFixture windows(test::fakeToolPlaces(home + "/tools"));
    // Given before the window is shown, because the start, with its questions, takes place in
    // showMain().
    windows.main()->openAtStart(given == "." ? home : home + "/" + given);
    // The answers are queued in the order of the questions: OK for the refusal, then the directory
    // dialog.
    if (!refusal.isEmpty())
        windows.prompter.answer(BoxAnswer::Ok);
    // Queued for the rows without a refusal too, where it may stay unused.
    if (chosen.isEmpty())
        windows.prompter.cancel();
    else
        windows.prompter.answerText(home + "/" + chosen);
    windows.showMain();
    QCOMPARE(windows.main()->workspace().state().projectRoot,
             adopted.isEmpty() ? QString() : home + "/" + adopted);
    // A copy, so that the questions of the later choice do not mix with those of the start.
    const QList<test::Asked> asked = windows.prompter.asked;
    if (refusal.isEmpty()) {
        // Without a refusal the start may ask something else, but it must not open with a message
        // box.
        QVERIFY(asked.isEmpty() || asked[0].what != "message");
    } else {
        // The refusal and the dialog after it must both be there before the entries are read by
        // index.
        QVERIFY(asked.size() >= 2);
        QCOMPARE(asked[0].caption, QStringLiteral("Directory not allowed"));
        QCOMPARE(asked[0].text, refusal);
        QCOMPARE(asked[1].what, QStringLiteral("directory"));
    }
    if (!again.isEmpty()) {
        windows.prompter.script = {}; // the start's cancel, when no dialog took it
        windows.prompter.answerText(home + "/" + again);
        windows.main()->controls()->actionChooseProjectRoot->trigger();
        QCOMPARE(windows.main()->workspace().state().projectRoot, home + "/" + again);
    }
    // Compared before and after the window closes: a root given for this run must not slip into
    // the file when settings are saved at the quit.
    QCOMPARE(storedRoot(), home + "/" + kept);
    windows.main()->close();
    QCOMPARE(storedRoot(), home + "/" + kept);
}

void TestDesktopIntegration::workAfterFirstPaint_data() {
    QTest::addColumn<BeforePaint>("before"); // none: the first paint comes first
    // An empty function, which the test recognises by its false value.
    QTest::newRow("first paint") << BeforePaint();
    QTest::newRow("a key before the paint")
        << BeforePaint([](QWidget &window) { QTest::keyClick(&window, Qt::Key_F9); });
    QTest::newRow("a click before the paint")
        << BeforePaint([](QWidget &window) { QTest::mouseClick(&window, Qt::LeftButton); });
    // The box is destroyed when the function returns; having been shown is enough to set the work
    // off.
    QTest::newRow("another window shown before the paint") << BeforePaint([](QWidget &) {
        QWidget box;
        box.show();
    });
}

void TestDesktopIntegration::workAfterFirstPaint() {
    QFETCH(BeforePaint, before);
    QWidget window;
    window.resize(200, 100);
    // The child is shown together with the window, and the check after show() makes sure that this
    // does not set the work off.
    QWidget child(&window);
    int runs = 0;
    runAfterFirstPaint(&window, [&] { ++runs; });
    // Turning the event loop while the window is hidden must not start the work either.
    QCoreApplication::processEvents();
    QCOMPARE(runs, 0);
    if (before) {
        before(window);
        // The work has run by the time the event has been handled, with no return to the event
        // loop needed.
        QCOMPARE(runs, 1);
    }
    window.show();
    if (!before) // the children were shown with it, and painting waits for the loop
        QCOMPARE(runs, 0);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // In the first row the count now rises to 1. In the others it must still be 1, so the paint
    // did not repeat the work.
    QTRY_COMPARE(runs, 1);
    // Attached only now, so that it counts a later paint and not the first.
    PaintCount painted(&window);
    window.update();
    QTest::keyClick(&window, Qt::Key_F9);
    QTRY_VERIFY(painted.paints > 0); // a later paint and a key: neither runs the work again
    QCOMPARE(runs, 1);
}

namespace {

// Goes through the application's top-level widgets, hidden ones included, because the output
// window has no parent and findChildren() on the main window cannot find it.
QList<CompilerOutputWindow *> outputWindows() {
    QList<CompilerOutputWindow *> found;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *output = qobject_cast<CompilerOutputWindow *>(widget))
            found.append(output);
    return found;
}

} // namespace

// Made at the first use (the output window for a compile) or after the first paint, once each;
// deleting the main window deletes all three.
void TestDesktopIntegration::secondaryWindowsOwnedByTheMainWindow() {
    // The main window is handed this prompter by reference, so it is declared first and outlives
    // the window.
    test::ScriptedPrompter prompter;
    // Made directly and held in a unique_ptr, so that the test can delete the main window at a
    // chosen moment.
    auto main = std::make_unique<MainWindow>(prompter, test::fakeToolPlaces(folders_->home()));
    QVERIFY(main->findChildren<QDialog *>().isEmpty());
    QVERIFY(outputWindows().isEmpty());
    // This first use makes the window; the checks before it showed that the constructor had not.
    CompilerOutputWindow *output = &main->outputWindow();
    QCOMPARE(outputWindows(), QList<CompilerOutputWindow *>{output});
    // Without a parent, Qt does not delete it along with the main window's children, so the main
    // window has to see to that itself.
    QCOMPARE(output->parent(), nullptr);
    // Making the output window must not bring the two dialogs with it.
    QVERIFY(main->findChildren<QDialog *>().isEmpty());

    prompter.cancel(); // the directory dialog of the first start
    main->show();
    // The dialogs come after the first paint, which needs the event loop, so the count is waited
    // for.
    QTRY_COMPARE(main->findChildren<QDialog *>().size(), 2);
    // Fetched only after the wait. Asked for earlier, these calls could have made the dialogs
    // themselves, and the check would say nothing about the first paint.
    AboutDialog *about = &main->aboutDialog();
    PreferencesDialog *preferences = &main->preferencesDialog();
    // Made in the order About, preferences: the main window's children in that order.
    const QObjectList children = main->children();
    QVERIFY(children.indexOf(about) >= 0 &&
            children.indexOf(about) < children.indexOf(preferences));
    // A second use returns the same window, and the total stays at one.
    QCOMPARE(&main->outputWindow(), output);
    QCOMPARE(outputWindows().size(), 1);
    QVERIFY(!about->isVisible() && !preferences->isVisible() && !output->isVisible());

    // A QPointer turns null when its object is destroyed, so it can be checked after the deletion,
    // when a plain pointer would dangle.
    const QPointer<QWidget> gone[] = {about, preferences, output};
    main.reset();
    for (const QPointer<QWidget> &window : gone)
        QVERIFY(window.isNull());
}

// Supplies main() with a QApplication, which the windows here need, and runs the private slots
// with their data rows.
QTEST_MAIN(TestDesktopIntegration)
#include "test_desktop_integration.moc"
