// Running a class: its launch from the class file, the private script, the terminal, the arguments
// as the program sees them, and the versions of the runtime that runs it.
#include "jdk/environment_information.h"
#include "jdk/jdk_tools.h"
#include "jdk/tool_locations.h"
#include "platform/runtime_directory.h"
#include "platform/utf8_locale.h"
#include "process/command_line.h"
#include "process/run_script.h"
#include "run/class_runner.h"
#include "support/course_library.h"
#include "support/failure_of.h"
#include "support/fake_program.h"
#include "support/scoped_variable.h"
#include "support/scripted_prompter.h"
#include "support/user_folders_fixture.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utime.h>

using namespace tamso;
using test::ScriptedPrompter;

namespace {

// A terminal that reads the usual option forms, keeps a copy of the script it is handed (the
// last argument) in `log`.script, and runs its command with one Enter to read, output and exit
// status into `log`. With a `go` file it returns at once, as server terminals do, and runs the
// command once that file exists.
QByteArray fakeTerminal(const QString &log, const QString &go = QString()) {
    // The exit status in the EXIT line is that of "$@", the last command of the pipe, not of
    // printf. Both writes append, so a second run in the same test adds a second EXIT line instead
    // of replacing the first. The path stands in single quotes, so `log` must not contain one.
    const QByteArray run = "printf '\\n' | \"$@\" >>'" + log.toUtf8() +
                           "' 2>&1; echo \"EXIT: $?\" >>'" + log.toUtf8() + "'";
    // The wait is bounded: 600 turns of 0.05 s make about 30 s. After that the command runs even
    // without the file, so a failed test leaves no process waiting for good.
    const QByteArray waitForGo = "i=0; while [ ! -e '" + go.toUtf8() +
                                 "' ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done; ";
    // -e, -x and -- end the options, the title options are skipped with their value, other dashed
    // words are skipped alone, and the first plain word starts the command. The empty loop over
    // `last` leaves it holding the final argument. The copy has to come before the run, because
    // the script deletes itself. In the `go` form the job gets its own input and output, so it
    // holds none of the caller's open when the terminal exits.
    return "#!/bin/sh\n"
           "while [ $# -gt 0 ]; do case \"$1\" in -e|-x|--) shift; break;; -T|-t|--title) shift 2;;"
           " -*) shift;; *) break;; esac; done\n"
           "for last; do :; done; cp \"$last\" '" +
           log.toUtf8() + ".script'\n" +
           (go.isEmpty() ? run + "\n"
                         : "( " + waitForGo + run + " ) </dev/null >/dev/null 2>&1 &\nexit 0\n");
}

// A class printing its working directory and its arguments, then ending with `code`.
QByteArray printer(const QString &package, const QString &name, int code) {
    // Brackets around an argument make an empty one visible as [] and show where blanks belong.
    // Nothing is escaped here, so `package` and `name` must be plain Java names. The explicit exit
    // also covers code 0.
    return (package.isEmpty() ? QString() : "package " + package + ";\n").toUtf8() +
           "public class " + name.toUtf8() +
           " { public static void main(String[] a) {\n"
           " System.out.println(\"dir=\" + System.getProperty(\"user.dir\"));\n"
           " for (String s : a) System.out.println(\"[\" + s + \"]\");\n"
           " System.exit(" +
           QByteArray::number(code) + "); } }\n";
}

// All paths below `root`, hidden files included. The iterator promises no order, so the list is
// sorted to let two listings be compared as a whole.
QStringList listing(const QString &root) {
    QStringList all;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        all.append(it.next());
    all.sort();
    return all;
}

// What the runs left in the private folder `dir` besides their exit statuses.
QStringList leftIn(const QString &dir) {
    // A folder that does not exist gives an empty list, so a run that never made the private
    // folder counts as having left nothing.
    QStringList left = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    left.removeIf([](const QString &name) { return name.endsWith(".exit"); });
    return left;
}

// Sets access and modification time alike to `seconds` before now. A failing QCOMPARE leaves just
// this helper; the calling test goes on, though it is marked as failed.
void age(const QString &path, qint64 seconds) {
    const time_t then = time(nullptr) - seconds;
    const utimbuf times{then, then};
    QCOMPARE(::utime(QFile::encodeName(path).constData(), &times), 0);
}

// The box's text without its one Java API line, which depends on the documentation installed.
QString withoutApiLine(const QString &text) {
    // The match takes the line break before the line and stops at the next \r, so the line that
    // follows keeps its own break: "a\\r\\nJava API: x\\r\\nb" becomes "a\\r\\nb".
    static const QRegularExpression line("\r\nJava API: [^\r]*");
    return QString(text).remove(line);
}

} // namespace

// Lays out the class files of a launch problem below the project root.
class TestRunning;
using ClassFiles = std::function<void(TestRunning &)>;
// Test data columns are stored as QVariant, which needs the type declared as a metatype. The class
// is declared ahead because the alias names it before its definition.
Q_DECLARE_METATYPE(ClassFiles)

class TestRunning : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds these slots by name: initTestCase runs once before the tests, init and cleanup
    // around each test function and, where there is a _data slot, around each of its rows.
    void initTestCase();
    void init();
    void cleanup();
    void runClasses_data();
    void runClasses();
    void runWithTheClassPath_data();
    void runWithTheClassPath();
    void runRefusesAColonInTheClassPath();
    void terminalThatReturnsAtOnce();
    void nonUtf8LocaleStillPrintsText();
    void launchProblems_data();
    void launchProblems();
    void runAsksForArgumentsEveryTime();
    void runWithoutSelection();
    void noTerminal();
    void terminalThatCannotStart();
    void setArguments();
    void argumentsThroughTheShell_data();
    void argumentsThroughTheShell();
    void localeIsUtf8_data();
    void localeIsUtf8();
    void runScriptFolder_data();
    void runScriptFolder();
    void runScriptFiles();
    void folderSwappedForALink();
    void staleScripts();
    void environmentInformation_data();
    void environmentInformation();
    void environmentInformationWithoutAnswer();
    void environmentInformationListsTheClassPath_data();
    void environmentInformationListsTheClassPath();

private:
    // Lies beside the project root, not in it, so the log does not show up when a test compares
    // listings of the project.
    QString log() const { return dir_->filePath("run.log"); }
    // The private folder for scripts, below the XDG_RUNTIME_DIR that init sets. It is not made by
    // init, so tests also cover its first creation.
    QString runtimeDir() const { return dir_->filePath("runtime/tamso"); }
    QStringList leftInRuntimeDir() const { return leftIn(runtimeDir()); }
    QString compile(const QString &source, const QByteArray &code);
    QString waitForRun();
    void expectOnlyTheNextRun();
    QString jdk_;
    std::unique_ptr<QTemporaryDir> dir_;
    QString root_;
    // The caller's environment as found before the first test. The tests change these variables
    // for the whole process, so cleanup has to put them back from here.
    QByteArray path_, runtime_, tmpdir_, lcAll_;
};

// A failed check here makes Qt Test skip all the tests, which would otherwise each fail for want
// of a compiler. The variables are read here, before init changes any of them.
void TestRunning::initTestCase() {
    jdk_ = findJdk(QStringLiteral("/usr/lib/jvm"));
    QVERIFY2(!jdk_.isEmpty(), "a JDK below /usr/lib/jvm");
    path_ = qgetenv("PATH");
    runtime_ = qgetenv("XDG_RUNTIME_DIR");
    tmpdir_ = qgetenv("TMPDIR");
    lcAll_ = qgetenv("LC_ALL");
}

void TestRunning::init() {
    // A new folder for each test or data row: logs, scripts and class files of one row cannot be
    // taken for those of the next.
    dir_ = std::make_unique<QTemporaryDir>();
    // The blank, the quotes and the dollar sign are deliberate input: the root's path ends up in
    // shell scripts and class paths, so a place that forgets to quote it breaks nearly every run
    // here.
    root_ = dir_->filePath("my 'proj' $x");
    QDir().mkpath(root_);
    QDir().mkpath(dir_->filePath("runtime"));
    // Set explicitly because mkpath obeys the umask. A runtime folder that the group or others may
    // write to is passed over for one below TMPDIR, as the rows of runScriptFolder show, and then
    // runtimeDir() would point at the wrong place.
    QFile::setPermissions(dir_->filePath("runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", dir_->filePath("runtime").toUtf8());
    test::writeProgram(dir_->filePath("bin/x-terminal-emulator"), fakeTerminal(log()));
    // The fake terminal's folder goes in front, so it is found before an installed
    // x-terminal-emulator. The old PATH stays behind it, since the scripts still need cp, sleep
    // and the like.
    qputenv("PATH", dir_->filePath("bin").toUtf8() + ":" + path_);
}

// Runs after failed tests as well, so a changed variable does not reach the next one. A variable
// that was unset comes back as an empty one. The folder goes last, once PATH and the others no
// longer point into it.
void TestRunning::cleanup() {
    qputenv("PATH", path_);
    qputenv("XDG_RUNTIME_DIR", runtime_);
    qputenv("TMPDIR", tmpdir_);
    qputenv("LC_ALL", lcAll_);
    dir_.reset();
}

// Compiles the source (relative to the project root) beside itself; its class file's path.
QString TestRunning::compile(const QString &source, const QByteArray &code) {
    const QString path = root_ + u'/' + source;
    test::writeFile(path, code);
    QProcess javac;
    // javac gets a bare file name in the source's own folder and no -d, so it writes the class
    // beside the source whatever its package line says. The mismatch rows of launchProblems depend
    // on that.
    javac.setWorkingDirectory(QFileInfo(path).path());
    javac.setProcessChannelMode(QProcess::MergedChannels);
    javac.start(jdk_ + "/bin/javac", {QFileInfo(path).fileName()});
    javac.waitForFinished(60000);
    // A failed compile only leaves a warning with javac's messages; the path is returned all the
    // same. The test then fails where it needs the class file, and the warning says why.
    if (javac.exitCode() != 0)
        qWarning("javac: %s", javac.readAll().constData());
    // Drops the five characters of ".java": "Hello.java" becomes "Hello.class". The caller must
    // therefore pass a name with that ending.
    return path.chopped(5) + ".class";
}

// The terminal's log once the detached run has ended.
QString TestRunning::waitForRun() {
    QString text;
    // Gives up after 300 waits of 50 ms, about 15 s, and returns what is there, so the caller's
    // comparison fails with the partial text. An EXIT line of an earlier run ends the wait at
    // once; a test that waits twice must remove the log in between.
    for (int i = 0; i < 300 && !text.contains("EXIT: "); ++i) {
        QTest::qWait(50);
        text = QString::fromUtf8(test::readFile(log()));
    }
    return text;
}

// Runs a class that works: the terminal's log then holds that run alone, so whatever the test
// did before started nothing.
void TestRunning::expectOnlyTheNextRun() {
    // The private folder and the terminal must be usable at this point, as this is a real run. It
    // leaves an exit file behind, so tests that want the private folder quite empty have to look
    // before calling this.
    const QString path = compile("Next.java", printer("", "Next", 0));
    ScriptedPrompter prompter;
    runSelectedClass({1, path, "next", jdk_, {root_, {}}}, prompter);
    QVERIFY(prompter.asked.isEmpty());
    const QString text = waitForRun();
    QVERIFY2(text.contains("[next]\n\n(program exited with code 0)"), qPrintable(text));
    // The log is appended to, so a run started earlier in the test would have added its own EXIT
    // line and made this two.
    QCOMPARE(text.count("EXIT: "), 1);
}

void TestRunning::runClasses_data() {
    QTest::addColumn<QString>("source"); // relative to the project root
    QTest::addColumn<QString>("package");
    QTest::addColumn<QString>("classFile");
    QTest::addColumn<QString>("args");
    QTest::addColumn<QString>("directory"); // the class path root, relative to the project root
    QTest::addColumn<QString>("printed");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("title");

    // Without a package the class path root is the class's own folder, so the program must start
    // in week2. The splitter takes double quotes as grouping and an apostrophe as a plain
    // character; $HOME must arrive unexpanded.
    QTest::newRow("no package in a week's folder, hostile arguments")
        << "week2/Loop.java"
        << ""
        << "week2/Loop.class"
        << "O'Brien \"two words\" $HOME (x)"
        << "/week2"
        << "[O'Brien]\n[two words]\n[$HOME]\n[(x)]\n"
        << 0 << "Loop";
    // One package level means one step up from the class file's folder: pkg/Main.class gives the
    // project root, hence the empty directory column.
    QTest::newRow("a package from the project root") << "pkg/Main.java"
                                                     << "pkg"
                                                     << "pkg/Main.class"
                                                     << "x"
                                                     << ""
                                                     << "[x]\n"
                                                     << 0 << "pkg.Main";
    // The two levels of a.b are taken off "course 1/a/b", which leaves "course 1". The blank in
    // that folder must survive the trip through the script.
    QTest::newRow("a package below a course folder") << "course 1/a/b/Main.java"
                                                     << "a.b"
                                                     << "course 1/a/b/Main.class"
                                                     << ""
                                                     << "/course 1"
                                                     << "" << 0 << "a.b.Main";
    // The class file's name differs from its source's, and the dollar sign in it must reach both
    // java and the window title without being expanded by the shell.
    QTest::newRow("nested class") << "Outer.java"
                                  << ""
                                  << "Outer$Inner.class"
                                  << "`id` $(id)"
                                  << ""
                                  << "[`id`]\n[$(id)]\n"
                                  << 0 << "Outer$Inner";
    QTest::newRow("options after the class are the program's") << "Opt.java"
                                                               << ""
                                                               << "Opt.class"
                                                               << "-version -cp ."
                                                               << ""
                                                               << "[-version]\n[-cp]\n[.]\n"
                                                               << 0 << "Opt";
    // The text is "" a\"b "unclosed ; and gives three arguments: an empty one, a"b with the
    // escaped quote kept, and the rest of the line, since a quote left open runs to the end. The
    // exit code 3 must appear in the output and in the exit file.
    QTest::newRow("empty and quoted arguments, exit status") << "Exit.java"
                                                             << ""
                                                             << "Exit.class"
                                                             << "\"\" a\\\"b \"unclosed ;"
                                                             << ""
                                                             << "[]\n[a\"b]\n[unclosed ;]\n"
                                                             << 3 << "Exit";
}

void TestRunning::runClasses() {
    QFETCH(QString, source);
    QFETCH(QString, package);
    QFETCH(QString, classFile);
    QFETCH(QString, args);
    QFETCH(QString, directory);
    QFETCH(QString, printed);
    QFETCH(int, code);
    QFETCH(QString, title);
    const QString name = QFileInfo(source).completeBaseName();
    QByteArray java = printer(package, name, code);
    // For the nested class, main sits in Inner, so the usual printer does not fit. This one ends
    // by returning from main, which also gives exit code 0.
    if (name == "Outer")
        java = "public class Outer { public static class Inner {"
               " public static void main(String[] a) {"
               " System.out.println(\"dir=\" + System.getProperty(\"user.dir\"));"
               " for (String s : a) System.out.println(\"[\" + s + \"]\"); } } }\n";
    compile(source, java);
    const QString path = root_ + u'/' + classFile;
    QVERIFY(QFile::exists(path));
    // Taken after the compile, so the class files belong to the expected state and only what the
    // run itself writes would show.
    const QStringList before = listing(root_);

    ScriptedPrompter prompter;
    const StartedRun run = runSelectedClass({1, path, args, jdk_, {root_, {}}}, prompter);
    QVERIFY(prompter.asked.isEmpty());
    const QString text = waitForRun();
    // The text starts with the escape sequence that sets a terminal's title, closed by \007. The
    // EXIT line is the fake terminal's and reports the script's own status: it is 0 even in the
    // row whose program ends with 3.
    const QString expected = "\033]0;" + title + "\007dir=" + root_ + directory + "\n" + printed +
                             "\n(program exited with code " + QString::number(code) +
                             ")\n\nPress Enter to continue . . . \nEXIT: 0\n";
    QCOMPARE(text, expected);
    QCOMPARE(listing(root_), before); // nothing written into the project
    // The script removed itself; its exit status stays beside it for the debugger.
    const QString exitFile = run.scriptPath.chopped(3) + ".exit";
    QCOMPARE(QDir(runtimeDir()).entryList(QDir::Files),
             QStringList{QFileInfo(exitFile).fileName()});
    QCOMPARE(test::readFile(exitFile), QByteArray::number(code) + "\n");
    // Should it be left behind, the script says what it is.
    const QStringList script = QString::fromUtf8(test::readFile(log() + ".script")).split(u'\n');
    QCOMPARE(script.mid(0, 4),
             (QStringList{"#!/bin/sh", "# This is a temporary file created by Tamso.",
                          "# It should have been deleted automatically.",
                          "# Feel free to delete this manually."}));
}

// Placeholders stand for paths that are known only when the test runs. They are filled in for
// `jar` and `variable` but not for `setting`, so the rows with "~" or a relative path there also
// test that the program under test resolves them.
void TestRunning::runWithTheClassPath_data() {
    QTest::addColumn<QString>("source");   // relative to the project root
    QTest::addColumn<QString>("jar");      // where the course's library is, "~" the home folder
    QTest::addColumn<QString>("setting");  // [general] class_path
    QTest::addColumn<QString>("variable"); // $CLASSPATH, "~" the home folder; null: unset
    QTest::newRow("a jar in lib/") << "week3/UseLib.java"
                                   << "@/lib/course.jar"
                                   << "" << QString();
    QTest::newRow("a jar the setting names below the home folder")
        << "week3/UseLib.java"
        << "~/jars/course.jar"
        << "~/jars/course.jar" << QString();
    // Two things must work here: a relative setting counts from the project root, and the star is
    // left for java, which expands it to the folder's jars. A shell that expanded it first would
    // hand java something else.
    QTest::newRow("the jars of a folder the setting names below the root") << "week3/UseLib.java"
                                                                           << "@/jars/course.jar"
                                                                           << "jars/*" << QString();
    QTest::newRow("a jar on $CLASSPATH") << "week3/UseLib.java"
                                         << "~/cp/course.jar"
                                         << ""
                                         << "~/cp/course.jar";
    // The class path root is week4, the parent of pkg, while lib/ still lies below the project
    // root, so the two entries have to be worked out separately.
    QTest::newRow("a class in a package, lib/ after its root") << "week4/pkg/UseLib.java"
                                                               << "@/lib/course.jar"
                                                               << "" << QString();
}

// The run script hands java the class path of the compile: the class's root, lib/*, the
// setting's entries and $CLASSPATH, which java alone would drop.
void TestRunning::runWithTheClassPath() {
    QFETCH(QString, source);
    QFETCH(QString, jar);
    QFETCH(QString, setting);
    QFETCH(QString, variable);
    // Must come before the replacement, which asks it for the home folder, and before the run,
    // which resolves "~" in the setting.
    const test::UserFoldersFixture folders;
    for (QString *text : {&jar, &variable})
        text->replace(u'~', folders.home()).replace(u'@', root_);
    // Has to stay in scope until the run has started, as the class path is built from this
    // variable.
    const test::ScopedVariable classPath("CLASSPATH", variable.toUtf8());
    test::makeCourseJar(jdk_, jar);
    const bool packaged = source.contains("/pkg/");
    const QString path = root_ + u'/' + source;
    test::writeFile(path, (packaged ? "package pkg;\n" : "") + test::courseUser("UseLib"));
    QProcess javac;
    javac.setWorkingDirectory(QFileInfo(path).path());
    javac.setProcessChannelMode(QProcess::MergedChannels);
    // compile() is not used because it passes no class path. Here the jar is named directly, so
    // the compile succeeds whatever the setting says and a failure further down concerns the run
    // alone.
    javac.start(jdk_ + "/bin/javac", {"-cp", jar, "UseLib.java"});
    QVERIFY2(javac.waitForFinished(60000) && javac.exitCode() == 0, javac.readAll().constData());
    ScriptedPrompter prompter;
    runSelectedClass({1, path.chopped(5) + ".class", QString(), jdk_, {root_, setting}}, prompter);
    QVERIFY(prompter.asked.isEmpty());
    const QString text = waitForRun();
    QVERIFY2(text.contains("course-util\n\n(program exited with code 0)"), qPrintable(text));
}

void TestRunning::runRefusesAColonInTheClassPath() {
    // Java separates class path entries with a colon on Linux, so "week:1" would be read as two
    // entries, "...week" and "1". The class has no package, which makes this very folder its class
    // path root.
    const QString path = compile("week:1/Hello.java", printer("", "Hello", 0));
    ScriptedPrompter prompter;
    runSelectedClass({1, path, QString(), jdk_, {root_, {}}}, prompter);
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(prompter.asked[0].kind, BoxKind::Error);
    QCOMPARE(prompter.asked[0].caption, QStringLiteral("Colon in folder name"));
    QCOMPARE(prompter.asked[0].text, "The folder " + root_ +
                                         "/week:1 has a colon (:) in its name, which Java cannot "
                                         "use in a class path.\r\n\r\nRename it and try again.");
    expectOnlyTheNextRun(); // nothing ran before it
    // Checked once Next has ended and its script has removed itself. A script found now would be
    // one that the refused run had made.
    QCOMPARE(leftInRuntimeDir(), QStringList());
}

// The program runs only once the test lets it: a Tamso that waited for it would come back late,
// with the program's output already there.
void TestRunning::terminalThatReturnsAtOnce() {
    const QString go = dir_->filePath("go");
    // Replaces the terminal that init wrote, under the same name, so the lookup on PATH finds this
    // one.
    test::writeProgram(dir_->filePath("bin/x-terminal-emulator"), fakeTerminal(log(), go));
    const QString path =
        compile("Late.java", "public class Late { public static void main(String[] a) {"
                             " System.out.println(\"ran\"); } }\n");
    ScriptedPrompter prompter;
    runSelectedClass({1, path, QString(), jdk_, {root_, {}}}, prompter);
    // The fake terminal makes the log when it starts the command, which still waits for `go`. No
    // log at this point shows that the call returned before the program ran.
    QVERIFY(!QFile::exists(log()));
    test::writeFile(go);
    const QString text = waitForRun();
    QVERIFY2(text.contains("ran\n\n(program exited with code 0)"), qPrintable(text));
}

void TestRunning::nonUtf8LocaleStillPrintsText() {
    const QString path = compile("Say.java", printer("", "Say", 0));
    // Set after the compile and before the run, whose environment is what matters. LC_ALL is used
    // because it outranks LC_CTYPE and LANG, whatever the caller has set. cleanup puts it back.
    qputenv("LC_ALL", "C");
    ScriptedPrompter prompter;
    runSelectedClass({1, path, "Gr\u00FC\u00DFe \u65E5\u672C", jdk_, {root_, {}}}, prompter);
    const QString text = waitForRun();
    // The letters must survive twice: as arguments that java decodes and as output that it
    // encodes. In a plain C locale either step could turn them into question marks.
    QVERIFY2(text.contains("[Gr\u00FC\u00DFe]\n[\u65E5\u672C]\n"), qPrintable(text));
}

void TestRunning::launchProblems_data() {
    QTest::addColumn<ClassFiles>("layOut");
    QTest::addColumn<QString>("classFile");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    const QByteArray hello = "public class Hello { public static void main(String[] a) {} }\n";
    // Hello.class as javac writes it, changed by `edit` and written under `name`.
    const auto helloAs = [hello](const QString &name,
                                 const std::function<QByteArray(QByteArray)> &edit) {
        return ClassFiles([=](TestRunning &self) {
            const QByteArray bytes = test::readFile(self.compile("Hello.java", hello));
            test::writeFile(self.root_ + u'/' + name, edit(bytes));
        });
    };
    // javac puts the class beside its source in other/, although the package line says pkg. The
    // folder therefore has no pkg level to strip, and no class path root would let java find
    // pkg.Main.
    QTest::newRow("package folders do not match")
        << ClassFiles([](TestRunning &self) {
               self.compile("other/Main.java", printer("pkg", "Main", 0));
           })
        << "other/Main.class"
        << "Package does not match folder"
        << "The class pkg.Main is in the package pkg, so its class file must be in the folder pkg "
           "below the class path; it is in @/other.\r\n\r\nMove its source file into that folder, "
           "or change its package line, and compile again.";
    QTest::newRow("renamed class file")
        << helloAs("Copy.class", [](QByteArray bytes) { return bytes; }) << "Copy.class"
        << "Class name does not match file"
        << "The class file Copy.class holds the class Hello, which the Java runtime looks for in "
           "Hello.class.\r\n\r\nCompile its source file again.";
    QTest::newRow("not a class file")
        << ClassFiles([](TestRunning &self) {
               test::writeFile(self.root_ + "/Junk.class", "#!/bin/sh\necho hi\n");
           })
        << "Junk.class"
        << "Not a class file"
        << "Junk.class is not a Java class file, or it is damaged.\r\n\r\nCompile its source file "
           "again.";
    // Seven bytes off the end leave the start of the file intact, so looking at the head alone
    // would accept it. The reader has to get as far as the end to notice.
    QTest::newRow("truncated") << helloAs("Hello.class",
                                          [](QByteArray bytes) { return bytes.chopped(7); })
                               << "Hello.class"
                               << "Not a class file"
                               << "Hello.class is not a Java class file, or it is damaged.\r\n\r\n"
                                  "Compile its source file again.";
    // A text in the class file is stored as the byte 1, two bytes of length and the letters.
    // "Hello" and "-ello" both have five, so the length stays right and the file stays well
    // formed. The size 8 (1 + 2 + 5) must be given, as the zero byte would end a C string.
    // "Hello.java" has another length and is not touched.
    QTest::newRow("a name that would be an option")
        << helloAs("-ello.class",
                   [](QByteArray bytes) {
                       return bytes.replace(QByteArray("\x01\x00\x05Hello", 8),
                                            QByteArray("\x01\x00\x05-ello", 8));
                   })
        << "-ello.class"
        << "Class name not valid"
        << "The class in -ello.class has a name that is not a Java class name, so Tamso does not "
           "run "
           "it.";
    // The layout does nothing, so the path names a file that was not made and the box has to carry
    // the system's own error text.
    QTest::newRow("missing file") << ClassFiles([](TestRunning &) {}) << "Gone.class"
                                  << "Cannot read class file"
                                  << "Gone.class cannot be read: No such file or directory.";
}

void TestRunning::launchProblems() {
    QFETCH(ClassFiles, layOut);
    QFETCH(QString, classFile);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    layOut(*this);
    // Rows are built without knowing the temporary root, so they write "@/" for it. `text` is the
    // fetched copy and may be changed.
    text.replace("@/", root_ + "/");
    const QString path = root_ + u'/' + classFile;
    // The check is asked directly first, then through a run. Both must agree on the caption, so a
    // box with a different cause does not pass.
    QCOMPARE(classLaunchFor(path).problemCaption, caption);
    ScriptedPrompter prompter;
    runSelectedClass({1, path, QString(), jdk_, {root_, {}}}, prompter);
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(prompter.asked[0].kind, BoxKind::Error);
    QCOMPARE(prompter.asked[0].caption, caption);
    QCOMPARE(prompter.asked[0].text, text);
    // Must stand before expectOnlyTheNextRun, whose run leaves an exit file here. A refused class
    // has to be turned down before a script is made.
    QVERIFY(!QFile::exists(runtimeDir()) || QDir(runtimeDir()).isEmpty());
    expectOnlyTheNextRun();
}

void TestRunning::runAsksForArgumentsEveryTime() {
    const QString path = compile("Hello.java", printer("", "Hello", 0));
    ScriptedPrompter prompter;
    // The answers are handed out in this order, one per box: two runs and then a cancel.
    prompter.answerText("first");
    prompter.answerText("second one");
    prompter.cancel();
    // The one request serves three runs. Should an answer be stored anywhere, the next box would
    // be skipped or would open with the old text, which the check of `initial` below rules out.
    const RunRequest request{1, path, askEveryRun(), jdk_, {root_, {}}};
    runSelectedClass(request, prompter);
    QVERIFY(waitForRun().contains("[first]\n\n(program"));
    // Needed before the next wait: the old EXIT line would satisfy waitForRun at once and the test
    // would read the first run's output.
    QFile::remove(log());
    runSelectedClass(request, prompter);
    QVERIFY(waitForRun().contains("[second]\n[one]\n\n(program"));
    QFile::remove(log());
    runSelectedClass(request, prompter); // cancelled
    // Exit files of the two finished runs are expected and filtered out by leftIn. A script would
    // mean that the cancelled run had got past the question.
    QCOMPARE(leftInRuntimeDir(), QStringList());
    QCOMPARE(prompter.asked.size(), 3);
    for (const test::Asked &asked : prompter.asked) {
        QCOMPARE(asked.caption, QStringLiteral("Hello.class arguments"));
        QCOMPARE(asked.text, QStringLiteral("Command line arguments:"));
        QCOMPARE(asked.initial, QString());
    }
    runSelectedClass({1, path, "//? ", jdk_, {root_, {}}},
                     prompter); // not the exact word: passed on
    QCOMPARE(prompter.asked.size(), 3);
    const QString text = waitForRun();
    QVERIFY2(text.contains("[//?]\n\n(program"), qPrintable(text));
    QCOMPARE(text.count("EXIT: "), 1); // the cancelled run started nothing
}

void TestRunning::runWithoutSelection() {
    ScriptedPrompter prompter;
    // A count of 0 with no path must end in this one box. No class file is compiled, since the
    // check has to come before anything looks at one.
    runSelectedClass({0, QString(), QString(), jdk_, {root_, {}}}, prompter);
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(prompter.asked[0].caption, QStringLiteral("No file selected"));
    QCOMPARE(prompter.asked[0].text, QStringLiteral("You must first select a file."));
}

void TestRunning::noTerminal() {
    const QString path = compile("Hello.java", printer("", "Hello", 0));
    // Points at a folder that does not exist, which hides the fake terminal and the installed ones
    // alike. The compile above is unaffected, as compile() starts javac by its full path.
    qputenv("PATH", dir_->filePath("nothing").toUtf8());
    ScriptedPrompter prompter;
    runSelectedClass({1, path, QString(), jdk_, {root_, {}}}, prompter);
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(prompter.asked[0].caption, QStringLiteral("No terminal emulator found"));
    QVERIFY(
        prompter.asked[0].text.contains("xdg-terminal-exec, x-terminal-emulator, gnome-terminal"));
    QVERIFY(prompter.asked[0].text.contains(", xterm, "));
    QVERIFY(QDir(runtimeDir()).isEmpty());
}

void TestRunning::terminalThatCannotStart() {
    const QString path = compile("Hello.java", printer("", "Hello", 0));
    // xdg-terminal-exec heads the list of terminals tried, so it is chosen although the working
    // x-terminal-emulator is still in the same folder.
    const QString broken = dir_->filePath("bin/xdg-terminal-exec");
    // The file exists and may be executed, so the lookup accepts it. Starting it fails because the
    // kernel cannot find the interpreter in its first line, and that is reported as ENOENT (2), as
    // if the program itself were missing.
    test::writeProgram(broken, "#!/nonexistent/interpreter\n");
    ScriptedPrompter prompter;
    const QString failure = test::failureOf([&] {
        runSelectedClass({1, path, QString(), jdk_, {root_, {}}}, prompter);
    });
    QCOMPARE(failure, "Failed to execute " + broken + " : 2"); // ENOENT, as exec says
    QVERIFY(prompter.asked.isEmpty());
    // A script normally removes itself when it runs. Here no terminal ran one, so the failing
    // start must leave none behind.
    QVERIFY(QDir(runtimeDir()).isEmpty());
}

void TestRunning::setArguments() {
    ScriptedPrompter prompter;
    prompter.answerText("a b");
    prompter.cancel();
    QString args = "old";
    setCommandLineArguments(args, "/p/pkg/Main.class", prompter);
    QCOMPARE(args, QStringLiteral("a b"));
    // The cancelled box must leave `args` at "a b" and not clear it. The empty path shows the
    // caption when no file is selected: it ends after the colon and the blank.
    setCommandLineArguments(args, QString(), prompter);
    QCOMPARE(args, QStringLiteral("a b"));
    QCOMPARE(prompter.asked[0].caption, QStringLiteral("Set command line arguments: Main.class"));
    QCOMPARE(prompter.asked[0].text, QStringLiteral("Command line arguments:"));
    // The box opens with the present arguments, unlike the question asked on every run, which
    // opens empty.
    QCOMPARE(prompter.asked[0].initial, QStringLiteral("old"));
    QCOMPARE(prompter.asked[1].caption, QStringLiteral("Set command line arguments: "));
}

void TestRunning::argumentsThroughTheShell_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("received");
    QTest::newRow("the four of a student")
        << "O'Brien \"two words\" $HOME (x)" << QStringList{"O'Brien", "two words", "$HOME", "(x)"};
    // Only blanks split, so the text falls into four pieces, none of them a complete substitution.
    // If the shell did evaluate any of it, touch would make a file named pwned, and the test looks
    // for that.
    QTest::newRow("command substitution")
        << "$(touch pwned) `touch pwned`" << QStringList{"$(touch", "pwned)", "`touch", "pwned`"};
    QTest::newRow("separators and redirections")
        << "a;touch pwned b&&c |d >pwned <x"
        << QStringList{"a;touch", "pwned", "b&&c", "|d", ">pwned", "<x"};
    QTest::newRow("globs stay") << "* ?.class [a]" << QStringList{"*", "?.class", "[a]"};
    // The text is '"'"' \"x\". Read from the left: a plain apostrophe, a quoted apostrophe, a
    // plain apostrophe, which join to three; then two escaped quotes around x, which stay as
    // characters.
    QTest::newRow("quotes of every kind") << "'\"'\"' \\\"x\\\"" << QStringList{"'''", "\"x\""};
    QTest::newRow("unbalanced double quote") << "\"open (" << QStringList{"open ("};
    QTest::newRow("empty argument") << "a \"\" b" << QStringList{"a", "", "b"};
    QTest::newRow("backslashes stay") << "C:\\dir\\ \\\\n" << QStringList{"C:\\dir\\", "\\\\n"};
    QTest::newRow("a newline inside") << "line1\nline2" << QStringList{"line1\nline2"};
    QTest::newRow("non-ASCII and tilde")
        << "~ ~/x Gr\u00FC\u00DFe" << QStringList{"~", "~/x", "Gr\u00FC\u00DFe"};
    // Blanks alone give no argument at all, in contrast to "", which gives one empty argument.
    QTest::newRow("nothing") << "   " << QStringList{};
}

void TestRunning::argumentsThroughTheShell() {
    QFETCH(QString, text);
    QFETCH(QStringList, received);
    // The blank in the runtime's own path checks that the command word is quoted as well as its
    // arguments.
    const QString runtime = dir_->filePath("fake java");
    // Stands in for java and prints all it receives, so the options and the class name put before
    // the program's arguments can be checked too.
    test::writeProgram(runtime, "#!/bin/sh\nfor a; do printf '[%s]\\n' \"$a\"; done\n");
    const QString script = dir_->filePath("run.sh");
    test::writeFile(script, buildRunScript({"T", root_, "Main",
                                            QStringList{runtime, "-classpath", root_, "Main"} +
                                                splitArguments(text)})
                                .toUtf8());
    QProcess shell;
    shell.setWorkingDirectory(dir_->path());
    shell.start("/bin/sh", {script});
    // Closes the script's input, so its wait for Enter meets the end of the input and returns
    // instead of blocking until the time limit.
    shell.closeWriteChannel();
    QVERIFY(shell.waitForFinished(10000));
    QString expected = "[-classpath]\n[" + root_ + "]\n[Main]\n";
    for (const QString &argument : received)
        expected += "[" + argument + "]\n";
    const QString output = QString::fromUtf8(shell.readAllStandardOutput());
    // \007 ends the title sequence. Joining it to the expected text pins down where the output
    // starts, so an extra argument in front would be noticed.
    QVERIFY2(output.contains("\007" + expected + "\n(program exited with code 0)\n\nPress Enter"),
             qPrintable(output));
    // Both folders are looked at because the shell starts in one and the program runs in the
    // other; a stray command could have left its file in either.
    QVERIFY(!QFile::exists(dir_->filePath("pwned")) && !QFile::exists(root_ + "/pwned"));
    QVERIFY(!QFile::exists(script)); // removed itself
}

void TestRunning::localeIsUtf8_data() {
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("nothing set") << QStringList{} << false;
    QTest::newRow("C") << QStringList{"LANG=C"} << false;
    QTest::newRow("POSIX") << QStringList{"LC_ALL=POSIX"} << false;
    QTest::newRow("C.UTF-8") << QStringList{"LC_ALL=C.UTF-8"} << true;
    QTest::newRow("lower case utf8 with modifier") << QStringList{"LANG=de_DE.utf8@euro"} << true;
    QTest::newRow("Latin-1") << QStringList{"LANG=de_DE.ISO-8859-1"} << false;
    // This row and the next two give the order: LC_ALL decides if it has a value, then LC_CTYPE,
    // then LANG. An empty variable counts as not set.
    QTest::newRow("LC_ALL over LANG") << QStringList{"LANG=en_US.UTF-8", "LC_ALL=C"} << false;
    QTest::newRow("LC_CTYPE over LANG") << QStringList{"LANG=C", "LC_CTYPE=en_US.UTF-8"} << true;
    QTest::newRow("empty LC_ALL ignored") << QStringList{"LC_ALL=", "LANG=en_US.UTF-8"} << true;
}

void TestRunning::localeIsUtf8() {
    QFETCH(QStringList, variables);
    QFETCH(bool, utf8);
    // Starts out empty, not as a copy of the caller's environment, so the machine's own locale
    // cannot decide a row.
    QProcessEnvironment environment;
    // Split at the first equals sign: "LC_ALL=" gives the name LC_ALL and an empty value, which
    // the last row needs.
    for (const QString &variable : variables)
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    QCOMPARE(tamso::platform::localeIsUtf8(environment), utf8);
}

void TestRunning::runScriptFolder_data() {
    QTest::addColumn<QString>("runtime"); // how $XDG_RUNTIME_DIR is set up
    QTest::addColumn<QString>("own");     // and its tamso folder
    QTest::addColumn<QString>("where");   // where the script goes: runtime, temporary or refused
    QTest::newRow("made when missing") << "0700"
                                       << "missing"
                                       << "runtime";
    QTest::newRow("an existing private one") << "0700"
                                             << "0700"
                                             << "runtime";
    // Others may look but not rename or replace anything in a 0755 folder, so it still serves. The
    // same mode on the private folder itself is refused in the next row.
    QTest::newRow("runtime folder others may read") << "0755"
                                                    << "missing"
                                                    << "runtime";
    QTest::newRow("own folder open to others") << "0700"
                                               << "0755"
                                               << "refused";
    QTest::newRow("a link to a private folder") << "0700"
                                                << "link"
                                                << "refused";
    QTest::newRow("a file in its place") << "0700"
                                         << "file"
                                         << "refused";
    QTest::newRow("owned by someone else") << "0700"
                                           << "foreign"
                                           << "refused";
    QTest::newRow("no runtime folder: one below TMPDIR") << "unset"
                                                         << "missing"
                                                         << "temporary";
    QTest::newRow("runtime folder missing") << "missing"
                                            << "missing"
                                            << "temporary";
    // The private folder in it is in order, but whoever may write to the folder above could swap
    // it for another. The one below TMPDIR is used instead.
    QTest::newRow("runtime folder anyone may write to") << "0777"
                                                        << "0700"
                                                        << "temporary";
    QTest::newRow("runtime folder the group may write to") << "0770"
                                                           << "0700"
                                                           << "temporary";
    QTest::newRow("runtime folder of someone else") << "foreign"
                                                    << "0700"
                                                    << "temporary";
}

// Where a run's script is made: the runtime folder only when nobody else may change it, the
// private folder in it only when it is one; otherwise the run shows the File Error box.
void TestRunning::runScriptFolder() {
    QFETCH(QString, runtime);
    QFETCH(QString, own);
    QFETCH(QString, where);
    const QByteArray base = QFile::encodeName(dir_->filePath("runtime"));
    const QString folder = runtimeDir();
    // Only root may give a folder away. The skip must come before anything is set up, so that
    // these rows do not fail on the chown.
    if ((runtime == "foreign" || own == "foreign") && ::geteuid() != 0)
        QSKIP("giving a folder to another user needs root");
    // Neither the caller nor nobody, whom the suite may run as.
    const uid_t someoneElse = ::geteuid() == 4242 ? 4243 : 4242;
    QVERIFY(QDir().mkpath(dir_->filePath("tmp")));
    // The fallback folder is made below TMPDIR, so this keeps it inside the test's own folder,
    // where cleanup removes it and the path can be checked.
    qputenv("TMPDIR", dir_->filePath("tmp").toUtf8());
    // mkpath obeys the umask, so the mode is set afterwards. For "foreign" the mode is 0700 as
    // well, which leaves the owner as the sole reason to refuse it.
    if (own == "0700" || own == "0755" || own == "foreign") {
        QVERIFY(QDir().mkpath(folder));
        ::chmod(QFile::encodeName(folder).constData(), own == "0755" ? 0755 : 0700);
    }
    if (own == "foreign")
        QCOMPARE(::chown(QFile::encodeName(folder).constData(), someoneElse, someoneElse), 0);
    // The target is a private folder of the right owner and mode, so a check that followed the
    // link would be satisfied. The link itself has to be noticed.
    if (own == "link") {
        QVERIFY(QDir().mkpath(dir_->filePath("elsewhere")));
        ::chmod(QFile::encodeName(dir_->filePath("elsewhere")).constData(), 0700);
        QVERIFY(QFile::link(dir_->filePath("elsewhere"), folder));
    }
    if (own == "file")
        test::writeFile(folder, "x");
    if (runtime == "unset")
        qputenv("XDG_RUNTIME_DIR", "");
    if (runtime == "missing")
        qputenv("XDG_RUNTIME_DIR", base + "/gone");
    // The row's text is read in base 8: "0770" becomes the mode rwxrwx---. In the "unset" and
    // "missing" rows the folder is not used, so its mode is left alone.
    if (runtime == "foreign")
        QCOMPARE(::chown(base.constData(), someoneElse, someoneElse), 0);
    else if (runtime != "unset" && runtime != "missing")
        ::chmod(base.constData(), mode_t(runtime.toUInt(nullptr, 8)));

    QString error;
    const QString script = platform::createRunScript("echo hi\n", &error);
    if (where == "refused") {
        // A private folder that is in the way but not acceptable is an error naming that folder;
        // there is no quiet move to TMPDIR as there is for an unsuitable runtime folder.
        QCOMPARE(script, QString());
        QVERIFY2(error.startsWith(folder + ": "), qPrintable(error));
        // A run then shows the File Error box and starts nothing.
        const QString path = compile("Hello.java", printer("", "Hello", 0));
        ScriptedPrompter prompter;
        runSelectedClass({1, path, QString(), jdk_, {root_, {}}}, prompter);
        QCOMPARE(prompter.asked.size(), 1);
        QCOMPARE(prompter.asked[0].caption, QStringLiteral("File Error"));
        QVERIFY(prompter.asked[0].text.startsWith(folder + ": "));
        if (own == "link")
            QVERIFY(QDir(dir_->filePath("elsewhere")).isEmpty());
        // The refused folder would also refuse the next run, so that one gets a new runtime
        // folder. The log stays the same, and a run started by the refused attempt would still be
        // counted.
        QVERIFY(QDir().mkpath(dir_->filePath("usable")));
        QFile::setPermissions(dir_->filePath("usable"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", dir_->filePath("usable").toUtf8());
        expectOnlyTheNextRun();
        return;
    }
    QVERIFY2(!script.isEmpty(), qPrintable(error));
    const QString made = QFileInfo(script).path();
    if (where == "runtime") {
        QCOMPARE(made, folder);
    } else {
        QVERIFY2(made.startsWith(dir_->filePath("tmp/tamso-")), qPrintable(made));
        // A second script must land in the same temporary folder, so that a process does not make
        // a new one for each run.
        QCOMPARE(QFileInfo(platform::createRunScript("x", &error)).path(), made); // kept
        // The private folder in the unsuitable runtime folder must not have been used, even where
        // it existed already.
        QVERIFY(!QFile::exists(folder) || QDir(folder).isEmpty());
    }
    QCOMPARE(test::readFile(script), QByteArray("echo hi\n"));
    struct stat st {};
    // lstat looks at the name itself: a link would show the mode of the link and fail the next
    // check, where stat would report the folder behind it.
    QCOMPARE(::lstat(QFile::encodeName(made).constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0700));
    QCOMPARE(st.st_uid, ::geteuid());
}

void TestRunning::runScriptFiles() {
    QString error;
    const QString first = platform::createRunScript("echo one\n", &error);
    const QString second = platform::createRunScript("echo two\n", &error);
    QVERIFY(!first.isEmpty() && !second.isEmpty() && first != second);
    QVERIFY(QFileInfo(first).fileName().startsWith("run-") && first.endsWith(".sh"));
    // Four characters of "run-", six that vary and three of ".sh" make 13.
    QCOMPARE(QFileInfo(first).fileName().size(), qsizetype(13));
    QCOMPARE(test::readFile(first), QByteArray("echo one\n"));
    QCOMPARE(test::readFile(second), QByteArray("echo two\n"));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(first).constData(), &st), 0);
    // Nobody but the owner may read the script, which holds the program's arguments. It has no
    // execute bit, so it must be handed to a shell as an argument and cannot be started directly.
    QCOMPARE(st.st_mode & 07777, mode_t(0600));
}

// The private folder swapped for a link to another folder while scripts are made, as anyone who
// may write to the folder above it could: every script is made in the folder that was checked,
// none in the other one.
void TestRunning::folderSwappedForALink() {
    const QString decoy = dir_->filePath("runtime/decoy");
    const QString elsewhere = dir_->filePath("elsewhere");
    QVERIFY(QDir().mkpath(runtimeDir()) && QDir().mkpath(elsewhere));
    ::chmod(QFile::encodeName(runtimeDir()).constData(), 0700);
    ::chmod(QFile::encodeName(elsewhere).constData(), 0700);
    // The link lies beside the private folder under another name, since the exchange below needs
    // two names that both exist.
    QVERIFY(QFile::link(elsewhere, decoy));
    std::atomic<bool> done = false;
    std::thread swapper([&] {
        // Both names are encoded once, before the loop. RENAME_EXCHANGE, a Linux call, swaps them
        // in one step, so at any moment the private name exists, either as the real folder or as
        // the link.
        const QByteArray own = QFile::encodeName(runtimeDir()), link = QFile::encodeName(decoy);
        while (!done)
            ::renameat2(AT_FDCWD, own.constData(), AT_FDCWD, link.constData(), RENAME_EXCHANGE);
    });
    int made = 0;
    // Many tries, since a single one would seldom meet a swap halfway. A try that finds the link
    // is refused and not counted, so `made` may be well below 2000.
    for (int i = 0; i < 2000; ++i) {
        QString error;
        made += int(!platform::createRunScript("x", &error).isEmpty());
    }
    // Must be set before join, or the thread would not end. The swapping has to be over before the
    // folders are looked at, and the thread uses locals of this function by reference.
    done = true;
    swapper.join();
    // After an odd number of swaps the real folder bears the decoy's name, so the link is looked
    // for instead of assuming where it stopped.
    const QString real = QFileInfo(runtimeDir()).isSymLink() ? decoy : runtimeDir();
    QCOMPARE(QDir(elsewhere).entryList(QDir::Files), QStringList());
    // Without at least one script the two counts would agree at zero and the test would prove
    // nothing.
    QVERIFY(made > 0);
    QCOMPARE(QDir(real).entryList({"run-*.sh"}, QDir::Files).size(), made);
}

void TestRunning::staleScripts() {
    QString error;
    const QString old = platform::createRunScript("x", &error);
    const QString young = platform::createRunScript("x", &error);
    QStringList oldLeftovers; // an agent's files and an exit status
    // These share the "run-" start with the scripts but differ in their ending, so the sweep must
    // know each of the endings.
    for (const char *suffix : {".err", ".at", ".exit"})
        oldLeftovers.append(platform::createPrivateFile("run-", suffix, "0\n", &error));
    // As old as the others but not named like a run's file. It must stay, which shows that age
    // alone is no reason to delete.
    const QString other = runtimeDir() + "/notes.txt";
    test::writeFile(other, "keep");
    // Two days (172800 s) lie beyond the age limit and the one hour of `young` lies within it. The
    // test fixes the limit no closer than that.
    age(old, 2 * 86400);
    for (const QString &leftover : oldLeftovers)
        age(leftover, 2 * 86400);
    age(other, 2 * 86400);
    age(young, 3600);
    // Below the temporary folder: an old private one of a crashed Tamso, and a foreign-looking one.
    QVERIFY(QDir().mkpath(dir_->filePath("tmp")));
    qputenv("TMPDIR", dir_->filePath("tmp").toUtf8());
    const QString crashed = dir_->filePath("tmp/tamso-abcdef");
    const QString open = dir_->filePath("tmp/tamso-ghijkl");
    // The two folders differ in nothing but their mode. The folder's own time is set after the
    // file is written, because making a file in it renews that time.
    for (const QString &d : {crashed, open}) {
        QVERIFY(QDir().mkpath(d));
        test::writeFile(d + "/run-123456.sh", "x");
        age(d + "/run-123456.sh", 2 * 86400);
        age(d, 2 * 86400);
    }
    ::chmod(QFile::encodeName(crashed).constData(), 0700);
    ::chmod(QFile::encodeName(open).constData(), 0755);

    platform::removeStaleRunScripts();
    QVERIFY(!QFile::exists(old));
    // The empty check catches a file that could not be made in the first place, which would
    // otherwise pass as deleted.
    for (const QString &leftover : oldLeftovers)
        QVERIFY2(!leftover.isEmpty() && !QFile::exists(leftover), qPrintable(leftover));
    QVERIFY(QFile::exists(young));
    QVERIFY(QFile::exists(other));
    QVERIFY(!QFileInfo::exists(crashed));
    QVERIFY(QFile::exists(open + "/run-123456.sh")); // not a private folder of ours: untouched
}

void TestRunning::environmentInformation_data() {
    QTest::addColumn<bool>("javaOnPath");
    QTest::addColumn<bool>("validJdk");
    QTest::addColumn<bool>("runtimeFound");
    // A runtime is found if either source has one, so the last column is false in the final row
    // alone.
    QTest::newRow("both found") << true << true << true;
    QTest::newRow("no java on PATH: the JDK's own runtime") << false << true << true;
    QTest::newRow("invalid JDK: java from PATH") << true << false << true;
    QTest::newRow("neither") << false << false << false;
}

void TestRunning::environmentInformation() {
    QFETCH(bool, javaOnPath);
    QFETCH(bool, validJdk);
    QFETCH(bool, runtimeFound);
    if (!javaOnPath)
        qputenv("PATH", dir_->filePath("nothing").toUtf8());
    ScriptedPrompter prompter;
    showEnvironmentInformation(validJdk ? jdk_ : dir_->filePath("no jdk"), QString(), {},
                               "Compiles: here", std::nullopt, {}, prompter);
    QCOMPARE(prompter.asked.size(), 1);
    test::Asked box = prompter.asked[0];
    QCOMPARE(box.text.count("\r\nJava API: "), 1);
    // The line must be there exactly once but its content depends on the machine, so it is counted
    // first and then cut out before the rest is compared.
    box.text = withoutApiLine(box.text);
    QCOMPARE(box.caption, QStringLiteral("Environment information"));
    // One missing part is enough to make it an error box, even when the other was found and is
    // shown.
    QCOMPARE(box.kind, runtimeFound && validJdk ? BoxKind::Information : BoxKind::Error);
    QVERIFY(box.text.startsWith("Runtime: \r\n"));
    const QString tail = "JUnit: not found (install the package junit5)\r\n"
                         "Checkstyle: not found (install the package checkstyle)\r\nCompiles: here";
    QVERIFY2(box.text.endsWith(tail), qPrintable(box.text));
    // The first 11 characters are "Runtime: " (9) and its line break (2). What stands before the
    // Compiler heading is the runtime's answer; what follows it, less the fixed tail, is the
    // compiler's.
    const QString runtime = box.text.section("\r\nCompiler:\r\n", 0, 0).mid(11);
    const QString compiler = box.text.section("\r\nCompiler:\r\n", 1).chopped(tail.size());
    if (!runtimeFound)
        QCOMPARE(runtime, QStringLiteral("Error: not found"));
    else
        QVERIFY2(runtime.contains("version") && runtime.endsWith("\r\n"), qPrintable(runtime));
    if (validJdk) {
        // With a valid JDK the version shown has to be that JDK's, also in the row where PATH
        // offers a java. The quotes are part of java's answer, as in version "17".
        QVERIFY2(runtime.contains('"' + releaseJavaVersion(jdk_) + '"'), qPrintable(runtime));
        QVERIFY2(compiler.startsWith("javac ") && compiler.endsWith("\r\n"), qPrintable(compiler));
    } else {
        QCOMPARE(compiler, QStringLiteral("Error: not found\r\n"));
    }
}

// A runtime that never finishes its answer holds Tamso for 10 s, and what it said is shown.
void TestRunning::environmentInformationWithoutAnswer() {
    const QString jdk = dir_->filePath("jdk");
    // The answer goes to stderr, where java -version writes. exec puts sleep in the shell's place,
    // so there is one process to stop and no child left over.
    test::writeProgram(jdk + "/bin/java",
                       "#!/bin/sh\necho 'openjdk version \"17\"' >&2\nexec sleep 600\n");
    test::writeProgram(jdk + "/bin/javac", "#!/bin/sh\necho 'javac 17'\n");
    ScriptedPrompter prompter;
    QElapsedTimer waited;
    waited.start();
    showEnvironmentInformation(jdk, QString(), {}, "Compiles: here", std::nullopt, {}, prompter);
    QVERIFY(waited.elapsed() >= 10000);
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(prompter.asked[0].kind, BoxKind::Error);
    // The whole text is compared: the lines received before the time ran out stay, the note
    // follows them, and the compiler is still asked afterwards.
    QCOMPARE(withoutApiLine(prompter.asked[0].text),
             QStringLiteral("Runtime: \r\nopenjdk version \"17\"\r\n(no answer after 10 s)\r\n"
                            "Compiler:\r\njavac 17\r\n"
                            "JUnit: not found (install the package junit5)\r\n"
                            "Checkstyle: not found (install the package checkstyle)\r\n"
                            "Compiles: here"));
}

void TestRunning::environmentInformationListsTheClassPath_data() {
    QTest::addColumn<QStringList>("files"); // below the root; "DIR/" a directory
    QTest::addColumn<QString>("active");    // below the root
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("variable"); // $CLASSPATH; null: unset
    QTest::addColumn<QString>("listed");   // after "Class path:"; "@" the root, "~" home
    // JUnit is found at @/tools/junit.jar: runs get it, a compile only when a source uses JUnit.
    QTest::newRow("a week's folder, lib/ and the setting, missing entries marked")
        << QStringList{"week2/A.java", "lib/", "there.jar"} << "week2"
        << "there.jar:gone.jar:~/jars/*" << QString()
        << "@/week2\r\n@/lib/*\r\n@/there.jar\r\n@/gone.jar (missing)\r\n~/jars/* "
           "(missing)\r\n@/tools/junit.jar (in a compile only when a source uses JUnit)";
    // The file's package line says pkg, so one level is taken off c/pkg and the list starts at
    // @/c, as it does for a run.
    QTest::newRow("a package folder starts at its package root")
        << QStringList{"c/pkg/A.java"} << "c/pkg"
        << "" << QString()
        << "@/c\r\n@/tools/junit.jar (in a compile only when a source uses JUnit)";
    QTest::newRow("a folder without sources starts at itself")
        << QStringList{"empty/"} << "empty"
        << "" << QString()
        << "@/empty\r\n@/tools/junit.jar (in a compile only when a source uses JUnit)";
    // The variable comes after JUnit. Its relative entry is shown as written, and is not marked
    // because a folder of that name exists below the root.
    QTest::newRow("$CLASSPATH appended, relative entries below the root")
        << QStringList{"w/"} << "w"
        << ""
        << "w:/nonexistent/x.jar"
        << "@/w\r\n@/tools/junit.jar (in a compile only when a source uses "
           "JUnit)\r\nw\r\n/nonexistent/x.jar (missing)";
}

void TestRunning::environmentInformationListsTheClassPath() {
    QFETCH(QStringList, files);
    QFETCH(QString, active);
    QFETCH(QString, setting);
    QFETCH(QString, variable);
    QFETCH(QString, listed);
    const test::UserFoldersFixture folders;
    const test::ScopedVariable classPath("CLASSPATH", variable.toUtf8());
    // A trailing slash makes a folder, anything else a file. The cast to void gives both branches
    // one type. Only sources below c/ get a package line, which is what moves their class path
    // root up.
    for (const QString &file : files)
        file.endsWith(u'/')
            ? void(QDir().mkpath(root_ + u'/' + file))
            : test::writeFile(root_ + u'/' + file, file.endsWith(".java") && file.startsWith("c/")
                                                       ? "package pkg;"
                                                       : "");
    ScriptedPrompter prompter;
    const QString junit = root_ + "/tools/junit.jar";
    // An empty file will do: the box gives its path, and no test is run with it.
    test::writeFile(junit, "");
    const CheckstyleTool checkstyle{"/usr/bin/checkstyle", {}, {}, "/cs/checkstyle.jar"};
    showEnvironmentInformation(jdk_, root_ + u'/' + active, {root_, setting, junit},
                               "Compiles: here", checkstyle, {}, prompter);
    QCOMPARE(prompter.asked.size(), 1);
    test::Asked box = prompter.asked[0];
    box.text = withoutApiLine(box.text);
    QCOMPARE(box.kind, BoxKind::Information);
    QVERIFY2(box.text.section("\r\nClass path:\r\n", 0, 0).contains("\r\nCompiler:\r\njavac "),
             qPrintable(box.text));
    QVERIFY2(box.text.contains("\r\nJUnit: " + junit +
                               "\r\nCheckstyle: /cs/checkstyle.jar\r\nClass path:\r\n"),
             qPrintable(box.text));
    // Everything after the heading is compared, so an extra or reordered entry fails the row.
    // Filling in the home folder and the root turns the row's short form into the full paths of
    // the box.
    QCOMPARE(box.text.section("\r\nClass path:\r\n", 1),
             listed.replace(u'~', folders.home()).replace(u'@', root_) + "\r\nCompiles: here");
}

// Starts a QCoreApplication, so the suite runs without a display; the boxes go to the
// ScriptedPrompter. The moc file is included below because the class with Q_OBJECT is defined in
// this source and not in a header.
QTEST_GUILESS_MAIN(TestRunning)
#include "test_running.moc"
