// The Java shell: the script it is opened with (directory, class path, load files, notes), its
// refusals, and real jshell of JDK 17 and 25 fed through a terminal, under a C locale too, and
// ended by Stop.
#include "jdk/tool_locations.h"
#include "platform/runtime_directory.h"
#include "run/java_shell.h"
#include "run/program_stop.h"
#include "support/course_library.h"
#include "support/fake_program.h"
#include "support/scoped_variable.h"
#include "support/scripted_prompter.h"
#include "support/user_folders_fixture.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <utime.h>

using namespace tamso;
using test::ScriptedPrompter;

namespace {

// A terminal that reads the usual option forms, logs its arguments, and pipes `input` into its
// command, whose output and exit status go to `log`. With `holdOpen` the input stays open until
// the command has ended (or the log is gone), so that the shell waits at its prompt; the command
// then leads a session of its own, as in a real terminal.
QByteArray fakeTerminal(const QString &log, const QByteArray &input, bool holdOpen = false) {
    // The log path and the input stand in single quotes inside the script, so neither may hold a
    // single quote. In return the shell leaves spaces, double quotes and backslashes in them
    // alone, and printf '%s' prints a percent sign as it is.
    const QByteArray quotedLog = "'" + log.toUtf8() + "'";
    // A plain feed closes the pipe after the input, and jshell would then see its end. The held
    // one polls the log every 0.1 seconds and keeps the pipe open until an EXIT line appears. The
    // script writes its ARGS line first, so the log already exists when the loop tests for it.
    const QByteArray feed = holdOpen ? "{ printf '%s' '" + input + "'; while [ -e " + quotedLog +
                                           " ] && ! grep -q '^EXIT:' " + quotedLog +
                                           "; do sleep 0.1; done; }"
                                     : "printf '%s' '" + input + "'";
    // The option loop strips what belongs to the terminal: "-T title -e /bin/sh script" loses -T
    // with its title, then -e, and "$@" is left as "/bin/sh script". The EXIT line is written only
    // after the command has ended, which is what waitForExit() relies on.
    return "#!/bin/sh\n"
           "echo \"ARGS: $*\" >>" +
           quotedLog +
           "\n"
           "while [ $# -gt 0 ]; do case \"$1\" in -e|-x|--) shift; break;; -T|-t|--title) shift 2;;"
           " -*) shift;; *) break;; esac; done\n" +
           feed + " | { " + (holdOpen ? "setsid " : "") + "\"$@\" >>" + quotedLog +
           " 2>&1; echo \"EXIT: $?\" >>" + quotedLog + "; }\n";
}

// Sets the access and the modification time to the given number of seconds before now. A failing
// QCOMPARE leaves only this helper; the calling test is marked as failed but goes on.
void age(const QString &path, qint64 seconds) {
    const time_t then = time(nullptr) - seconds;
    const utimbuf times{then, then};
    QCOMPARE(::utime(QFile::encodeName(path).constData(), &times), 0);
}

// Takes the first folder by name that has an executable jshell and a fitting release file. The
// searched text has no closing quote, so 17 also matches JAVA_VERSION="17.0.9". The path comes
// back with its links resolved, which the exact comparisons in jshellBesideTheRuntime() need; it
// is empty if there is no such JDK.
QString jdkOf(int feature) {
    const QDir jvm(QStringLiteral("/usr/lib/jvm"));
    for (const QString &name : jvm.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString home = jvm.absoluteFilePath(name);
        if (QFileInfo(home + "/bin/jshell").isExecutable() &&
            test::readFile(home + "/release")
                .contains("JAVA_VERSION=\"" + QByteArray::number(feature)))
            return QFileInfo(home).canonicalFilePath();
    }
    return {};
}

// A JDK 8 in layout: a runtime and a compiler, no shell.
QString fakeJdk8(const QString &home) {
    test::writeProgram(home + "/bin/java", "#!/bin/sh\n");
    test::writeProgram(home + "/bin/javac", "#!/bin/sh\n");
    test::writeFile(home + "/release", "JAVA_VERSION=\"1.8.0_412\"\n");
    return home;
}

} // namespace

// Each test gets its own course folder, user folders, runtime directory and a PATH that begins
// with the test's bin folder. A program written there as x-terminal-emulator therefore stands in
// for a real terminal. What the shell printed reaches the test only through the log that this
// terminal writes.
class TestJavaShell : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void script_data();
    void script();
    void refusals_data();
    void refusals();
    void jshellBesideTheRuntime();
    void realShell_data();
    void realShell();
    void stopEndsTheShell();

private:
    // log() and root() lie inside dir_, so they can be used only between init() and cleanup().
    QString log() const { return dir_->filePath("terminal.log"); }
    QString root() const { return dir_->filePath("course"); }
    QString waitForExit() const;
    void compile(const QString &jdk, const QString &directory, const QString &source) const;
    // Home of JDK 17, looked up once and then shared by the tests; realShell() looks up its own by
    // feature number.
    QString jdk_;
    std::unique_ptr<test::UserFoldersFixture> folders_;
    std::unique_ptr<QTemporaryDir> dir_;
    // The environment as it was before the first test; cleanup() puts it back after each one.
    QByteArray path_, runtime_;
};

// JDK 17 is required: when this function fails, Qt Test runs none of the tests. JDK 25 is
// optional, and its row in realShell() is skipped without it.
void TestJavaShell::initTestCase() {
    jdk_ = jdkOf(17);
    QVERIFY2(!jdk_.isEmpty(), "JDK 17 below /usr/lib/jvm");
    path_ = qgetenv("PATH");
    runtime_ = qgetenv("XDG_RUNTIME_DIR");
}

void TestJavaShell::init() {
    folders_ = std::make_unique<test::UserFoldersFixture>(); // jshell keeps its preferences there
    dir_ = std::make_unique<QTemporaryDir>();
    QDir().mkpath(root());
    QDir().mkpath(dir_->filePath("runtime"));
    // The XDG rules want a runtime directory that its owner alone can access, so group and others
    // get no permissions.
    QFile::setPermissions(dir_->filePath("runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", dir_->filePath("runtime").toUtf8());
    // The old PATH stays behind the test's bin folder because the terminal script needs grep,
    // sleep and setsid. The bin folder need not exist yet; the tests that use it create it.
    qputenv("PATH", dir_->filePath("bin").toUtf8() + ":" + path_);
}

// The variables are restored first, so that they never name a deleted folder. Removing dir_ also
// removes the log, which ends the waiting loop of a held terminal that a failed test left behind.
void TestJavaShell::cleanup() {
    qputenv("PATH", path_);
    qputenv("XDG_RUNTIME_DIR", runtime_);
    dir_.reset();
    folders_.reset();
}

// Polls for at most 600 times 50 ms, about 30 seconds, while events go on being handled. After
// that it returns whatever the log holds, so the caller's check fails and can print the text. Once
// the EXIT line is there, the command's output before it is complete.
QString TestJavaShell::waitForExit() const {
    QString text;
    for (int i = 0; i < 600 && !text.contains("EXIT: "); ++i) {
        QTest::qWait(50);
        text = QString::fromUtf8(test::readFile(log()));
    }
    return text;
}

// Without an output option javac puts the class file beside its source, where the tests expect it.
// The encoding is given so that the result does not depend on the locale. Output and errors are
// merged to make the failure message complete.
void TestJavaShell::compile(const QString &jdk, const QString &directory,
                            const QString &source) const {
    QProcess javac;
    javac.setWorkingDirectory(directory);
    javac.setProcessChannelMode(QProcess::MergedChannels);
    javac.start(jdk + "/bin/javac", {"-encoding", "UTF-8", source});
    QVERIFY(javac.waitForFinished(60000));
    QVERIFY2(javac.exitCode() == 0, javac.readAll().constData());
}

void TestJavaShell::script_data() {
    QTest::addColumn<QStringList>("files"); // below the root; "DIR/" a directory, "-" stale
    QTest::addColumn<QString>("active");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("directory"); // "@" the root
    QTest::addColumn<QString>("classPath");
    QTest::addColumn<QStringList>("loaded");
    QTest::addColumn<QStringList>("notes");
    // B.java is created before A.java, but the files are expected in name order. The class path is
    // the folder, then the jars of lib/ with .JAR counted as a jar, then what exists of the
    // setting: gone.jar and the wildcard over an empty folder drop out.
    QTest::newRow("unnamed package: its sources loaded, lib/ jars by name, missing ones left out")
        << QStringList{"w1/B.java", "w1/A.java",      "w1/A.class", "w1/notes.txt", "lib/x.jar",
                       "lib/A.JAR", "lib/readme.txt", "there.jar",  "empty/"}
        << "w1"
        << "there.jar:gone.jar:empty/*"
        << "@/w1"
        << "@/w1:@/lib/A.JAR:@/lib/x.jar:@/there.jar" << QStringList{"@/w1/A.java", "@/w1/B.java"}
        << QStringList{};
    // A.class is 600 seconds old and A.java 300, so A is noted. B.class is newer than its source,
    // and C.java has no class at all, so neither gives a note.
    QTest::newRow("a package folder: cd to its root, nothing loaded, stale classes noted")
        << QStringList{"c/pkg/A.java",  "-c/pkg/A.class", "c/pkg/B.java",
                       "c/pkg/B.class", "c/pkg/C.java",   "lib/"}
        << "c/pkg"
        << ""
        << "@/c"
        << "@/c" << QStringList{}
        << QStringList{"Note: A.java was changed after it was compiled; the shell uses the old "
                       "class. Compile it first."};
    // Only a class file is there, so no source can tell the package, and the folder itself serves
    // as class path root.
    QTest::newRow("no sources: the directory itself")
        << QStringList{"e/Old.class", "lib/only.jar"} << "e"
        << ""
        << "@/e"
        << "@/e:@/lib/only.jar" << QStringList{} << QStringList{};
    QTest::newRow("module-info is no snippet")
        << QStringList{"m/module-info.java", "m/A.java"} << "m"
        << ""
        << "@/m"
        << "@/m" << QStringList{"@/m/A.java"} << QStringList{};
}

void TestJavaShell::script() {
    QFETCH(QStringList, files);
    QFETCH(QString, active);
    QFETCH(QString, setting);
    QFETCH(QString, directory);
    QFETCH(QString, classPath);
    QFETCH(QStringList, loaded);
    QFETCH(QStringList, notes);
    // Each name is copied because the "-" mark is cut off before the rest is used as a path.
    for (QString file : files) {
        const bool stale = file.startsWith(u'-');
        if (stale)
            file.remove(0, 1);
        const QString path = root() + u'/' + file;
        // Sources below c/ declare the package pkg; that is why the c/pkg row expects the folder
        // above as its root. The others are empty and so belong to the unnamed package.
        if (file.endsWith(u'/'))
            QDir().mkpath(path);
        else
            test::writeFile(path,
                            file.startsWith("c/") && file.endsWith(".java") ? "package pkg;" : "");
        // Sources become 300 seconds old and stale classes 600, while other classes keep the
        // current time. The gaps are minutes wide, so neither coarse file times nor a slow run can
        // turn the order round.
        if (stale || file.endsWith(".java"))
            age(path, stale ? 600 : 300); // the classes beside are newer unless stale
    }
    // Overrides a CLASSPATH from the surrounding environment until the end of the test, so that
    // the expected class path depends on the row alone.
    const test::ScopedVariable classPathVariable("CLASSPATH", QByteArray());
    const auto result = javaShellScript({root() + u'/' + active, jdk_, {root(), setting}});
    QVERIFY(std::holds_alternative<RunScript>(result));
    const RunScript script = std::get<RunScript>(result);
    // Takes its text by value, so replacing "@" leaves the fetched column unchanged.
    const auto at = [this](QString text) { return text.replace(u'@', root()); };
    QCOMPARE(script.classPathRoot, at(directory));
    QCOMPARE(script.title, "Java shell: " + QFileInfo(active).fileName());
    QCOMPARE(script.className, QStringLiteral("jshell"));
    // -C hands an option on to the compiler inside jshell. The source path is set because javac
    // otherwise searches the class path for sources as well. The files to load are plain arguments
    // and come last.
    QStringList command{jdk_ + "/bin/jshell", "-C--source-path=", "--class-path", at(classPath)};
    for (const QString &file : loaded)
        command.append(at(file));
    QCOMPARE(script.command, command);
    QCOMPARE(script.notes, notes);
}

void TestJavaShell::refusals_data() {
    QTest::addColumn<QString>("folder"); // below the root, holding A.java
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<bool>("jdk8");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text"); // its start; "@" the root
    QTest::newRow("JDK 8 has no shell")
        << "w" << QByteArray() << true << "Java shell not found"
        << "The chosen JDK has no Java shell (jshell comes with Java 9 and later)";
    // A.java lies directly in w but declares a package, so the message names the full class,
    // elsewhere.A, and the folder it was found in.
    QTest::newRow("a source in the wrong folder")
        << "w" << QByteArray("package elsewhere;") << false << "Package does not match folder"
        << "The class elsewhere.A is in the package elsewhere, so its class file must be in the "
           "folder elsewhere below the class path; it is in @/w.";
    // On Linux the colon separates class path entries, so @/a:b would be read as two of them.
    QTest::newRow("a colon in the class path")
        << "a:b" << QByteArray() << false << "Colon in folder name"
        << "The folder @/a:b has a colon (:) in its name, which Java cannot use in a class "
           "path.\r\n\r\nRename it and try again.";
}

void TestJavaShell::refusals() {
    QFETCH(QString, folder);
    QFETCH(QByteArray, source);
    QFETCH(bool, jdk8);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    test::writeFile(root() + u'/' + folder + "/A.java", source);
    // Stands first in PATH and records its calls. The last check can thus show that a refusal
    // opened no terminal, and no real one appears if that ever breaks.
    const test::FakeProgram terminal(dir_->filePath("bin/x-terminal-emulator"));
    const QString jdk = jdk8 ? fakeJdk8(dir_->filePath("jdk8")) : jdk_;
    ScriptedPrompter prompter;
    openJavaShell({root() + u'/' + folder, jdk, {root(), {}}}, prompter);
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(prompter.asked[0].kind, BoxKind::Error);
    QCOMPARE(prompter.asked[0].caption, caption);
    QVERIFY2(prompter.asked[0].text.startsWith(text.replace(u'@', root())),
             qPrintable(prompter.asked[0].text));
    QVERIFY(terminal.calls().isEmpty());
}

// Without a working JDK the runtime from PATH runs classes: the shell is the one of its JDK, found
// through the links, not whichever jshell PATH names.
void TestJavaShell::jshellBesideTheRuntime() {
    // The link leads from the test's bin to the real runtime, while the jshell beside the link is
    // a decoy. A missing JDK falls back to the linked runtime's own shell. The JDK 8 works but has
    // no shell, so the result is empty, with no fallback to PATH.
    const QString bin = dir_->filePath("bin");
    QDir().mkpath(bin);
    QVERIFY(QFile::link(jdk_ + "/bin/java", bin + "/java"));
    test::writeProgram(bin + "/jshell", "#!/bin/sh\n");
    QCOMPARE(jshellFor(dir_->filePath("no jdk")), jdk_ + "/bin/jshell");
    QCOMPARE(jshellFor(jdk_), jdk_ + "/bin/jshell");
    QCOMPARE(jshellFor(fakeJdk8(dir_->filePath("jdk8"))), QString());
}

void TestJavaShell::realShell_data() {
    QTest::addColumn<int>("feature");
    QTest::addColumn<QByteArray>("locale");
    QTest::newRow("JDK 17") << 17 << QByteArray("C.UTF-8");
    QTest::newRow("JDK 17 under LC_ALL=C") << 17 << QByteArray("C");
    QTest::newRow("JDK 25 under LC_ALL=C") << 25 << QByteArray("C");
}

// The week's class, a package class and a jar of lib/ are at hand; a class with a name beyond
// ASCII loads and prints under a C locale; a stale class is noted before the shell starts.
void TestJavaShell::realShell() {
    QFETCH(int, feature);
    QFETCH(QByteArray, locale);
    const QString jdk = jdkOf(feature);
    if (jdk.isEmpty())
        QSKIP("no such JDK below /usr/lib/jvm");
    const QString week = root() + "/week1";
    test::writeFile(week + "/Grüße.java",
                    "public class Grüße { public static String hallo() { return \"Grüß dich\"; } "
                    "}\n");
    test::writeFile(
        week + "/Greeter.java",
        "public class Greeter { String hi() { return \"hi-\" + shapes.Circle.NAME; } }\n");
    test::writeFile(week + "/shapes/Circle.java",
                    "package shapes;\npublic class Circle { public static final String NAME = "
                    "\"circle\"; }\n");
    // Only the package class is compiled, since jshell accepts no package declarations and must
    // find it on the class path. Greeter and Grüße stay sources, which the shell loads itself.
    compile(jdk, week, "shapes/Circle.java");
    test::makeCourseJar(jdk, root() + "/lib/course.jar");
    // One line uses all three origins: the loaded sources, the compiled package class and the jar.
    // It should print "hi-circle Grüß dich course-util"; /exit then ends the shell with code 0.
    const QByteArray input = "System.out.println(new Greeter().hi() + \" \" + Grüße.hallo() + "
                             "\" \" + course.Util.tag());\n/exit\n";
    test::writeProgram(dir_->filePath("bin/x-terminal-emulator"), fakeTerminal(log(), input));
    // Set after compiling, so it affects the terminal and the shell but not the javac above. It
    // holds for the second shell below too.
    const test::ScopedVariable lcAll("LC_ALL", locale);
    ScriptedPrompter prompter;
    openJavaShell({week, jdk, {root(), {}}}, prompter);
    QVERIFY(prompter.asked.isEmpty());
    const QString text = waitForExit();
    QVERIFY2(text.contains("hi-circle Grüß dich course-util"), qPrintable(text));
    QVERIFY2(text.contains("ARGS: -T Java shell: week1 -e /bin/sh "), qPrintable(text));
    QVERIFY2(text.contains("(program exited with code 0)"), qPrintable(text));

    // A package folder whose source changed after its compile: the note comes first.
    QFile::remove(log());
    // The class is put 600 seconds back while its source was written moments ago, which makes it
    // stale.
    age(week + "/shapes/Circle.class", 600);
    test::writeProgram(dir_->filePath("bin/x-terminal-emulator"),
                       fakeTerminal(log(), "System.out.println(shapes.Circle.NAME);\n/exit\n"));
    openJavaShell({week + "/shapes", jdk, {root(), {}}}, prompter);
    QVERIFY(prompter.asked.isEmpty());
    // The log of the first run had to go before this one, or its EXIT line would end the wait at
    // once.
    const QString stale = waitForExit();
    // The search respects case, so "Circle.java" in the note does not count as the printed
    // "circle". If the shell printed nothing, the second index is -1 and the check fails as well.
    const qsizetype note = stale.indexOf("Note: Circle.java was changed after it was compiled");
    QVERIFY2(note >= 0 && note < stale.indexOf("circle"), qPrintable(stale));
}

// jshell takes Ctrl+C for itself where it has no terminal; Stop ends it after the grace time.
void TestJavaShell::stopEndsTheShell() {
    test::writeFile(root() + "/A.java", "public class A {}\n");
    // The input has no /exit and stays open, so the shell can end only by being stopped.
    test::writeProgram(dir_->filePath("bin/x-terminal-emulator"),
                       fakeTerminal(log(), "System.out.println(\"ready\");\n", true));
    ScriptedPrompter prompter;
    openJavaShell({root(), jdk_, {root(), {}}}, prompter);
    QVERIFY(prompter.asked.isEmpty());
    QString text;
    // Stopping must wait until jshell has really run a line; starting it takes a while, and the
    // limit is again about 30 seconds.
    for (int i = 0; i < 600 && !text.contains("ready"); ++i) {
        QTest::qWait(50);
        text = QString::fromUtf8(test::readFile(log()));
    }
    QVERIFY2(text.contains("ready"), qPrintable(text));
    QString error;
    QStringList shown;
    // The third argument runs the check it is given at once, in this thread. The fourth collects
    // the status messages, which are compared in order below.
    stopRunningPrograms(
        platform::runScriptDirectory(&error), prompter,
        [](const std::function<void()> &check) { check(); },
        [&](const QString &status) { shown << status; });
    QVERIFY(prompter.asked.isEmpty());
    text = waitForExit();
    // A shell reports death by a signal as 128 plus its number: 128 + 9 for SIGKILL gives 137.
    QVERIFY2(text.contains("(program exited with code 137)"), qPrintable(text));
    QCOMPARE(shown, (QStringList{"Stopping jshell...",
                                 "jshell did not stop after Ctrl+C and was killed."}));
}

// No window is opened, since a scripted prompter takes the questions, so the test runs without a
// display.
QTEST_GUILESS_MAIN(TestJavaShell)
#include "test_java_shell.moc"
