// Opening a file at a line: each editor's syntax, its version, and the real start through fakes.
#include "sources/editor_line.h"
#include "support/failure_of.h"
#include "support/fake_program.h"
#include "support/user_folders_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tamso;

namespace {

const QString source = QStringLiteral("/home/student/proj/Bad.java");

// A terminal that runs what follows its "-T TITLE -e".
const QByteArray runsItsCommand = "shift 3\nexec \"$@\"\n";

QString metainfo(const QString &releases) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<component type=\"desktop-application\">\n"
           "  <id>org.gnome.TextEditor</id>\n  <releases>\n" +
           releases + "  </releases>\n</component>\n";
}

} // namespace

class TestEditorLine : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void syntax_data();
    void syntax();
    void relativeFileBecomesAbsolute();
    void textEditorVersion_data();
    void textEditorVersion();
    void opensGraphicalEditorDetached();
    void opensConsoleEditorInATerminal();
    void startFailures_data();
    void startFailures();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString originalPath_;
    QString bin_;
};

void TestEditorLine::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    bin_ = dir_->filePath("bin");
    QDir().mkpath(bin_);
    originalPath_ = qEnvironmentVariable("PATH");
    qputenv("PATH", bin_.toUtf8());
}

void TestEditorLine::cleanup() {
    qputenv("PATH", originalPath_.toUtf8());
    dir_.reset();
}

void TestEditorLine::syntax_data() {
    QTest::addColumn<QString>("editor");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("inTerminal");
    const QString f = source;
    QTest::newRow("geany: its column counts from 0")
        << "/usr/bin/geany" << 3 << 17 << 0 << QStringList{"+3", "--column=16", f} << false;
    QTest::newRow("gedit") << "/usr/bin/gedit" << 3 << 17 << 0 << QStringList{"+3:17", f} << false;
    QTest::newRow("gedit by its bare name")
        << "gedit" << 12 << 1 << 0 << QStringList{"+12:1", f} << false;
    QTest::newRow("gnome-text-editor 44: position after the file")
        << "/usr/bin/gnome-text-editor" << 3 << 17 << 44 << QStringList{f, "+3:17"} << false;
    QTest::newRow("gnome-text-editor 48")
        << "/usr/bin/gnome-text-editor" << 3 << 17 << 48 << QStringList{f, "+3:17"} << false;
    QTest::newRow("gnome-text-editor 43: the file alone")
        << "/usr/bin/gnome-text-editor" << 3 << 17 << 43 << QStringList{f} << false;
    QTest::newRow("gnome-text-editor of unknown version: the file alone")
        << "/usr/bin/gnome-text-editor" << 3 << 17 << 0 << QStringList{f} << false;
    QTest::newRow("kate") << "/usr/bin/kate" << 3 << 17 << 0
                          << QStringList{"-l", "3", "-c", "17", f} << false;
    QTest::newRow("kwrite") << "/usr/bin/kwrite" << 3 << 17 << 0
                            << QStringList{"-l", "3", "-c", "17", f} << false;
    QTest::newRow("mousepad: its column counts from 0")
        << "/usr/bin/mousepad" << 3 << 17 << 0 << QStringList{"--line", "3", "--column", "16", f}
        << false;
    QTest::newRow("pluma: the line only")
        << "/usr/bin/pluma" << 3 << 17 << 0 << QStringList{"+3", f} << false;
    QTest::newRow("xed: the line only")
        << "/usr/bin/xed" << 3 << 17 << 0 << QStringList{"+3", f} << false;
    QTest::newRow("featherpad: its position counts from 0")
        << "/usr/bin/featherpad" << 3 << 17 << 0 << QStringList{"+3,16", f} << false;
    QTest::newRow("code") << "/usr/bin/code" << 3 << 17 << 0 << QStringList{"-g", f + ":3:17"}
                          << false;
    QTest::newRow("codium") << "/usr/bin/codium" << 3 << 17 << 0 << QStringList{"-g", f + ":3:17"}
                            << false;
    QTest::newRow("micro needs a terminal")
        << "/usr/bin/micro" << 3 << 17 << 0 << QStringList{"+3:17", f} << true;
    QTest::newRow("vim") << "/usr/bin/vim" << 3 << 17 << 0 << QStringList{"+3", f} << true;
    QTest::newRow("nvim") << "/usr/bin/nvim" << 3 << 17 << 0 << QStringList{"+3", f} << true;
    QTest::newRow("nano") << "/usr/bin/nano" << 3 << 17 << 0 << QStringList{"+3", f} << true;
    QTest::newRow("emacs in the terminal")
        << "/usr/bin/emacs" << 3 << 17 << 0 << QStringList{"-nw", "+3", f} << true;
    QTest::newRow("the desktop's default: the file alone")
        << "xdg-open" << 3 << 17 << 0 << QStringList{f} << false;
    QTest::newRow("an unknown editor: the file alone")
        << "/opt/tools/myeditor" << 3 << 17 << 0 << QStringList{f} << false;
    QTest::newRow("a name that only contains a known one")
        << "/usr/bin/gedit-old" << 3 << 17 << 0 << QStringList{f} << false;
    QTest::newRow("no column: geany at the line's start")
        << "/usr/bin/geany" << 5 << 0 << 0 << QStringList{"+5", "--column=0", f} << false;
    QTest::newRow("no column: gedit at column 1")
        << "/usr/bin/gedit" << 5 << 0 << 0 << QStringList{"+5:1", f} << false;
    QTest::newRow("no column: mousepad at column 0, never from the end")
        << "/usr/bin/mousepad" << 5 << 0 << 0 << QStringList{"--line", "5", "--column", "0", f}
        << false;
    QTest::newRow("no line: the file alone")
        << "/usr/bin/gedit" << 0 << 4 << 0 << QStringList{f} << false;
}

void TestEditorLine::syntax() {
    QFETCH(QString, editor);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(int, version);
    QFETCH(QStringList, arguments);
    QFETCH(bool, inTerminal);
    const EditorCall call = editorAtLine(editor, source, line, column, version);
    QCOMPARE(call.program, editor);
    QCOMPARE(call.arguments, arguments);
    QCOMPARE(call.inTerminal, inTerminal);
}

// A relative name that starts like an option reaches the editor as an absolute path.
void TestEditorLine::relativeFileBecomesAbsolute() {
    const QString expected = QDir::current().filePath("-x.java");
    QCOMPARE(editorAtLine("gedit", "-x.java", 2, 3).arguments, (QStringList{"+2:3", expected}));
    QCOMPARE(editorAtLine("xdg-open", "./@list", 2, 3).arguments,
             QStringList{QDir::current().filePath("@list")});
}

void TestEditorLine::textEditorVersion_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("major");
    QTest::newRow("newest release first")
        << "gnome-text-editor"
        << "org.gnome.TextEditor.metainfo.xml"
        << metainfo("    <release version=\"48.1\" date=\"2025-03-17\"/>\n"
                    "    <release version=\"48.0\" date=\"2025-03-15\"/>\n")
        << 48;
    QTest::newRow("older file name, version after the date")
        << "gnome-text-editor"
        << "org.gnome.TextEditor.appdata.xml"
        << metainfo("    <release date=\"2023-01-05\" version=\"43.2\"/>\n") << 43;
    QTest::newRow("no release listed") << "gnome-text-editor"
                                       << "org.gnome.TextEditor.metainfo.xml" << metainfo("") << 0;
    QTest::newRow("broken file") << "gnome-text-editor"
                                 << "org.gnome.TextEditor.metainfo.xml"
                                 << "<component><releases><release" << 0;
    QTest::newRow("no metadata at all")
        << "gnome-text-editor"
        << "unrelated.xml" << metainfo("<release version=\"45.0\"/>") << 0;
    QTest::newRow("another editor is not looked at")
        << "gedit"
        << "org.gnome.TextEditor.metainfo.xml" << metainfo("<release version=\"45.0\"/>") << 0;
}

// The version comes from the metadata installed beside the program's own prefix.
void TestEditorLine::textEditorVersion() {
    QFETCH(QString, program);
    QFETCH(QString, fileName);
    QFETCH(QString, content);
    QFETCH(int, major);
    const QString path = test::FakeProgram(dir_->filePath("usr/bin/" + program)).path();
    test::writeFile(dir_->filePath("usr/share/metainfo/" + fileName), content.toUtf8());
    QCOMPARE(editorMajorVersion(path), major);
    // By its bare name, found on PATH through a link.
    QFile::link(path, bin_ + "/" + program);
    QCOMPARE(editorMajorVersion(program), major);
}

void TestEditorLine::opensGraphicalEditorDetached() {
    const test::FakeProgram gedit(bin_ + "/gedit");
    openAtLine("gedit", "/p/my dir/Bad.java", 3, 17);
    QTRY_COMPARE(gedit.calls().size(), 1);
    QCOMPARE(gedit.call(), (QStringList{"+3:17", "/p/my dir/Bad.java"}));

    // gnome-text-editor 44 from its metadata: the position follows the file.
    const test::FakeProgram editor(dir_->filePath("usr/bin/gnome-text-editor"));
    test::writeFile(dir_->filePath("usr/share/metainfo/org.gnome.TextEditor.metainfo.xml"),
                    metainfo("<release version=\"44.0\"/>").toUtf8());
    openAtLine(editor.path(), "/p/A.java", 4, 9);
    QTRY_COMPARE(editor.calls().size(), 1);
    QCOMPARE(editor.call(), (QStringList{"/p/A.java", "+4:9"}));
}

void TestEditorLine::opensConsoleEditorInATerminal() {
    const test::FakeProgram vim(bin_ + "/vim");
    const test::FakeProgram terminal(bin_ + "/x-terminal-emulator", runsItsCommand);
    openAtLine(vim.path(), "/p/A.java", 7, 2);
    QTRY_COMPARE(vim.calls().size(), 1);
    QCOMPARE(vim.call(), (QStringList{"+7", "/p/A.java"}));
    QCOMPARE(terminal.call(), (QStringList{"-T", "A.java", "-e", vim.path(), "+7", "/p/A.java"}));
}

void TestEditorLine::startFailures_data() {
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing editor")
        << "/nowhere/gedit"
        << "/p/A.java"
        << "Failed to execute \"/nowhere/gedit\" \"+3:17\" \"/p/A.java\" : 2";
    QTest::newRow("console editor without a terminal")
        << "vim"
        << "/p/A.java"
        << "Failed to execute \"vim\" \"+3\" \"/p/A.java\" : 2";
    // The path is a value, never read for placeholders of its own.
    QTest::newRow("a path with placeholders")
        << "vim"
        << "/p/%1%2.java"
        << "Failed to execute \"vim\" \"+3\" \"/p/%1%2.java\" : 2";
}

void TestEditorLine::startFailures() {
    QFETCH(QString, editor);
    QFETCH(QString, file);
    QFETCH(QString, message);
    const test::FakeProgram vim(bin_ + "/vim");
    QCOMPARE(test::failureOf([&] { openAtLine(editor, file, 3, 17); }), message);
    // With a terminal, the next start is the editor's first call: the failed one started nothing.
    const test::FakeProgram terminal(bin_ + "/x-terminal-emulator", runsItsCommand);
    openAtLine(QStringLiteral("vim"), QStringLiteral("/p/B.java"), 1, 1);
    QTRY_COMPARE(vim.calls().size(), 1);
    QCOMPARE(vim.call(), (QStringList{"+1", "/p/B.java"}));
}

QTEST_GUILESS_MAIN(TestEditorLine)
#include "test_editor_line.moc"
