// Documentation and style checks: the javadoc and Checkstyle lines read as links, the titles, where
// Checkstyle and its rules are found, and real runs of javadoc (JDK 17 and 25) and Debian's
// Checkstyle with the Sun, Google, teacher's, broken and Tamso's own rules.
#include "check/check_run.h"
#include "check/checkstyle_lines.h"
#include "check/documentation_command.h"
#include "check/javadoc_lines.h"
#include "check/style_command.h"
#include "jdk/checkstyle_tool.h"
#include "jdk/tool_locations.h"
#include "sources/source_files.h"
#include "support/scoped_variable.h"
#include "support/scripted_prompter.h"
#include "support/user_folders_fixture.h"
#include "ui/translations.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using namespace tamso;
using test::ScriptedPrompter;

namespace {

// Tamso's own folder, where its rules file is found.
QString programFolder() { return QFileInfo(QStringLiteral(TAMSO_PROGRAM)).absolutePath(); }

// The functions tested with this look at kinds and counts, so the place fields keep their
// defaults.
Diagnostic ofKind(DiagnosticKind kind) {
    Diagnostic d;
    d.kind = kind;
    return d;
}

// What a check did to the output window, its title included.
class RecordingOutput final : public CompilerOutput {
public:
    QString text;
    // The title does not come through the CompilerOutput interface; the callback given to CheckRun
    // in initTestCase() writes it here.
    QString title;
    QList<Diagnostic> diagnostics;
    bool failed = false;
    void setOutputText(const QString &t) override { text = t; }
    QString outputText() const override { return text; }
    void showOutput() override {}
    void raiseOutput() override {}
    // Each call replaces the list and the flag, so after a run they hold what was reported last,
    // not a sum over several runs.
    void setDiagnostics(const QList<Diagnostic> &d, bool f) override {
        diagnostics = d;
        failed = f;
    }
};

// The tests start the real tools of these two JDKs, so the paths must exist on the machine;
// initTestCase() checks that.
const QString jdk17 = QStringLiteral("/usr/lib/jvm/java-17-openjdk-amd64");
const QString jdk25 = QStringLiteral("/usr/lib/jvm/temurin-25-jdk-amd64");

// Line 6: a @param for no parameter (an error); lines 4 and 5 lack comments.
const char *circle = "/** A circle. */\n"
                     "public class Circle {\n"
                     "    private double r;\n"
                     "    public Circle(double r) { this.r = r; }\n"
                     "    public double area() { return Math.PI * r * r; }\n"
                     "    /** @param x the thing */\n"
                     "    public void grow(int y) { r += y; }\n"
                     "}\n";

// Line 3: a member named against lowerCamelCase; line 4: a magic number.
const char *shape = "package shapes;\n"
                    "public class Square {\n"
                    "    public int Side_Length;\n"
                    "    public int area() { return Side_Length * 4; }\n"
                    "    public String name() { return \"Gr\\u00fc\\u00dfe\"; }\n"
                    "}\n";

const char *memberNameRules =
    "<?xml version=\"1.0\"?>\n"
    "<!DOCTYPE module PUBLIC \"-//Checkstyle//DTD Checkstyle Configuration 1.3//EN\" "
    "\"https://checkstyle.org/dtds/configuration_1_3.dtd\">\n"
    "<module name=\"Checker\"><module name=\"TreeWalker\"><module name=\"MemberName\"/>"
    "</module></module>\n";

} // namespace

// One CheckRun and one RecordingOutput serve all tests, so text, title and findings of an earlier
// test stay until the next run replaces them. Tests that run a tool make a folder of their own,
// start the check through runAndWait() and then read output_.
class TestChecking : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void checkstyleLines_data();
    void checkstyleLines();
    void checkstyleFailure_data();
    void checkstyleFailure();
    void titles();
    void javadocLinesAreJavacs();
    void rulesChosen_data();
    void rulesChosen();
    void checkstyleFound();
    void documentationFolderPerDirectory();
    void localApiOnlyWhenInstalled();
    void documentationOfAPackage_data();
    void documentationOfAPackage();
    void documentationLinksToTheLocalApi();
    void documentationWithoutSources();
    void styleFindings_data();
    void styleFindings();
    void styleOfTheSelectedSource();
    void tamsoRulesPassTheNewSourceHeader();
    void styleFailures_data();
    void styleFailures();
    void noCheckstyle();

private:
    void runAndWait(const std::function<void(CheckRun &, Prompter &)> &command);

    const Translations english_{QProcessEnvironment()}; // the counts' English forms
    std::unique_ptr<test::UserFoldersFixture> folders_;
    // Declared before run_, so it is destroyed after it: run_ is built on this object and its
    // title callback writes into it.
    RecordingOutput output_;
    std::unique_ptr<CheckRun> run_;
    // The pageMade signal appends here in every run; a test that compares the whole list has to
    // clear it first.
    QStringList pages_;
    QString root_;
};

void TestChecking::initTestCase() {
    folders_ = std::make_unique<test::UserFoldersFixture>();
    QVERIFY2(jdkPathValid(jdk17) && jdkPathValid(jdk25), "JDK 17 and 25 below /usr/lib/jvm");
    QVERIFY2(QFileInfo::exists("/usr/bin/checkstyle"), "Debian's checkstyle package");
    run_ = std::make_unique<CheckRun>(output_,
                                      [this](const QString &title) { output_.title = title; });
    connect(run_.get(), &CheckRun::pageMade, this, [this](const QString &p) { pages_.append(p); });
}

// Starts a check and returns when it has finished. The prompter has no answers prepared: any box
// the check shows fails the test with the box's text as the message.
void TestChecking::runAndWait(const std::function<void(CheckRun &, Prompter &)> &command) {
    ScriptedPrompter prompter;
    QSignalSpy finished(run_.get(), &CheckRun::finished);
    command(*run_, prompter);
    QVERIFY2(prompter.asked.isEmpty(), qPrintable(prompter.asked.value(0).text));
    // wait() needs a signal that comes after it was entered, so this helper suits checks that end
    // later from the event loop. One that ends within the command itself would run into the two
    // minutes' limit; such cases call the check directly.
    QVERIFY(finished.wait(120000));
}

void TestChecking::checkstyleLines_data() {
    QTest::addColumn<QString>("line"); // "@" the root
    QTest::addColumn<int>("kind");     // -1: no finding
    QTest::addColumn<bool>("linked");
    QTest::addColumn<int>("lineNumber");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("linkLength"); // of "FILE:LINE[:COLUMN]" after the tag
    const QString file = "@/w/A.java";
    // The "@" is taken off because the temporary root is known only in the test, which adds its
    // length there. "/w/A.java" is 9 characters, so with ":12:5" the first row expects 14 plus the
    // root's length.
    const int fileLength = int(file.size()) - 1;
    QTest::newRow("error with a column")
        << "[ERROR] " + file + ":12:5: Missing a Javadoc comment. [JavadocVariable]"
        << int(DiagnosticKind::Error) << true << 12 << 5 << fileLength + 5;
    // Without a column the finding has column 0, and the link ends after ":1", two characters past
    // the file name.
    QTest::newRow("warning without a column")
        << "[WARN] " + file + ":1: Missing package-info.java file. [JavadocPackage]"
        << int(DiagnosticKind::Warning) << true << 1 << 0 << fileLength + 2;
    QTest::newRow("info") << "[INFO] " + file + ":3:1: Note. [Rule]" << int(DiagnosticKind::Other)
                          << true << 3 << 1 << fileLength + 4;
    // Still a finding with its kind, line and column, but with an empty path and a link of length
    // 0.
    QTest::newRow("a file outside the root has no link")
        << "[ERROR] /elsewhere/B.java:2:3: x [Rule]" << int(DiagnosticKind::Error) << false << 2
        << 3 << 0;
    QTest::newRow("a missing file has no link")
        << "[ERROR] @/w/Gone.java:2: x [Rule]" << int(DiagnosticKind::Error) << false << 2 << 0
        << 0;
    // The line holds a file and a place, but no tag in front of them; the tag is what makes a
    // finding.
    QTest::newRow("the parser's exception is no finding")
        << "Caused by: java.lang.IllegalStateException: " + file + ":1:8: unexpected token: sealed"
        << -1 << false << 0 << 0 << 0;
    QTest::newRow("the closing count")
        << "Checkstyle ends with 7 errors." << -1 << false << 0 << 0 << 0;
    QTest::newRow("a tag without a place")
        << "[ERROR] something went wrong" << -1 << false << 0 << 0 << 0;
    // Lines count from 1, so a 0 here cannot be a place in a file.
    QTest::newRow("line zero is no place")
        << "[ERROR] " + file + ":0: x" << -1 << false << 0 << 0 << 0;
    QTest::newRow("a column without its colon")
        << "[WARN] " + file + ":4:5 x" << -1 << false << 0 << 0 << 0;
}

void TestChecking::checkstyleLines() {
    QFETCH(QString, line);
    QFETCH(int, kind);
    QFETCH(bool, linked);
    QFETCH(int, lineNumber);
    QFETCH(int, column);
    QFETCH(int, linkLength);
    const QTemporaryDir dir;
    // The file has to exist, since a link is made only to a file that is there; Gone.java is never
    // written.
    test::writeFile(dir.path() + "/w/A.java");
    // The line under test stands between two others, so it has index 1, which textLine must show,
    // counting from 0. The CR LF ends must not get into the result.
    const QString text =
        "Starting audit...\r\n" + line.replace(u'@', dir.path()) + "\r\nAudit done.\r\n";
    const QList<Diagnostic> found = parseCheckstyleLines(text, dir.path());
    if (kind < 0) {
        QVERIFY(found.isEmpty());
        return;
    }
    QCOMPARE(found.size(), 1);
    const Diagnostic &d = found[0];
    QCOMPARE(int(d.kind), kind);
    QCOMPARE(d.file.path(), linked ? dir.path() + "/w/A.java" : QString());
    QCOMPARE(d.step, linked);
    QCOMPARE(d.line, lineNumber);
    QCOMPARE(d.column, column);
    QCOMPARE(d.textLine, 1);
    // The link starts after the tag and its space: "[ERROR]" is 7 characters, so it starts at 8,
    // and after "[WARN]" at 7.
    QCOMPARE(d.linkStart, int(line.indexOf(u' ')) + 1);
    // Here the root's length, left out of the rows, is added; an unlinked finding has length 0
    // whatever the row says.
    QCOMPARE(d.linkLength, linked ? linkLength + int(dir.path().size()) : 0);
}

void TestChecking::checkstyleFailure_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("errors");
    QTest::addColumn<bool>("failed");
    QTest::newRow("clean") << 0 << 0 << false;
    QTest::newRow("the count") << 7 << 7 << false;
    // The status claims 254 errors and the output shows none, so it can only be the failure.
    QTest::newRow("its own exception") << 254 << 0 << true;
    QTest::newRow("its usage error") << 255 << 0 << true;
    QTest::newRow("254 errors") << 254 << 254 << false;
    // An exit status keeps the low eight bits: 510 - 256 is 254, so the count has to be compared
    // modulo 256.
    QTest::newRow("510 errors wrap to 254") << 254 << 510 << false;
}

void TestChecking::checkstyleFailure() {
    QFETCH(int, status);
    QFETCH(int, errors);
    QFETCH(bool, failed);
    // The list is the given number of equal error findings; their places play no part.
    QCOMPARE(checkstyleFailed(status, QList<Diagnostic>(errors, ofKind(DiagnosticKind::Error))),
             failed);
}

void TestChecking::titles() {
    const Diagnostic warning = ofKind(DiagnosticKind::Warning);
    const Diagnostic error = ofKind(DiagnosticKind::Error);
    QCOMPARE(styleTitle(7, false), "Style: 7 findings");
    QCOMPARE(styleTitle(1, false), "Style: 1 finding");
    QCOMPARE(styleTitle(0, false), "Style: no findings");
    // A failure hides the count, since findings from a run that broke off would look like a full
    // result.
    QCOMPARE(styleTitle(3, true), "Style: failed");
    QCOMPARE(documentationTitle({warning, warning, warning}, false), "Documentation: 3 warnings");
    // Failed is set here too, but an error was found and explains it, so the counts are shown.
    // With warnings alone, as in the last line, nothing explains the failure and the title says
    // so.
    QCOMPARE(documentationTitle({error, warning}, true), "Documentation: 1 error, 1 warning");
    QCOMPARE(documentationTitle({}, false), "Documentation: no warnings");
    QCOMPARE(documentationTitle({warning}, true), "Documentation: failed");
}

void TestChecking::javadocLinesAreJavacs() {
    const QTemporaryDir dir;
    test::writeFile(dir.path() + "/Circle.java");
    // Of the six lines two are findings: the header with a file and the error without one. The
    // source line and the caret belong to the first, and the closing "1 error" must not count as a
    // third.
    const QList<Diagnostic> found = parseJavadocLines(
        u"Circle.java:12: warning: no comment\r\n    int r;\r\n        ^\r\n"
        u"error: No public or protected classes found to document.\r\n1 error\r\n",
        dir.path());
    QCOMPARE(found.size(), 2);
    QCOMPARE(found[0].file.path(), dir.path() + "/Circle.java");
    QCOMPARE(found[0].kind, DiagnosticKind::Warning);
    QCOMPARE(found[0].line, 12);
    // The column comes from the caret line: eight spaces before the caret make it column 9.
    QCOMPARE(found[0].column, 9);
    QCOMPARE(found[1].kind, DiagnosticKind::Error);
    QCOMPARE(found[1].file.path(), QString());
}

void TestChecking::rulesChosen_data() {
    QTest::addColumn<bool>("teachersFile");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("rules"); // "@" the root, "~" home
    QTest::newRow("the root's file wins") << true << "sun"
                                          << "@/checkstyle.xml";
    QTest::newRow("nothing: Tamso's") << false << ""
                                      << "/tamso.xml";
    QTest::newRow("tamso") << false << "tamso"
                           << "/tamso.xml";
    QTest::newRow("sun") << false << "sun"
                         << "/sun_checks.xml";
    QTest::newRow("google") << false << "google"
                            << "/google_checks.xml";
    QTest::newRow("a relative path") << false << "rules/course.xml"
                                     << "@/rules/course.xml";
    QTest::newRow("below home") << false << "~/course.xml"
                                << "~/course.xml";
}

void TestChecking::rulesChosen() {
    QFETCH(bool, teachersFile);
    QFETCH(QString, setting);
    QFETCH(QString, rules);
    const QString root = folders_->makeDirectory("rules-" + QString(QTest::currentDataTag()));
    if (teachersFile)
        test::writeFile(root + "/checkstyle.xml", memberNameRules);
    QCOMPARE(styleRules(root, setting, "/tamso.xml"),
             rules.replace(u'@', root).replace(u'~', folders_->home()));
}

void TestChecking::checkstyleFound() {
    const QString root = folders_->makeDirectory("found");
    const QString emptyPath = folders_->makeDirectory("no-programs");
    {
        const test::ScopedVariable path("PATH", QFile::encodeName(emptyPath));
        QVERIFY(!findCheckstyle(root, "", jdk17));
        test::writeFile(root + "/lib/checkstyle-8.1-all.jar");
        test::writeFile(root + "/lib/checkstyle-9.3-all.jar");
        test::writeFile(root + "/lib/checkstyle.jar"); // no -all jar: not runnable alone
        // Of the two versions in lib the newer, 9.3, is taken, and it runs with the java of the
        // JDK that was passed in.
        const auto inLib = findCheckstyle(root, "", jdk17);
        QVERIFY(inLib);
        QCOMPARE(inLib->program, jdk17 + "/bin/java");
        QCOMPARE(inLib->leadingArguments,
                 QStringList({"-jar", root + "/lib/checkstyle-9.3-all.jar"}));
        QCOMPARE(checkstyleText(inLib), "Checkstyle: " + root + "/lib/checkstyle-9.3-all.jar");
        test::writeFile(folders_->home() + "/cs/checkstyle-10.0-all.jar");
        // A jar named in the setting goes before those in lib, and "~" stands for the home folder.
        const auto named = findCheckstyle(root, "~/cs/checkstyle-10.0-all.jar", jdk17);
        QVERIFY(named);
        QCOMPARE(named->jar, folders_->home() + "/cs/checkstyle-10.0-all.jar");
        // A setting that names no existing file is passed over and the jar in lib is used.
        QCOMPARE(findCheckstyle(root, "gone.jar", jdk17)->jar, inLib->jar);
        QCOMPARE(checkstyleText(std::nullopt),
                 "Checkstyle: not found (install the package checkstyle)");
    }
    // Outside the block PATH is the real one again, and this root has no lib folder, so the
    // installed program is found. It is a command of its own and takes the JDK through JAVA_HOME
    // instead of being started with java.
    const auto system = findCheckstyle(folders_->makeDirectory("plain"), "", jdk25);
    QVERIFY(system);
    QCOMPARE(system->program, "/usr/bin/checkstyle");
    QCOMPARE(system->variables, QStringList{"JAVA_HOME=" + jdk25});
    QCOMPARE(system->jar, "/usr/share/java/checkstyle.jar");
}

// The folder's name is the directory's last part, for the reader, and a suffix that differs
// between directories of the same name. It has to stay the same for the same directory, or each
// run would leave its pages somewhere else.
void TestChecking::documentationFolderPerDirectory() {
    const QString a = documentationFolder("/c", "/home/s/course/week1");
    QVERIFY2(a.startsWith("/c/Tamso/doc/week1-"), qPrintable(a));
    QCOMPARE(documentationFolder("/c", "/home/s/course/week1/"), a);
    QVERIFY(documentationFolder("/c", "/home/s/other/week1") != a);
    // The root directory has no last part, so "_" stands in for it.
    QVERIFY(documentationFolder("/c", "/").startsWith("/c/Tamso/doc/_-"));
    // ".." must not become the start of the name, where it could be taken for the way out of the
    // doc folder.
    QVERIFY(documentationFolder("/c", "/p/..").startsWith("/c/Tamso/doc/_"));
}

// Goes through the states in turn: no folder, a folder without its list, and a complete one, which
// gives a link. The last line asks for another release, whose folder does not exist.
void TestChecking::localApiOnlyWhenInstalled() {
    const QString place = folders_->makeDirectory("doc-place");
    QCOMPARE(localApiLink(place, 17), QString());
    QVERIFY(QDir().mkpath(place + "/openjdk-17-jre-headless/api"));
    QCOMPARE(localApiLink(place, 17), QString()); // no element-list: javadoc would fail on it
    test::writeFile(place + "/openjdk-17-jre-headless/api/element-list", "module:java.base\n");
    QCOMPARE(localApiLink(place, 17), "file://" + place + "/openjdk-17-jre-headless/api/");
    QCOMPARE(localApiLink(place, 21), QString());
}

void TestChecking::documentationOfAPackage_data() {
    QTest::addColumn<QString>("jdk");
    QTest::newRow("17") << jdk17;
    QTest::newRow("25") << jdk25;
}

// A package folder below src/, with a class of lib/ in use: the warnings lead to the source,
// the pages go to the cache, none to the project.
void TestChecking::documentationOfAPackage() {
    QFETCH(QString, jdk);
    root_ = folders_->makeDirectory("doc-" + QString(QTest::currentDataTag()));
    const QString folder = root_ + "/src/shapes";
    test::writeFile(folder + "/Square.java", shape);
    test::writeFile(folder + "/Circle.java",
                    QByteArray("package shapes;\n") + QByteArray(circle).mid(0));
    const QString cache = folders_->home() + "/cache";
    // Pages of earlier runs would otherwise stand before this one in the comparison.
    pages_.clear();
    runAndWait([&](CheckRun &run, Prompter &prompter) {
        // The last value is the place searched for an installed API documentation. The home folder
        // of the test holds none, so these pages are made without links to it.
        makeDocumentation(run, {folder, jdk, {root_, {}}, cache, folders_->home()}, prompter);
    });
    const QString out = documentationFolder(cache, folder);
    // A source in a package opens the package's summary page, which lies in a folder named after
    // the package.
    QCOMPARE(pages_, QStringList{out + "/shapes/package-summary.html"});
    QVERIFY(test::readFile(pages_[0]).contains("Square"));
    QVERIFY2(output_.text.startsWith("Making the documentation of shapes...\r\n"),
             qPrintable(output_.text));
    QVERIFY2(output_.text.contains("Circle.java:7: error: @param name not found"),
             qPrintable(output_.text));
    QVERIFY2(output_.text.endsWith("The documentation is in " + pages_[0] + '.'),
             qPrintable(output_.text));
    QVERIFY(output_.failed); // javadoc ends with 1 after an error in a comment
    QVERIFY2(output_.title.startsWith("Documentation: 1 error, "), qPrintable(output_.title));
    const auto linked = std::find_if(output_.diagnostics.cbegin(), output_.diagnostics.cend(),
                                     [](const Diagnostic &d) { return d.line == 3; });
    QVERIFY(linked != output_.diagnostics.cend());
    QCOMPARE(linked->file.path(), folder + "/Square.java");
    QCOMPARE(linked->kind, DiagnosticKind::Warning);
    // Searches the whole project, subfolders included: no page may have been written beside the
    // sources.
    QDirIterator html(root_, {"*.html"}, QDir::Files, QDirIterator::Subdirectories);
    QVERIFY(!html.hasNext());
    // A second run leaves nothing of the first: a class that went has no page any more.
    QFile::remove(folder + "/Circle.java");
    runAndWait([&](CheckRun &run, Prompter &prompter) {
        makeDocumentation(run, {folder, jdk, {root_, {}}, cache, folders_->home()}, prompter);
    });
    // Without this the loop below would pass on an empty list and prove nothing.
    QVERIFY(!output_.diagnostics.isEmpty());
    for (const Diagnostic &d : output_.diagnostics)
        QCOMPARE(d.kind, DiagnosticKind::Warning);
    QCOMPARE(output_.title, QString("Documentation: %1 warnings").arg(output_.diagnostics.size()));
    QVERIFY(!output_.failed);
    // The file of the first run must be gone although this run writes to the same folder; javadoc
    // would not remove it by itself.
    QVERIFY(!QFileInfo::exists(out + "/shapes/Circle.html"));
    QVERIFY(QFileInfo::exists(out + "/shapes/Square.html"));
}

void TestChecking::documentationLinksToTheLocalApi() {
    const QString place = folders_->makeDirectory("api-place");
    const QString api = place + "/openjdk-17-jre-headless/api";
    // javadoc reads from this list which packages exist and in which module; both lines are needed
    // for a link to java.lang below java.base.
    test::writeFile(api + "/element-list", "module:java.base\njava.lang\n");
    const QString folder = folders_->makeDirectory("api-root/week1");
    test::writeFile(folder + "/Circle.java", circle);
    const QString cache = folders_->home() + "/cache";
    runAndWait([&](CheckRun &run, Prompter &prompter) {
        // The root is the folder above week1, and place is where the API made above is looked for.
        makeDocumentation(run, {folder, jdk17, {QFileInfo(folder).path(), {}}, cache, place},
                          prompter);
    });
    // The class is in the unnamed package, so its page lies directly in the documentation folder.
    const QByteArray page = test::readFile(documentationFolder(cache, folder) + "/Circle.html");
    QVERIFY2(page.contains(("file://" + api + "/java.base/java/lang/Object.html").toUtf8()),
             page.left(2000).constData());
}

void TestChecking::documentationWithoutSources() {
    const QString folder = folders_->makeDirectory("empty-week");
    ScriptedPrompter prompter;
    // Called without runAndWait(): the message and title are there when the call returns. It is no
    // question to the user either, so no box may appear.
    makeDocumentation(*run_, {folder, jdk17, {folder, {}}, folders_->home() + "/cache"}, prompter);
    QVERIFY(prompter.asked.isEmpty());
    QCOMPARE(output_.text, "There are no Java sources directly in the directory " + folder + '.');
    QCOMPARE(output_.title, "Documentation: failed");
}

// The kind belongs to the rule set: the same source gives errors under the Sun rules and warnings
// under Google's and Tamso's. The counts are left open where they depend on the many rules of a
// set.
void TestChecking::styleFindings_data() {
    QTest::addColumn<QString>("rules"); // the setting; "teacher": ROOT/checkstyle.xml
    QTest::addColumn<QString>("rule");  // one rule that must be among the findings
    QTest::addColumn<int>("kind");      // of the findings
    QTest::addColumn<int>("count");     // -1: any number past 1
    QTest::newRow("sun") << "sun"
                         << "[JavadocPackage]" << int(DiagnosticKind::Error) << -1;
    QTest::newRow("google") << "google"
                            << "[Indentation]" << int(DiagnosticKind::Warning) << -1;
    QTest::newRow("teacher") << "teacher"
                             << "[MemberName]" << int(DiagnosticKind::Error) << 1;
    QTest::newRow("tamso") << ""
                           << "[MagicNumber]" << int(DiagnosticKind::Warning) << -1;
}

// The week's folder checked by Debian's Checkstyle on JDK 17: each finding a link.
void TestChecking::styleFindings() {
    QFETCH(QString, rules);
    QFETCH(QString, rule);
    QFETCH(int, kind);
    QFETCH(int, count);
    root_ = folders_->makeDirectory("style-" + QString(QTest::currentDataTag()));
    const QString folder = root_ + "/src/shapes";
    test::writeFile(folder + "/Square.java", shape);
    if (rules == "teacher")
        test::writeFile(root_ + "/checkstyle.xml", memberNameRules);
    runAndWait([&](CheckRun &run, Prompter &prompter) {
        // The leading 0 with an empty file name checks the whole folder;
        // styleOfTheSelectedSource() passes 1 and a file. The teacher's row sets google as well,
        // so its single MemberName finding also proves that the root's file goes first.
        checkStyle(run,
                   {0,
                    {},
                    folder,
                    root_,
                    jdk17,
                    {},
                    rules == "teacher" ? "google" : rules,
                    tamsoStyleRules(programFolder())},
                   prompter);
    });
    QVERIFY2(output_.text.startsWith("Checking the style of shapes...\r\n"),
             qPrintable(output_.text));
    QVERIFY2(output_.text.contains(rule), qPrintable(output_.text));
    const QList<Diagnostic> &found = output_.diagnostics;
    if (count >= 0)
        QCOMPARE(found.size(), count);
    QVERIFY(found.size() > 0);
    for (const Diagnostic &d : found) {
        QCOMPARE(int(d.kind), kind);
        QCOMPARE(d.file.path(), folder + "/Square.java");
    }
    QVERIFY(!output_.failed);
    QCOMPARE(output_.title, found.size() == 1 ? QStringLiteral("Style: 1 finding")
                                              : QString("Style: %1 findings").arg(found.size()));
    if (rules == "teacher") {
        QCOMPARE(found[0].line, 3);
        // Four spaces, "public " and "int " are 15 characters, so the name starts in column 16.
        QCOMPARE(found[0].column, 16);
    }
}

void TestChecking::styleOfTheSelectedSource() {
    root_ = folders_->makeDirectory("style-selected");
    test::writeFile(root_ + "/checkstyle.xml", memberNameRules);
    // The first 16 characters are the package line with its line end. What remains still holds
    // Side_Length, which breaks the rule: had the whole folder been checked, there would be a
    // finding.
    test::writeFile(root_ + "/w/Square.java", QByteArray(shape).mid(16)); // unnamed package
    test::writeFile(root_ + "/w/Clean.java", "public class Clean {\n    int fine;\n}\n");
    runAndWait([&](CheckRun &run, Prompter &prompter) {
        checkStyle(run, {1, root_ + "/w/Clean.java", root_ + "/w", root_, jdk25, {}, {}, {}},
                   prompter);
    });
    QVERIFY2(output_.text.startsWith("Checking the style of Clean.java...\r\n"),
             qPrintable(output_.text));
    QCOMPARE(output_.diagnostics.size(), 0);
    QCOMPARE(output_.title, "Style: no findings");
}

// What Tamso writes into a new source must pass Tamso's own rules.
void TestChecking::tamsoRulesPassTheNewSourceHeader() {
    root_ = folders_->makeDirectory("style-header");
    const QString source = root_ + "/Hello.java";
    test::writeFile(source, (buildSourceHeader("Hello.java", "student", "03.01.27 15:00") +
                             "\r\npublic class Hello {\r\n    public static void main(String[] "
                             "args) {\r\n        System.out.println(\"Hi\");\r\n    }\r\n}\r\n")
                                .toUtf8());
    const QString rules = tamsoStyleRules(programFolder());
    QVERIFY2(QFileInfo(rules).isFile(), qPrintable(rules));
    runAndWait([&](CheckRun &run, Prompter &prompter) {
        checkStyle(run, {0, {}, root_, root_, jdk17, {}, {}, rules}, prompter);
    });
    QCOMPARE(output_.title, "Style: no findings");
    QVERIFY2(output_.text.contains("Audit done."), qPrintable(output_.text));
}

void TestChecking::styleFailures_data() {
    QTest::addColumn<QByteArray>("rules"); // ROOT/checkstyle.xml; empty: none, "gone.xml" set
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("said"); // in Checkstyle's own words
    // The file stops in the middle of a tag, so the XML cannot be read and no source is checked.
    QTest::newRow("broken rules") << QByteArray("<module name=\"Checker\"><modu")
                                  << QByteArray(shape) << "unable to parse configuration stream";
    QTest::newRow("missing rules")
        << QByteArray() << QByteArray(shape) << "Could not find config XML file";
    QTest::newRow("a sealed interface")
        << QByteArray(memberNameRules)
        << QByteArray("package shapes;\npublic sealed interface Square permits A {}\n"
                      "final class A implements Square {}\n")
        << "Exception was thrown while processing @/src/shapes/Square.java";
}

void TestChecking::styleFailures() {
    QFETCH(QByteArray, rules);
    QFETCH(QByteArray, source);
    QFETCH(QString, said);
    root_ = folders_->makeDirectory("style-fail-" + QString(QTest::currentDataTag()));
    const QString folder = root_ + "/src/shapes";
    test::writeFile(folder + "/Square.java", source);
    if (!rules.isEmpty())
        test::writeFile(root_ + "/checkstyle.xml", rules);
    runAndWait([&](CheckRun &run, Prompter &prompter) {
        // gone.xml is set in every row, but it matters only where the root has no file of its own.
        checkStyle(run, {0, {}, folder, root_, jdk17, {}, "gone.xml", {}}, prompter);
    });
    QVERIFY2(output_.text.contains(said.replace(u'@', root_)), qPrintable(output_.text));
    QVERIFY(output_.failed);
    QCOMPARE(output_.title, "Style: failed");
}

// A PATH without checkstyle and no jar: a box, and nothing runs.
void TestChecking::noCheckstyle() {
    root_ = folders_->makeDirectory("style-none");
    test::writeFile(root_ + "/A.java", "class A {}\n");
    // Holds until the end of the test, so the search finds neither a program nor, in this root, a
    // jar.
    const test::ScopedVariable path("PATH", QFile::encodeName(folders_->makeDirectory("bare")));
    // Earlier tests left their text here; a known one shows at the end whether the window was
    // touched.
    output_.text = "untouched";
    QSignalSpy started(run_.get(), &CheckRun::started);
    ScriptedPrompter prompter;
    // Called directly, as no process starts and no finished signal can be waited for. The box must
    // have been shown by the time the call returns.
    checkStyle(*run_, {0, {}, root_, root_, jdk17, {}, {}, {}}, prompter);
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(prompter.asked[0].kind, BoxKind::Error);
    QCOMPARE(prompter.asked[0].caption, "Checkstyle not found");
    QCOMPARE(prompter.asked[0].text,
             "Install the checkstyle package, or put checkstyle-VERSION-all.jar into the lib "
             "folder");
    QCOMPARE(started.size(), 0);
    QCOMPARE(output_.text, "untouched");
}

// Runs with a QCoreApplication, so no display is needed, while the event loop that the processes
// and signals depend on is there. The moc file below is included because the Q_OBJECT class stands
// in this source and not in a header.
QTEST_GUILESS_MAIN(TestChecking)
#include "test_checking.moc"
