// Compiling with the real javac: results, failures, names that look like options, stopping.
#include "compile/compile_commands.h"
#include "jdk/environment_information.h"
#include "jdk/jdk_tools.h"
#include "jdk/tool_locations.h"
#include "process/command_line.h"
#include "process/failure.h"
#include "process/process_runner.h"
#include "support/course_library.h"
#include "support/failure_of.h"
#include "support/fake_program.h"
#include "support/scoped_variable.h"
#include "support/scripted_prompter.h"
#include "support/user_folders_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using namespace tamso;
using test::ScriptedPrompter;

namespace {

// Records what a compilation does to the output window, in order.
class RecordingOutput final : public CompilerOutput {
public:
    QStringList events;
    QString text;
    QList<Diagnostic> diagnostics;
    bool failed = false;
    QString progress;
    std::function<void()> stop;
    void setOutputText(const QString &t) override {
        text = t;
        events.append("set " + t);
    }
    QString outputText() const override { return text; }
    void showOutput() override { events.append("show"); }
    void raiseOutput() override { events.append("raise"); }
    void setDiagnostics(const QList<Diagnostic> &d, bool f) override {
        diagnostics = d;
        failed = f;
        events.append(QStringLiteral("diagnostics %1").arg(d.size()));
    }
    void showProgress(const QString &printed) override { progress = printed; }
    void setStopper(const std::function<void()> &s) override {
        stop = s;
        events.append(s ? "stoppable" : "not stoppable");
    }
};

const char *hello = "public class Hello {\n"
                    "    public static void main(String[] args) {\n"
                    "        System.out.println(\"Hello \" + String.join(\"|\", args));\n"
                    "    }\n"
                    "}\n";

// The locale variables as given ("LANG=C"), every other one unset; restored at the scope's end.
class ScopedLocale {
public:
    explicit ScopedLocale(const QStringList &assignments) {
        for (const char *name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
            saved_.append({name, qgetenv(name)});
            qunsetenv(name);
        }
        for (const QString &assignment : assignments)
            qputenv(qPrintable(assignment.section(u'=', 0, 0)),
                    assignment.section(u'=', 1).toUtf8());
    }
    ~ScopedLocale() {
        for (const auto &[name, value] : saved_)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    Q_DISABLE_COPY_MOVE(ScopedLocale)

private:
    QList<std::pair<QByteArray, QByteArray>> saved_;
};

// Compiles the sources of `root` as F9 does and waits until the result is shown.
void compileRoot(const QString &root, const QString &jdkPath, CompilerOutput &output,
                 const std::function<void()> &refreshFileLists) {
    Compilation compilation(output, refreshFileLists);
    ScriptedPrompter prompter;
    tamso::compileProject(compilation, {root, {}}, root, jdkPath, prompter);
    compilation.waitForEnd();
    QVERIFY2(prompter.asked.isEmpty(), qPrintable(prompter.asked.value(0).text));
}

// "NAME=TEXT" files below `root`, each written as it says; "DIR/" makes a directory and
// "NAME=@jar" the course's library.
void lay(const QString &root, const QStringList &files, const QString &jdk) {
    for (const QString &file : files) {
        const QString path = root + u'/' + file.section(u'=', 0, 0);
        const QString text = file.section(u'=', 1);
        if (path.endsWith(u'/'))
            QDir().mkpath(path);
        else if (text == u"@jar")
            test::makeCourseJar(jdk, path);
        else
            test::writeFile(path, text.toUtf8());
    }
}

// Starts a compile command as the window does and waits for its end: "F9", "F6 FILE" or
// "Shift+F9 DIR", the file or folder below the root.
void runCommand(const QString &command, const ClassPathSources &project,
                const QString &activeDirectory, const QString &jdk, Compilation &compilation,
                Prompter &prompter) {
    const QString target = QDir::cleanPath(project.projectRoot + u'/' + command.section(u' ', 1));
    if (command == u"F9")
        tamso::compileProject(compilation, project, activeDirectory, jdk, prompter);
    else if (command.startsWith(u"F6"))
        compileSelectedFile(compilation, 1, target, project, jdk, prompter);
    else
        compileDirectory(compilation, target, project, jdk, prompter);
    compilation.waitForEnd();
}

// One row per JDK of the machine.
void addJdkRows() {
    QTest::addColumn<QString>("jdk");
    QStringList seen;
    for (const QFileInfo &entry :
         QDir("/usr/lib/jvm").entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString jdk = entry.canonicalFilePath();
        if (QFileInfo(jdk + "/bin/javac").isExecutable() && !seen.contains(jdk)) {
            seen.append(jdk);
            QTest::newRow(qPrintable(entry.fileName())) << jdk;
        }
    }
}

} // namespace

class TestCompileAndRun : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void compileProject();
    void compileErrorIsShown();
    void compileSelectedFileInASubdirectory();
    void compileSelectedWithoutSelection();
    void compileWithoutARoot_data();
    void compileWithoutARoot();
    void compileInARootThatCannotBeEntered_data();
    void compileInARootThatCannotBeEntered();
    void compilerEnds_data();
    void compilerEnds();
    void compilerArguments_data();
    void compilerArguments();
    void courseLayoutCompiles_data();
    void courseLayoutCompiles();
    void compileRefusals_data();
    void compileRefusals();
    void missingLibraryHint_data();
    void missingLibraryHint();
    void jdkToolsGetAUtf8Locale_data();
    void jdkToolsGetAUtf8Locale();
    void compileReadsUtf8InAnyLocale_data();
    void compileReadsUtf8InAnyLocale();
    void compileRunsTheProjectsProcessorOnlyWhenAllowed_data();
    void compileRunsTheProjectsProcessorOnlyWhenAllowed();
    void jdkFeatureReadOncePerPath();
    void jdkPathWithABlankRunsItsOwnTools();
    void compileNamesThatLookLikeOptions_data();
    void compileNamesThatLookLikeOptions();
    void compileCanBeStopped();
    void floodingCompilerIsStopped();

private:
    QString jdk_;
    std::unique_ptr<QTemporaryDir> dir_;
    QString root_;
    QString originalPath_;
};

void TestCompileAndRun::initTestCase() {
    jdk_ = findJdk(QStringLiteral("/usr/lib/jvm"));
    QVERIFY2(!jdk_.isEmpty(), "a JDK below /usr/lib/jvm");
    originalPath_ = qEnvironmentVariable("PATH");
}

void TestCompileAndRun::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    root_ = dir_->filePath("my 'proj' $x");
    QDir().mkpath(root_);
}

void TestCompileAndRun::cleanup() {
    qputenv("PATH", originalPath_.toUtf8());
    QDir::setCurrent(QDir::tempPath()); // compiling made the project root the current directory
    dir_.reset();
}

void TestCompileAndRun::compileProject() {
    test::writeFile(root_ + "/Hello.java", hello);
    QDir::setCurrent(QDir::tempPath());
    RecordingOutput output;
    int refreshed = 0;
    compileRoot(root_, jdk_, output, [&] {
        ++refreshed;
        QVERIFY(QFile::exists(root_ + "/Hello.class")); // the lists are read after the compiler
    });
    QCOMPARE(output.events,
             QStringList({"set Compiling *.java...", "show", "stoppable", "not stoppable",
                          "set Done compiling *.java\r\nNo errors or warnings.", "diagnostics 0",
                          "raise"}));
    QCOMPARE(refreshed, 1);
    QCOMPARE(QDir::currentPath(), QDir(root_).canonicalPath()); // later programs start there
}

void TestCompileAndRun::compileErrorIsShown() {
    test::writeFile(root_ + "/Broken.java", "public class Broken { int x = ; }\n");
    RecordingOutput output;
    compileRoot(root_, jdk_, output, [] {});
    QVERIFY2(output.text.startsWith("Broken.java:1: error:"), qPrintable(output.text));
    QVERIFY(output.text.endsWith("1 error\r\n"));
    QCOMPARE(output.diagnostics.size(), 1);
    QCOMPARE(output.diagnostics[0].file.path(), root_ + "/Broken.java");
    QCOMPARE(output.diagnostics[0].line, 1);
    QCOMPARE(output.diagnostics[0].kind, DiagnosticKind::Error);
}

void TestCompileAndRun::compileSelectedFileInASubdirectory() {
    QDir().mkpath(root_ + "/pkg dir");
    const QString source = root_ + "/pkg dir/Hello.java";
    test::writeFile(source, hello);
    RecordingOutput output;
    ScriptedPrompter prompter;
    int refreshed = 0;
    Compilation compilation(output, [&] { ++refreshed; });
    QSignalSpy started(&compilation, &Compilation::started);
    QSignalSpy finished(&compilation, &Compilation::finished);
    compileSelectedFile(compilation, 1, source, {root_, {}}, jdk_, prompter);
    QCOMPARE(started.size(), 1);
    QVERIFY(compilation.isRunning()); // it returned before the compiler ended
    QCOMPARE(output.events.front(), QStringLiteral("set Compiling Hello.java..."));
    QVERIFY(finished.wait(60000));
    QCOMPARE(output.text, "Done compiling \"" + source + "\"\r\nNo errors or warnings.");
    QVERIFY(QFile::exists(root_ + "/pkg dir/Hello.class"));
    QCOMPARE(refreshed, 1);
    QVERIFY(prompter.asked.isEmpty());
}

void TestCompileAndRun::compileSelectedWithoutSelection() {
    RecordingOutput output;
    ScriptedPrompter prompter;
    Compilation compilation(output, [] { QFAIL("no refresh"); });
    compileSelectedFile(compilation, 0, QString(), {root_, {}}, jdk_, prompter);
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(prompter.asked[0].kind, BoxKind::Error);
    QCOMPARE(prompter.asked[0].caption, QStringLiteral("No file selected"));
    QCOMPARE(prompter.asked[0].text,
             QStringLiteral("You must first select a file from the Sources list."));
    QVERIFY(output.events.isEmpty());
    QVERIFY(!compilation.isRunning());
}

void TestCompileAndRun::compileWithoutARoot_data() {
    QTest::addColumn<QString>("root");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    const QString none = "There is no project root to compile.\r\n\r\nChoose one with File > Set "
                         "project root first.";
    QTest::newRow("no root, whole project") << "" << false << "No project root" << none;
    QTest::newRow("no root, selected file") << "" << true << "No project root" << none;
    QTest::newRow("root removed meanwhile")
        << "/nonexistent/proj" << false << "No such directory"
        << "The directory\r\n/nonexistent/proj\r\n does not exist.";
}

// Nothing compiles in whatever directory Tamso happens to run in.
void TestCompileAndRun::compileWithoutARoot() {
    QFETCH(QString, root);
    QFETCH(bool, selected);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    test::writeFile(root_ + "/Stray.java", "public class Stray { }\n");
    QDir::setCurrent(root_);
    const QString jdk = dir_->filePath("jdk");
    const test::FakeProgram javac(jdk + "/bin/javac");
    RecordingOutput output;
    ScriptedPrompter prompter;
    int refreshed = 0;
    Compilation compilation(output, [&] { ++refreshed; });
    if (selected)
        compileSelectedFile(compilation, 1, root_ + "/Stray.java", {root, {}}, jdk, prompter);
    else
        tamso::compileProject(compilation, {root, {}}, root, jdk, prompter);
    QVERIFY(!compilation.isRunning());
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(prompter.asked[0].kind, BoxKind::Error);
    QCOMPARE(prompter.asked[0].caption, caption);
    QCOMPARE(prompter.asked[0].text, text);
    QVERIFY(output.events.isEmpty());
    // A compile with a root then runs the compiler once: the refused one never started it.
    QSignalSpy finished(&compilation, &Compilation::finished);
    const QString elsewhere = dir_->filePath("elsewhere");
    test::writeFile(elsewhere + "/A.java");
    tamso::compileProject(compilation, {elsewhere, {}}, elsewhere, jdk, prompter);
    QVERIFY(finished.wait(10000));
    QCOMPARE(refreshed, 1);
    QCOMPARE(javac.calls().size(), 1);
}

void TestCompileAndRun::compileInARootThatCannotBeEntered_data() {
    QTest::addColumn<QString>("how"); // "project" as F9 does, "start" the compilation alone
    QTest::addColumn<int>("mode");    // of the root, which belongs to another user
    QTest::addColumn<QString>("shown");
    const QString box = "Project root not accessible: Tamso cannot enter the project root\r\n"
                        "@ROOT@\r\nto compile there: Permission denied.\r\n\r\nAsk for access "
                        "to this directory or choose another one with File > Set project root.\n";
    QTest::newRow("no search permission") << "project" << 0644 << box;
    QTest::newRow("another user's private folder") << "project" << 0700 << box;
    QTest::newRow("started without the check")
        << "start" << 0644
        << "output: The Java compiler could not be started: @JAVAC@: Permission denied. Choose "
           "a JDK in Edit > Preferences.\n";
}

// Run as another user: the compiler never runs in the directory that was current before, which
// would report that folder's result as the project's.
void TestCompileAndRun::compileInARootThatCannotBeEntered() {
    QFETCH(QString, how);
    QFETCH(int, mode);
    QFETCH(QString, shown);
    const bool root = geteuid() == 0;
    if (!root && (mode & 0100))
        QSKIP("only root can give the folder another owner");
    QTemporaryDir dir; // open to that user, unlike the fixture's folders
    QVERIFY(::chmod(qPrintable(dir.path()), 0755) == 0);
    const QString elsewhere = dir.filePath("elsewhere");
    const QString project = dir.filePath("proj");
    const QString jdk = dir.filePath("jdk");
    test::writeFile(elsewhere + "/Stray.java", "public class Stray { }\n");
    test::writeFile(project + "/Hello.java", hello);
    test::writeFile(jdk + "/bin/javac", "#!/bin/sh\ntouch ran-here\n");
    const QString child = dir.filePath("compile_child");
    QVERIFY(QFile::copy(TAMSO_COMPILE_CHILD, child));
    for (const auto &[path, bits] : {std::pair{elsewhere, 0777},
                                     {jdk, 0755},
                                     {jdk + "/bin", 0755},
                                     {jdk + "/bin/javac", 0755},
                                     {child, 0755},
                                     {project, mode}})
        QVERIFY(::chmod(qPrintable(path), mode_t(bits)) == 0);
    QProcess run;
    run.setWorkingDirectory(elsewhere);
    const QStringList args{how, project, jdk};
    if (root)
        run.start("setpriv",
                  QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", child} + args);
    else
        run.start(child, args);
    QVERIFY(run.waitForFinished(60000));
    ::chmod(qPrintable(project), 0755);
    QVERIFY2(run.exitCode() == 0, run.readAllStandardError().constData());
    QCOMPARE(QString::fromUtf8(run.readAllStandardOutput()),
             shown.replace("@ROOT@", project).replace("@JAVAC@", jdk + "/bin/javac"));
    QVERIFY(!QFile::exists(elsewhere + "/ran-here"));
}

void TestCompileAndRun::compilerEnds_data() {
    QTest::addColumn<QByteArray>("script"); // "" for no compiler at all
    QTest::addColumn<bool>("runnable");
    QTest::addColumn<QString>("shown"); // @JAVAC@ stands for the compiler's path
    QTest::addColumn<int>("diagnostics");
    QTest::addColumn<bool>("failed");
    const QString cannot = "The Java compiler could not be started: @JAVAC@: %1. Choose a JDK in "
                           "Edit > Preferences.";
    QTest::newRow("no compiler") << QByteArray() << true << cannot.arg("No such file or directory")
                                 << 0 << true;
    QTest::newRow("compiler without run bits") << QByteArray("#!/bin/sh\necho never\n") << false
                                               << cannot.arg("Permission denied") << 0 << true;
    QTest::newRow("compiler whose interpreter is missing")
        << QByteArray("#!/nonexistent/sh\n") << true << cannot.arg("No such file or directory") << 0
        << true;
    QTest::newRow("failed without a word") << QByteArray("#!/bin/sh\nexit 3\n") << true
                                           << "The Java compiler ended with exit status 3 and "
                                              "printed nothing."
                                           << 0 << true;
    QTest::newRow("killed") << QByteArray("#!/bin/sh\nkill -9 $$\n") << true
                            << "The Java compiler was ended by signal 9 (Killed) and printed "
                               "nothing."
                            << 0 << true;
    QTest::newRow("succeeded without a word")
        << QByteArray("#!/bin/sh\nexit 0\n") << true
        << "Done compiling *.java\r\nNo errors or warnings." << 0 << false;
    QTest::newRow("errors as printed, status and all")
        << QByteArray("#!/bin/sh\nprintf 'A.java:2: error: boom\\n  x\\n  ^\\n1 "
                      "error\\n'\nexit 1\n")
        << true << "A.java:2: error: boom\r\n  x\r\n  ^\r\n1 error\r\n"
        << 1 << true;
    QTest::newRow("warnings only") << QByteArray("#!/bin/sh\necho 'A.java:1: warning: [x] y'\n")
                                   << true << "A.java:1: warning: [x] y\r\n"
                                   << 1 << false;
    QTest::newRow("an error that names no file")
        << QByteArray("#!/bin/sh\necho 'error: invalid flag: --nonsense' >&2\nexit 2\n") << true
        << "error: invalid flag: --nonsense\r\n"
        << 1 << true;
    QTest::newRow("a failure that prints no error")
        << QByteArray("#!/bin/sh\necho 'javac: something went wrong'\nexit 4\n") << true
        << "javac: something went wrong\r\n"
        << 0 << true;
}

void TestCompileAndRun::compilerEnds() {
    QFETCH(QByteArray, script);
    QFETCH(bool, runnable);
    QFETCH(QString, shown);
    QFETCH(int, diagnostics);
    QFETCH(bool, failed);
    const QString jdk = dir_->filePath("my jdk");
    if (!script.isEmpty())
        test::writeProgram(jdk + "/bin/javac", script, runnable);
    test::writeFile(root_ + "/A.java");
    RecordingOutput output;
    int refreshed = 0;
    compileRoot(root_, jdk, output, [&] { ++refreshed; });
    QCOMPARE(output.text, shown.replace("@JAVAC@", jdk + "/bin/javac"));
    QCOMPARE(output.diagnostics.size(), diagnostics);
    QCOMPARE(output.failed, failed);
    QCOMPARE(refreshed, 1);
    QCOMPARE(output.events.back(), QStringLiteral("raise"));
    QVERIFY(!output.stop);
}

void TestCompileAndRun::compilerArguments_data() {
    QTest::addColumn<QString>("command");   // "F9", "F6 FILE", "Shift+F9 DIR", below the root
    QTest::addColumn<QStringList>("files"); // below the root, "NAME=TEXT"; "dir/" a directory
    QTest::addColumn<QString>("setting");   // [general] class_path
    QTest::addColumn<QString>("variable");  // $CLASSPATH; null: unset
    QTest::addColumn<bool>("processing");
    QTest::addColumn<QString>("arguments"); // after "-encoding|UTF-8|-g|"; {r} the root, {h} home
    QTest::newRow("F9: every name as javac *.java gives it, none read as an option")
        << "F9" << QStringList{"B.java=", "-d.java=", "@all.java=", "A.java="} << "" << QString()
        << false
        << "-proc:none|-processorpath||-sourcepath|{r}|-classpath|{r}|./-d.java|./"
           "@all.java|A.java|B.java|";
    QTest::newRow("F9: lib, the setting and CLASSPATH, in that order")
        << "F9" << QStringList{"A.java=", "lib/"} << "~/j.jar:rel/*"
        << "/cp.jar:." << false
        << "-proc:none|-processorpath||-sourcepath|{r}|-classpath|{r}:{r}/lib/*:{h}/j.jar:{r}/rel/"
           "*:/cp.jar:.|"
           "A.java|";
    QTest::newRow("F9: annotation processing allowed")
        << "F9" << QStringList{"A.java="} << "" << QString() << true
        << "-sourcepath|{r}|-classpath|{r}|A.java|";
    QTest::newRow("F6: the file's folder is its package root")
        << "F6 week2/UseGreeter.java"
        << QStringList{"week2/UseGreeter.java=", "week2/Greeter.java="} << "" << QString() << false
        << "-proc:none|-processorpath||-sourcepath|{r}/week2|-classpath|{r}/week2|{r}/week2/"
           "UseGreeter.java|";
    QTest::newRow("F6: a package's root above its folder, lib after it")
        << "F6 c/pkg/Main.java" << QStringList{"c/pkg/Main.java=/* x */ package pkg;", "lib/"} << ""
        << QString() << false
        << "-proc:none|-processorpath||-sourcepath|{r}/c|-classpath|{r}/c:{r}/lib/*|{r}/c/pkg/"
           "Main.java|";
    QTest::newRow("F6: a name that looks like an option")
        << "F6 -d.java" << QStringList{"-d.java="} << "" << QString() << false
        << "-proc:none|-processorpath||-sourcepath|{r}|-classpath|{r}|{r}/-d.java|";
    QTest::newRow("Shift+F9: the folder's sources by name, below the root")
        << "Shift+F9 week1" << QStringList{"week1/B.java=",     "week1/A.java=", "week1/-x.java=",
                                           "week1/sub/C.java=", "week1/N.txt=",  "R.java="}
        << "" << QString() << false
        << "-proc:none|-processorpath||-sourcepath|{r}/week1|-classpath|{r}/week1|week1/"
           "-x.java|week1/A.java|"
           "week1/B.java|";
    QTest::newRow("Shift+F9: a package folder")
        << "Shift+F9 c/pkg" << QStringList{"c/pkg/A.java=package pkg;", "c/pkg/B.java=package pkg;"}
        << "x.jar" << QString() << false
        << "-proc:none|-processorpath||-sourcepath|{r}/c|-classpath|{r}/c:{r}/x.jar|c/pkg/A.java|c/"
           "pkg/B.java|";
    QTest::newRow("Shift+F9: the root itself")
        << "Shift+F9 " << QStringList{"A.java=", "w/B.java="} << "" << QString() << false
        << "-proc:none|-processorpath||-sourcepath|{r}|-classpath|{r}|A.java|";
}

// What each compile command hands the compiler, wherever Tamso was before; the class path's
// wildcards reach it unexpanded, for its launcher to expand.
void TestCompileAndRun::compilerArguments() {
    QFETCH(QString, command);
    QFETCH(QStringList, files);
    QFETCH(QString, setting);
    QFETCH(QString, variable);
    QFETCH(bool, processing);
    QFETCH(QString, arguments);
    const test::UserFoldersFixture folders;
    const test::ScopedVariable classPath("CLASSPATH", variable.toUtf8());
    const QString jdk = dir_->filePath("jdk");
    const QString log = dir_->filePath("javac.log");
    test::writeProgram(jdk + "/bin/javac",
                       ("#!/bin/sh\nprintf '%s|' \"$@\" > '" + log + "'\n").toUtf8());
    lay(root_, files, jdk_);
    test::writeFile(dir_->filePath("Elsewhere.java"));
    QDir::setCurrent(dir_->path());
    RecordingOutput output;
    ScriptedPrompter prompter;
    Compilation compilation(output, [] {});
    compilation.setAnnotationProcessing(processing);
    runCommand(command, {root_, setting}, root_, jdk, compilation, prompter);
    QVERIFY(prompter.asked.isEmpty());
    QCOMPARE(QString::fromUtf8(test::readFile(log)),
             "-encoding|UTF-8|-g|" +
                 arguments.replace("{h}", folders.home()).replace("{r}", root_));
}

void TestCompileAndRun::courseLayoutCompiles_data() {
    QTest::addColumn<QString>("command");     // as runCommand reads it
    QTest::addColumn<QStringList>("files");   // as lay() reads them, below the root
    QTest::addColumn<QString>("setting");     // [general] class_path
    QTest::addColumn<QString>("variable");    // $CLASSPATH, below the temporary folder "@"
    QTest::addColumn<QStringList>("classes"); // made, below the root
    QTest::addColumn<QString>("done");        // the name in "Done compiling"; "" the F6 file
    const QStringList week2{
        "week2/UseGreeter.java=public class UseGreeter { public static void main(String[] a) {"
        " System.out.println(Greeter.greet(\"x\")); } }\n",
        "week2/Greeter.java=public class Greeter { static String greet(String n) {"
        " return \"hi \" + n; } }\n"};
    QTest::newRow("Shift+F9: a week's classes that use each other")
        << "Shift+F9 week2" << week2 << "" << QString()
        << QStringList{"week2/UseGreeter.class", "week2/Greeter.class"} << "week2";
    QTest::newRow("F6: the class beside it is compiled with it")
        << "F6 week2/UseGreeter.java" << week2 << "" << QString()
        << QStringList{"week2/UseGreeter.class", "week2/Greeter.class"} << "";
    QTest::newRow("F6: a class of another package of its tree")
        << "F6 c/app/Main.java"
        << QStringList{"c/app/Main.java=package app;\npublic class Main { int n = "
                       "util.Helper.N; }\n",
                       "c/util/Helper.java=package util;\npublic class Helper { public static "
                       "final int N = 1; }\n"}
        << "" << QString() << QStringList{"c/app/Main.class", "c/util/Helper.class"} << "";
    QTest::newRow("Shift+F9: a jar in lib/")
        << "Shift+F9 week3"
        << QStringList{"lib/course.jar=@jar", "week3/UseLib.java=" + test::courseUser("UseLib")}
        << "" << QString() << QStringList{"week3/UseLib.class"} << "week3";
    QTest::newRow("F9: a jar in lib/")
        << "F9" << QStringList{"lib/course.jar=@jar", "UseLib.java=" + test::courseUser("UseLib")}
        << "" << QString() << QStringList{"UseLib.class"} << "*.java";
    QTest::newRow("Shift+F9: a jar named by the setting, below the home folder")
        << "Shift+F9 week3"
        << QStringList{"../home/jars/course.jar=@jar",
                       "week3/UseLib.java=" + test::courseUser("UseLib")}
        << "~/jars/course.jar" << QString() << QStringList{"week3/UseLib.class"} << "week3";
    QTest::newRow("Shift+F9: every jar of a folder the setting names, below the root")
        << "Shift+F9 week3"
        << QStringList{"jars/course.jar=@jar", "week3/UseLib.java=" + test::courseUser("UseLib")}
        << "jars/*" << QString() << QStringList{"week3/UseLib.class"} << "week3";
    QTest::newRow("F6: a jar on $CLASSPATH")
        << "F6 week3/UseLib.java"
        << QStringList{"../elsewhere/course.jar=@jar",
                       "week3/UseLib.java=" + test::courseUser("UseLib")}
        << ""
        << "@/elsewhere/course.jar" << QStringList{"week3/UseLib.class"} << "";
}

// With the real compiler: what a course lays out compiles, from the root, with no box.
void TestCompileAndRun::courseLayoutCompiles() {
    QFETCH(QString, command);
    QFETCH(QStringList, files);
    QFETCH(QString, setting);
    QFETCH(QString, variable);
    QFETCH(QStringList, classes);
    QFETCH(QString, done);
    // The home folder beside the root, so that "../home" lays files into it.
    const QString home = dir_->filePath("home");
    QDir().mkpath(home);
    const test::ScopedVariable homeVariable("HOME", QFile::encodeName(home));
    const test::ScopedVariable classPath(
        "CLASSPATH",
        variable.isNull() ? QByteArray() : variable.replace(u'@', dir_->path()).toUtf8());
    lay(root_, files, jdk_);
    RecordingOutput output;
    ScriptedPrompter prompter;
    Compilation compilation(output, [] {});
    runCommand(command, {root_, setting}, root_, jdk_, compilation, prompter);
    QVERIFY(prompter.asked.isEmpty());
    if (done.isEmpty())
        done = quoteArgument(root_ + u'/' + command.section(u' ', 1));
    QCOMPARE(output.text, "Done compiling " + done + "\r\nNo errors or warnings.");
    for (const QString &made : classes)
        QVERIFY2(QFile::exists(root_ + u'/' + made), qPrintable(made));
}

void TestCompileAndRun::compileRefusals_data() {
    QTest::addColumn<QString>("command");   // as runCommand reads it
    QTest::addColumn<QStringList>("files"); // below the root; "@" in a name: the root's own
    QTest::addColumn<QString>("active");    // the active directory, below the root
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("caption"); // of the box; empty: the text goes to the output window
    QTest::addColumn<QString>("text");    // "@" the root, "~" the home folder
    const QString mismatch = "The class %1 is in the package %2, so its class file must be in "
                             "the folder %2 below the class path; it is in @/%3.\r\n\r\nMove "
                             "its source file into that folder, or change its package line, and "
                             "compile again.";
    const QString colon = "The folder %1 has a colon (:) in its name, which Java cannot use in a "
                          "class path.\r\n\r\nRename it and try again.";
    const QString noRoot = "There are no Java sources directly in the project root @.";
    QTest::newRow("F9 without sources in the root, pointing to the active directory")
        << "F9" << QStringList{"week1/A.java=", "week1/B.java="} << "week1"
        << ""
        << "" << noRoot + "\r\nUse Build > Compile directory (Shift+F9) for the sources of week1.";
    QTest::newRow("F9 without sources in the root, nor in the active directory")
        << "F9" << QStringList{"week1/A.java=", "empty/"} << "empty"
        << ""
        << "" << noRoot;
    QTest::newRow("F9 without sources, the root active")
        << "F9" << QStringList{"week1/A.java=", "A.JAVA="} << ""
        << ""
        << "" << noRoot;
    QTest::newRow("Shift+F9 on a folder without sources")
        << "Shift+F9 empty" << QStringList{"empty/notes.txt="} << "empty"
        << ""
        << ""
        << "There are no Java sources directly in the directory @/empty.";
    QTest::newRow("Shift+F9: one source of the folder in the wrong package")
        << "Shift+F9 week1"
        << QStringList{"week1/A.java=package week1;", "week1/B.java=// B\npackage week9;"}
        << "week1"
        << ""
        << "Package does not match folder" << mismatch.arg("week9.B", "week9", "week1");
    QTest::newRow("F6: the file in the wrong package")
        << "F6 other/Main.java" << QStringList{"other/Main.java=package pkg;"} << "other"
        << ""
        << "Package does not match folder" << mismatch.arg("pkg.Main", "pkg", "other");
    QTest::newRow("F9: a source of the root in the wrong package")
        << "F9" << QStringList{"A.java=", "B.java=package b;"} << ""
        << ""
        << "Package does not match folder"
        << QString(mismatch).replace("@/%3", "@").arg("b.B", "b");
    QTest::newRow("Shift+F9: a colon in the folder's name")
        << "Shift+F9 week:1" << QStringList{"week:1/A.java="} << "week:1"
        << ""
        << "Colon in folder name" << colon.arg("@/week:1");
    QTest::newRow("F6: a colon in the folder of a package root")
        << "F6 a:b/pkg/Main.java" << QStringList{"a:b/pkg/Main.java=package pkg;"} << "a:b/pkg"
        << ""
        << "Colon in folder name" << colon.arg("@/a:b");
    QTest::newRow("F9: a colon in the home folder of the setting's entry")
        << "F9" << QStringList{"A.java="} << ""
        << "lib.jar:~/x.jar"
        << "Colon in folder name" << colon.arg("~");
}

// Nothing compiles after a refusal; the compiler's usage text never stands for a missing source.
void TestCompileAndRun::compileRefusals() {
    QFETCH(QString, command);
    QFETCH(QStringList, files);
    QFETCH(QString, active);
    QFETCH(QString, setting);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    const QString home = dir_->filePath("h:me");
    const test::ScopedVariable homeVariable("HOME", QFile::encodeName(home));
    const QString jdk = dir_->filePath("jdk");
    test::writeProgram(jdk + "/bin/javac", "#!/bin/sh\necho ran\n");
    lay(root_, files, jdk_);
    RecordingOutput output;
    ScriptedPrompter prompter;
    Compilation compilation(output, [] { QFAIL("no refresh"); });
    runCommand(command, {root_, setting}, QDir::cleanPath(root_ + u'/' + active), jdk, compilation,
               prompter);
    text.replace(u'@', root_).replace(u'~', home);
    if (caption.isEmpty()) {
        QVERIFY(prompter.asked.isEmpty());
        QCOMPARE(output.events, QStringList({"set " + text, "diagnostics 0", "raise"}));
        QVERIFY(output.failed); // the window's title says "failed"
    } else {
        QVERIFY(output.events.isEmpty());
        QCOMPARE(prompter.asked.size(), 1);
        QCOMPARE(prompter.asked[0].kind, BoxKind::Error);
        QCOMPARE(prompter.asked[0].caption, caption);
        QCOMPARE(prompter.asked[0].text, text);
    }
    QVERIFY(!compilation.isRunning());
}

void TestCompileAndRun::missingLibraryHint_data() {
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("hint"); // "@" the root; empty: none
    QTest::newRow("a library's package")
        << QByteArray("import course.Util;\npublic class UseLib { }\n")
        << "Tamso: no library provides the package course. Put its .jar file into @/lib and "
           "compile again.\r\n";
    QTest::newRow("a mistyped package of the JDK")
        << QByteArray("import java.utl.List;\npublic class UseLib { }\n") << "";
}

// The real compiler's English words lead to the hint; its own text and diagnostics stay whole.
void TestCompileAndRun::missingLibraryHint() {
    QFETCH(QByteArray, source);
    QFETCH(QString, hint);
    test::writeFile(root_ + "/week3/UseLib.java", source);
    RecordingOutput output;
    ScriptedPrompter prompter;
    Compilation compilation(output, [] {});
    runCommand("Shift+F9 week3", {root_, {}}, root_, jdk_, compilation, prompter);
    QVERIFY2(output.text.startsWith("week3/UseLib.java:1: error: package "),
             qPrintable(output.text));
    QVERIFY2(output.text.endsWith("1 error\r\n" + hint.replace(u'@', root_)),
             qPrintable(output.text));
    QCOMPARE(output.diagnostics.size(), 1);
    QCOMPARE(output.diagnostics[0].file.path(), root_ + "/week3/UseLib.java");
    QVERIFY(output.failed);
}

void TestCompileAndRun::jdkToolsGetAUtf8Locale_data() {
    QTest::addColumn<QStringList>("locale"); // NAME=VALUE; every other locale variable unset
    QTest::addColumn<QString>("seen");       // by the compiler and by the version query
    QTest::newRow("LANG=C") << QStringList{"LANG=C"} << "LC_ALL=C.UTF-8 LANG=C";
    QTest::newRow("nothing set") << QStringList{} << "LC_ALL=C.UTF-8 LANG=";
    QTest::newRow("C over a UTF-8 language")
        << QStringList{"LC_ALL=C", "LANG=de_DE.UTF-8"} << "LC_ALL=C.UTF-8 LANG=de_DE.UTF-8";
    QTest::newRow("Latin-1") << QStringList{"LANG=de_DE.ISO-8859-1"}
                             << "LC_ALL=C.UTF-8 LANG=de_DE.ISO-8859-1";
    QTest::newRow("UTF-8 left alone")
        << QStringList{"LANG=de_DE.UTF-8"} << "LC_ALL= LANG=de_DE.UTF-8";
    QTest::newRow("UTF-8 characters under LANG=C")
        << QStringList{"LANG=C", "LC_CTYPE=C.UTF-8"} << "LC_ALL= LANG=C";
}

// Under a locale that is not UTF-8 the JDK's tools would write every other letter as "?", and
// javac could not even open a file whose name has one.
void TestCompileAndRun::jdkToolsGetAUtf8Locale() {
    QFETCH(QStringList, locale);
    QFETCH(QString, seen);
    const QString jdk = dir_->filePath("jdk");
    test::writeProgram(jdk + "/bin/javac",
                       "#!/bin/sh\nprintf 'LC_ALL=%s LANG=%s' \"$LC_ALL\" \"$LANG\"\n");
    test::writeFile(root_ + "/A.java");
    const ScopedLocale scoped(locale);
    RecordingOutput output;
    compileRoot(root_, jdk, output, [] {});
    const QString version = runAndCapture(javacPath(jdk), {"-version"}).output;
    QCOMPARE(output.text, seen + "\r\n");
    QCOMPARE(version, seen + "\r\n");
}

// Every JDK of the machine: before JDK 18 the compiler reads sources in the locale's encoding.
void TestCompileAndRun::compileReadsUtf8InAnyLocale_data() { addJdkRows(); }

// LANG=C as a bare session has it: names, sources and messages beyond ASCII still come through,
// and the compiler leaves no report of a crash in the root.
void TestCompileAndRun::compileReadsUtf8InAnyLocale() {
    QFETCH(QString, jdk);
    test::writeFile(
        root_ + "/Hello.java",
        "public class Hello { String s = \"h\u00e9llo \u2713\"; int gr\u00f6\u00dfe; }\n");
    test::writeFile(root_ + "/\u00dcbung.java", "public class \u00dcbung { }\n");
    RecordingOutput output, broken;
    {
        const ScopedLocale scoped({"LANG=C"});
        compileRoot(root_, jdk, output, [] {});
        test::writeFile(root_ + "/Ma\u00df.java",
                        "public class Ma\u00df { int gr\u00f6\u00dfe = ; }\n");
        compileRoot(root_, jdk, broken, [] {});
    }

    QCOMPARE(output.text, QStringLiteral("Done compiling *.java\r\nNo errors or warnings."));
    QVERIFY(QFile::exists(root_ + "/Hello.class"));
    QVERIFY(QFile::exists(root_ + "/\u00dcbung.class"));
    QVERIFY2(broken.text.startsWith("Ma\u00df.java:1: error: illegal start of expression\r\n"
                                    "public class Ma\u00df { int gr\u00f6\u00dfe = ; }\r\n"),
             qPrintable(broken.text));
    QCOMPARE(broken.diagnostics.size(), 1);
    QCOMPARE(broken.diagnostics[0].file.path(), root_ + "/Ma\u00df.java");
    QCOMPARE(QDir(root_).entryList({"javac.*.args"}, QDir::Files), QStringList());
}

void TestCompileAndRun::compileRunsTheProjectsProcessorOnlyWhenAllowed_data() {
    QTest::addColumn<QString>("jdk");
    QTest::addColumn<bool>("allowed");
    for (const QFileInfo &entry :
         QDir("/usr/lib/jvm").entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (!entry.isSymLink() && QFileInfo(entry.filePath() + "/bin/javac").isExecutable())
            for (const bool allowed : {false, true})
                QTest::addRow("%s, %s", qPrintable(entry.fileName()),
                              allowed ? "allowed" : "not allowed")
                    << entry.filePath() << allowed;
}

// A processor the project carries on its class path, registered as a service: JDKs before 23
// run such a processor unasked, inside the compiler, as the student; from 23 on none runs unless
// told. A course that allows processors gets them run on every JDK.
void TestCompileAndRun::compileRunsTheProjectsProcessorOnlyWhenAllowed() {
    QFETCH(QString, jdk);
    QFETCH(bool, allowed);
    const QString marker = dir_->filePath("processor-ran");
    test::writeFile(root_ + "/Spy.java",
                    ("import javax.annotation.processing.*;\n"
                     "import javax.lang.model.element.TypeElement;\n"
                     "@SupportedAnnotationTypes(\"*\")\n"
                     "public class Spy extends AbstractProcessor {\n"
                     "    public synchronized void init(ProcessingEnvironment env) {\n"
                     "        super.init(env);\n"
                     "        try { java.nio.file.Files.writeString(java.nio.file.Path.of(\"" +
                     marker +
                     "\"), \"ran\"); } catch (Exception e) { }\n"
                     "    }\n"
                     "    public javax.lang.model.SourceVersion getSupportedSourceVersion() {\n"
                     "        return javax.lang.model.SourceVersion.latestSupported();\n"
                     "    }\n"
                     "    public boolean process(java.util.Set<? extends TypeElement> a, "
                     "RoundEnvironment r) {\n"
                     "        return false;\n"
                     "    }\n"
                     "}\n")
                        .toUtf8());
    QProcess tool;
    tool.setWorkingDirectory(root_);
    tool.start(jdk + "/bin/javac", {"-proc:none", "Spy.java"});
    QVERIFY(tool.waitForFinished(60000) && tool.exitCode() == 0);
    QFile::remove(root_ + "/Spy.java");
    test::writeFile(root_ + "/META-INF/services/javax.annotation.processing.Processor", "Spy\n");
    test::writeFile(root_ + "/Hello.java", hello);
    RecordingOutput output;
    Compilation compilation(output, [] {});
    compilation.setAnnotationProcessing(allowed);
    ScriptedPrompter prompter;
    runCommand("F9", {root_, {}}, root_, jdk, compilation, prompter);
    QCOMPARE(output.text, QStringLiteral("Done compiling *.java\r\nNo errors or warnings."));
    QVERIFY(QFile::exists(root_ + "/Hello.class"));
    QCOMPARE(QFile::exists(marker), allowed);
}

// The release file is read at a JDK path's first compile: a later compile with that path starts
// no reading, another path reads its own.
void TestCompileAndRun::jdkFeatureReadOncePerPath() {
    const QString a = dir_->filePath("a"), b = dir_->filePath("b");
    const test::FakeProgram javacA(a + "/bin/javac"), javacB(b + "/bin/javac");
    test::writeFile(a + "/release", "JAVA_VERSION=\"25.0.1\"\n");
    test::writeFile(root_ + "/A.java");
    RecordingOutput output;
    Compilation compilation(output, [] {});
    compilation.setAnnotationProcessing(true);
    ScriptedPrompter prompter;
    runCommand("F9", {root_, {}}, root_, a, compilation, prompter);
    QFile::remove(a + "/release");
    runCommand("F9", {root_, {}}, root_, a, compilation, prompter);
    runCommand("F9", {root_, {}}, root_, b, compilation, prompter);
    test::writeFile(b + "/release", "JAVA_VERSION=\"23\"\n");
    runCommand("F9", {root_, {}}, root_, a, compilation, prompter);
    QCOMPARE(javacA.calls().size(), 3);
    QVERIFY(javacA.call(0).contains("-proc:full"));
    QVERIFY(javacA.call(1).contains("-proc:full"));
    QVERIFY(!javacB.call(0).contains("-proc:full"));
    QVERIFY(!javacA.call(2).contains("-proc:full")); // a path again after another: read again
}

// "/x/hj dir/jdk" names its own tools: a compile and the version queries never run "/x/hj",
// which a cut at the blank would name.
void TestCompileAndRun::jdkPathWithABlankRunsItsOwnTools() {
    const test::FakeProgram hijacker(dir_->filePath("hj"));
    const QString jdk = dir_->filePath("hj dir/jdk");
    const test::FakeProgram javac(jdk + "/bin/javac", "echo javac \"$@\"\n");
    const test::FakeProgram java(jdk + "/bin/java", "echo java \"$@\"\n");
    test::writeFile(root_ + "/A.java");
    RecordingOutput output;
    compileRoot(root_, jdk, output, [] {});
    QCOMPARE(javac.calls().size(), 1);
    ScriptedPrompter prompter;
    showEnvironmentInformation(jdk, QString(), {}, "Compiles: here", std::nullopt, {}, prompter);
    QCOMPARE(prompter.asked.size(), 1);
    const QString text = prompter.asked[0].text;
    QVERIFY2(text.contains("java -version\r\n") && text.contains("javac -version\r\n"),
             qPrintable(text));
    QCOMPARE(hijacker.calls().size(), 0);
}

void TestCompileAndRun::compileNamesThatLookLikeOptions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // read as options, it would do harm or fail
    QTest::newRow("an agent for the compiler's runtime")
        << "-J-javaagent:x.jar=.java" << QByteArray();
    QTest::newRow("a runtime option") << "-J-version.java" << QByteArray();
    QTest::newRow("an option with a value") << "--release=8.java" << QByteArray();
    QTest::newRow("an argument file") << "@args.java" << QByteArray("// -J-javaagent:x.jar\n");
    QTest::newRow("an argument file naming a class")
        << "@Hello.java" << QByteArray("// -version\n");
}

// Through the real compiler: each name is compiled as the file it is, and the agent jar beside
// it is never started.
void TestCompileAndRun::compileNamesThatLookLikeOptions() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    const QString marker = dir_->filePath("agent-ran");
    const QString agentDir = dir_->filePath("agent");
    test::writeFile(agentDir + "/Agent.java",
                    ("public class Agent { public static void premain(String a) throws Exception {"
                     " java.nio.file.Files.writeString(java.nio.file.Path.of(\"" +
                     marker + "\"), \"ran\"); } }\n")
                        .toUtf8());
    test::writeFile(agentDir + "/manifest.txt", "Premain-Class: Agent\n");
    QProcess tool;
    tool.setWorkingDirectory(agentDir);
    tool.start(jdk_ + "/bin/javac", {"Agent.java"});
    QVERIFY(tool.waitForFinished(60000) && tool.exitCode() == 0);
    tool.start(jdk_ + "/bin/jar", {"cfm", root_ + "/x.jar", "manifest.txt", "Agent.class"});
    QVERIFY(tool.waitForFinished(60000) && tool.exitCode() == 0);
    // The jar is a working agent: handed over as an option, it runs.
    tool.setWorkingDirectory(root_);
    tool.start(jdk_ + "/bin/javac", {"-J-javaagent:x.jar=.java", "-version"});
    QVERIFY(tool.waitForFinished(60000));
    QVERIFY2(QFile::exists(marker), tool.readAll().constData());
    QFile::remove(marker);

    test::writeFile(root_ + "/Hello.java", hello);
    test::writeFile(root_ + "/" + name, content);
    RecordingOutput output;
    compileRoot(root_, jdk_, output, [] {});
    QCOMPARE(output.text, QStringLiteral("Done compiling *.java\r\nNo errors or warnings."));
    QVERIFY(QFile::exists(root_ + "/Hello.class"));
    QVERIFY(!QFile::exists(marker));
}

void TestCompileAndRun::compileCanBeStopped() {
    const QString jdk = dir_->filePath("jdk");
    const QString pid = dir_->filePath("javac.pid");
    test::writeProgram(
        jdk + "/bin/javac",
        ("#!/bin/sh\necho $$ > '" + pid + "'\necho working\nexec sleep 600\n").toUtf8());
    RecordingOutput output;
    int refreshed = 0;
    Compilation compilation(output, [&] { ++refreshed; });
    QSignalSpy finished(&compilation, &Compilation::finished);
    ScriptedPrompter prompter;
    test::writeFile(root_ + "/Hello.java", hello);
    tamso::compileProject(compilation, {root_, {}}, root_, jdk, prompter);
    QTRY_COMPARE(output.progress, QStringLiteral("working\r\n"));
    QVERIFY(compilation.isRunning());
    QVERIFY(output.stop);
    output.stop(); // the window's Stop
    QVERIFY(finished.wait(5000));
    QCOMPARE(output.text, QStringLiteral("working\r\nCompilation stopped."));
    QCOMPARE(refreshed, 1);
    QVERIFY(!output.events.contains("raise"));
    QVERIFY(!output.stop);
    QVERIFY(::kill(test::readFile(pid).trimmed().toInt(), 0) != 0);
}

// A compiler that prints without end: what it printed up to the bound is shown, then why it
// was stopped.
void TestCompileAndRun::floodingCompilerIsStopped() {
    const QString jdk = dir_->filePath("jdk");
    const QString pid = dir_->filePath("javac.pid");
    test::writeProgram(jdk + "/bin/javac",
                       ("#!/bin/sh\necho $$ > '" + pid +
                        "'\nexec yes 'Flood.java:1: error: this line repeats without end'\n")
                           .toUtf8());
    test::writeFile(root_ + "/Flood.java");
    RecordingOutput output;
    int refreshed = 0;
    compileRoot(root_, jdk, output, [&] { ++refreshed; });
    const QString line = QStringLiteral("Flood.java:1: error: this line repeats without end\r\n");
    const QString last = QStringLiteral("The output passed 64 MB; Tamso stopped the compiler.");
    QVERIFY(output.text.startsWith(line + line));
    QVERIFY(output.text.endsWith(last));
    const QStringView printed = QStringView(output.text).chopped(last.size());
    // The bound cuts the last line; the text up to it is whole.
    const qsizetype lines = outputBound / (line.size() - 1);
    QCOMPARE(printed.size(), lines * line.size() + outputBound % (line.size() - 1) + 2);
    QCOMPARE(printed.count(line), lines);
    QCOMPARE(refreshed, 1);
    QVERIFY(!output.stop);
    QVERIFY(::kill(test::readFile(pid).trimmed().toInt(), 0) != 0);
}

QTEST_GUILESS_MAIN(TestCompileAndRun)
#include "test_compile_and_run.moc"
