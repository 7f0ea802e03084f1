// Compiling with the real javac, running a class through the run script, the Java versions.
#include "support/failure_of.h"
#include "support/scripted_prompter.h"
#include "support/user_folders_fixture.h"
#include "toolchain/class_runner.h"
#include "toolchain/compilation.h"
#include "toolchain/environment_information.h"
#include "toolchain/failure.h"
#include "toolchain/tool_locations.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tamso;
using test::ScriptedPrompter;

namespace {

// Records what a compilation does to the output window, in order.
class RecordingOutput final : public CompilerOutput {
public:
    QStringList events;
    QString text;
    void setOutputText(const QString &t) override {
        text = t;
        events.append("set " + t);
    }
    QString outputText() const override { return text; }
    void showOutput() override { events.append("show"); }
    void raiseOutput() override { events.append("raise"); }
};

const char *hello = "public class Hello {\n"
                    "    public static void main(String[] args) {\n"
                    "        System.out.println(\"Hello \" + String.join(\"|\", args));\n"
                    "    }\n"
                    "}\n";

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
    void compileWithoutACompilerReportsDone();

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
    compileFiles(root_, wholeProjectTarget(), jdk_, output, [&] {
        ++refreshed;
        QVERIFY(QFile::exists(root_ + "/Hello.class")); // the lists are read after the compiler
    });
    QCOMPARE(output.events,
             QStringList({"set Compiling *.java...", "show", "set ",
                          "set Done compiling *.java\r\nNo errors or warnings.", "raise"}));
    QCOMPARE(refreshed, 1);
    QCOMPARE(QDir::currentPath(), QDir(root_).canonicalPath()); // later programs start there
}

void TestCompileAndRun::compileErrorIsShown() {
    test::writeFile(root_ + "/Broken.java", "public class Broken { int x = ; }\n");
    RecordingOutput output;
    compileFiles(root_, wholeProjectTarget(), jdk_, output, [] {});
    QVERIFY2(output.text.contains("Broken.java:1: error:"), qPrintable(output.text));
    QVERIFY(output.text.endsWith("\r\n"));
    QVERIFY(!output.text.contains("Done compiling"));
}

void TestCompileAndRun::compileSelectedFileInASubdirectory() {
    QDir().mkpath(root_ + "/pkg dir");
    const QString source = root_ + "/pkg dir/Hello.java";
    test::writeFile(source, hello);
    RecordingOutput output;
    ScriptedPrompter prompter;
    compileSelectedFile(1, source, root_, jdk_, output, prompter, [] {});
    QCOMPARE(output.events.front(), QStringLiteral("set Compiling Hello.java..."));
    QCOMPARE(output.text, "Done compiling \"" + source + "\"\r\nNo errors or warnings.");
    QVERIFY(QFile::exists(root_ + "/pkg dir/Hello.class"));
    QVERIFY(prompter.asked.isEmpty());
}

void TestCompileAndRun::compileSelectedWithoutSelection() {
    RecordingOutput output;
    ScriptedPrompter prompter;
    compileSelectedFile(0, QString(), root_, jdk_, output, prompter, [] { QFAIL("no refresh"); });
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(prompter.asked[0].kind, BoxKind::Error);
    QCOMPARE(prompter.asked[0].caption, QStringLiteral("No file selected"));
    QCOMPARE(prompter.asked[0].text,
             QStringLiteral("You must first select a file from the Sources list."));
    QVERIFY(output.events.isEmpty());
}

void TestCompileAndRun::compileWithoutACompilerReportsDone() {
    RecordingOutput output;
    compileFiles(root_, "*.JAVA", dir_->filePath("no jdk"), output, [] {});
    QCOMPARE(output.text, QStringLiteral("Done compiling \"*.JAVA\"\r\nNo errors or warnings."));
}

QTEST_GUILESS_MAIN(TestCompileAndRun)
#include "test_compile_and_run.moc"
