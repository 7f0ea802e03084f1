// New source files and their header, the editor, the file manager and deletion.
#include "platform/trash.h"
#include "process/failure.h"
#include "sources/source_files.h"
#include "support/failure_of.h"
#include "support/fake_program.h"
#include "support/scripted_prompter.h"
#include "support/user_folders_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace tamso;
using test::ScriptedPrompter;

// Drives the source file functions against a temporary folder, with two recording fake programs
// put first on PATH and a prompter that is given its answers beforehand and keeps every box it was
// asked. Qt Test runs init() and cleanup() around each test function and each data row, so rows
// share no files. A test queues its answers, makes the call, then checks the boxes in order, the
// disk and the recorded program calls. Because a program is started without waiting for it, its
// calls are polled for. That nothing was started is shown by a later start being the first one
// recorded.
class TestSourceFiles : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void header();
    void headerDateTime_data();
    void headerDateTime();
    void loginName();
    void editorPathIsOneProgram();
    void newFile_data();
    void newFile();
    void newFileCancelled();
    void newFileThatCannotBeCreated_data();
    void newFileThatCannotBeCreated();
    void newFileWhoseEditorCannotStart();
    void editing();
    void browsing();
    void deleting_data();
    void deleting();
    void trashFolders_data();
    void trashFolders();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    // PATH as it was before init() changed it; cleanup() puts it back, so that the prefixes of
    // successive tests do not pile up.
    QString originalPath_;
    // Fake programs first on PATH.
    std::unique_ptr<test::FakeProgram> editor_, xdgOpen_;
};

// The folder has to come first, since PATH and both fake programs take their places from it.
void TestSourceFiles::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    originalPath_ = qEnvironmentVariable("PATH");
    // The real PATH stays behind the fake folder because the tests still run id, mount and umount
    // by name.
    qputenv("PATH", (dir_->filePath("bin") + ":" + originalPath_).toUtf8());
    editor_ = std::make_unique<test::FakeProgram>(dir_->filePath("bin/editor"));
    xdgOpen_ = std::make_unique<test::FakeProgram>(dir_->filePath("bin/xdg-open"));
}

void TestSourceFiles::cleanup() {
    qputenv("PATH", originalPath_.toUtf8());
    dir_.reset();
}

// The header ends at the closing mark without a line break. newFile() expects one more CRLF in the
// file itself, so that break is no part of what buildSourceHeader returns. The empty comment lines
// keep a trailing space.
void TestSourceFiles::header() {
    QCOMPARE(buildSourceHeader("Hello.java", "student", "12/20/26 9:05:07").toUtf8(),
             QByteArray("/*\r\n * Hello.java\r\n * \r\n * author:  student\r\n"
                        " * created: 12/20/26 9:05:07\r\n * \r\n */"));
}

void TestSourceFiles::headerDateTime_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("text");
    // One day serves every row, so only the locale's order and padding and the time of day can
    // change the text.
    const QDate day(2026, 12, 20);
    QTest::newRow("US: no leading zero on the hour")
        << "en_US" << QDateTime(day, QTime(9, 5, 7)) << "12/20/26 9:05:07";
    QTest::newRow("US: 24-hour form")
        << "en_US" << QDateTime(day, QTime(21, 5, 7)) << "12/20/26 21:05:07";
    QTest::newRow("German: leading zero")
        << "de_DE" << QDateTime(day, QTime(9, 5, 7)) << "20.12.26 09:05:07";
    // Only 00:00:00 loses its time; the next row, one second later, shows it in full again.
    QTest::newRow("exactly midnight: the date alone")
        << "de_DE" << QDateTime(day, QTime(0, 0, 0)) << "20.12.26";
    QTest::newRow("a second past midnight")
        << "de_DE" << QDateTime(day, QTime(0, 0, 1)) << "20.12.26 00:00:01";
}

void TestSourceFiles::headerDateTime() {
    QFETCH(QString, locale);
    QFETCH(QDateTime, when);
    QFETCH(QString, text);
    // The qualification is needed: inside this class the plain name finds the test method of the
    // same name, which hides the namespace's function.
    QCOMPARE(tamso::headerDateTime(when, QLocale(locale)), text);
}

void TestSourceFiles::loginName() {
    QProcess id;
    id.start("id", {"-un"});
    QVERIFY(id.waitForFinished());
    // id ends its output with a newline, which trimmed() removes before the comparison.
    QCOMPARE(getUserName(), QString::fromLocal8Bit(id.readAllStandardOutput()).trimmed());
}

// The editor setting names one program as a whole: "/x/my editor/ed" never runs "/x/my", whether
// the editor is there or not.
void TestSourceFiles::editorPathIsOneProgram() {
    // This program sits exactly where the editor's path would end if it were cut at its first
    // space, so a start that splits the setting would be recorded here.
    const test::FakeProgram prefix(dir_->filePath("my"));
    const test::FakeProgram editor(dir_->filePath("my editor/ed"));
    // The space and the quotes in the name show two things: the editor gets the name unchanged as
    // one argument, while the failure message puts a backslash before each inner quote.
    const QString source = dir_->filePath("A \"b\".java");
    test::writeFile(source);
    ScriptedPrompter prompter;
    editFile(editor.path(), source, prompter);
    QTRY_COMPARE(editor.calls().size(), 1);
    QCOMPARE(editor.call(), QStringList{source});
    // The folder exists and only the program in it is missing, so the start fails and the message
    // has to name the whole path.
    const QString missing = dir_->filePath("my editor/gone");
    QCOMPARE(test::failureOf([&] { editFile(missing, source, prompter); }),
             "Failed to execute \"" + missing + "\" \"" + dir_->filePath("A \\\"b\\\".java") +
                 "\" : 2");
    QCOMPARE(prefix.calls().size(), 0); // each start ran the editor or failed, none the prefix
}

// The header column tells whether the new file starts with the comment header. Only a lower-case
// .java ending earns it; the other names get a lone line break.
void TestSourceFiles::newFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("header");
    QTest::newRow("a Java source") << "Hello.java" << true;
    QTest::newRow("JAVA in capitals") << "Shout.JAVA" << false;
    QTest::newRow("Java") << "Mixed.Java" << false;
    QTest::newRow("a text file") << "notes.txt" << false;
    // The ending has to be looked for in the file name alone: searching the whole path would find
    // the .java of the directory.
    QTest::newRow("no extension, dot in the directory") << "v1.java/README" << false;
    QTest::newRow("an existing file is replaced") << "Old.java" << true;
}

void TestSourceFiles::newFile() {
    QFETCH(QString, name);
    QFETCH(bool, header);
    const QString active = dir_->filePath("proj");
    const QString path = active + "/" + name;
    // Makes the parent folder, which matters for v1.java/README: a missing directory makes
    // creation fail, as newFileThatCannotBeCreated() shows.
    QDir().mkpath(QFileInfo(path).path());
    // In this one row the path is already taken. The content check below matches the whole file,
    // so none of the old text may remain.
    if (name == "Old.java")
        test::writeFile(
            path, "old content that is longer than the header will ever be ...............\n");
    ScriptedPrompter prompter;
    prompter.answerText(path);
    int refreshed = 0;
    newSourceFile(active, editor_->path(), prompter, [&] { ++refreshed; });

    // Only the save dialog is asked, in the row with an existing file too: no second question
    // about replacing it goes through the prompter.
    QCOMPARE(prompter.asked.size(), 1);
    const SaveFileRequest request = prompter.asked[0].save;
    QCOMPARE(request.title, QStringLiteral("Create new source file"));
    QCOMPARE(request.defaultSuffix, QStringLiteral("java"));
    QCOMPARE(request.proposedName, QStringLiteral("newFile.java"));
    QCOMPARE(request.directory, active);
    QCOMPARE(refreshed, 1);
    const QByteArray content = test::readFile(path);
    if (header) {
        const QString fileName = QFileInfo(path).fileName();
        // The creation time depends on the clock, so any non-empty text on its line will do. The
        // file name and the login name are escaped because a dot or another special character in
        // them would otherwise act as a pattern.
        const QRegularExpression shape(
            "^/\\*\r\n \\* " + QRegularExpression::escape(fileName) +
            "\r\n \\* \r\n \\* author:  " + QRegularExpression::escape(getUserName()) +
            "\r\n \\* created: [^\r\n]+\r\n \\* \r\n \\*/\r\n$");
        QVERIFY2(shape.match(QString::fromUtf8(content)).hasMatch(), content.constData());
    } else {
        QCOMPARE(content, QByteArray("\r\n"));
    }
    QTRY_COMPARE(editor_->calls().size(), 1);
    QCOMPARE(editor_->call(), QStringList{path});
}

void TestSourceFiles::newFileCancelled() {
    ScriptedPrompter prompter;
    prompter.cancel();
    // QFAIL returns only from the lambda, but the failure is still recorded, so a refresh after
    // cancelling fails the test.
    newSourceFile(dir_->path(), editor_->path(), prompter, [] { QFAIL("no refresh"); });
    QCOMPARE(prompter.asked.size(), 1);
    // Listing files alone leaves out the bin folder, which init() has already filled; the result
    // is empty unless a source was created.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList());
}

void TestSourceFiles::newFileThatCannotBeCreated_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing directory") << "gone/Hello.java"
                                       << "No such file or directory";
    // The name comes to 305 characters, above the 255 bytes that common Linux file systems allow
    // for one name.
    QTest::newRow("name too long: refused, never shortened") << QString(300, u'x') + ".java"
                                                             << "File name too long";
}

void TestSourceFiles::newFileThatCannotBeCreated() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    ScriptedPrompter prompter;
    prompter.answerText(dir_->filePath(name));
    newSourceFile(dir_->path(), editor_->path(), prompter, [] { QFAIL("no refresh"); });
    // The first box is the save dialog and the second the error, which opens with the system's
    // reason and goes on with a fixed list.
    QCOMPARE(prompter.asked.size(), 2);
    QCOMPARE(prompter.asked[1].caption, QStringLiteral("File Error"));
    QCOMPARE(prompter.asked[1].text,
             reason + "\r\nPossible reasons include:\r\n * You do not have permission to write in "
                      "this directory.\r\n * The disc is full.\r\n * Hardware or network failure.");
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList());
    // The next start's call is the editor's first: the refused file was never opened.
    const QString other = dir_->filePath("Other.java");
    test::writeFile(other);
    editFile(editor_->path(), other, prompter);
    QTRY_COMPARE(editor_->calls().size(), 1);
    QCOMPARE(editor_->call(), QStringList{other});
}

// The file is written and the list refreshed before the editor is started, so a failing start
// leaves a complete file behind. newSourceFile shows the failure in a box, whereas editFile, as
// editing() checks, lets it out to its caller.
void TestSourceFiles::newFileWhoseEditorCannotStart() {
    ScriptedPrompter prompter;
    const QString path = dir_->filePath("Hello.java");
    prompter.answerText(path);
    int refreshed = 0;
    newSourceFile(dir_->path(), "/nonexistent/editor", prompter, [&] { ++refreshed; });
    QCOMPARE(refreshed, 1);
    QCOMPARE(prompter.asked.size(), 2);
    QCOMPARE(prompter.asked[1].caption, QStringLiteral("File Error"));
    QVERIFY(prompter.asked[1].text.startsWith("Failed to execute \"/nonexistent/editor\" \"" +
                                              path + "\" : 2\r\nPossible reasons include:"));
    QVERIFY(test::readFile(path).startsWith("/*\r\n * Hello.java\r\n"));
}

void TestSourceFiles::editing() {
    const QString source = dir_->filePath("A.java");
    test::writeFile(source);
    ScriptedPrompter prompter;
    // With a count of 0 and no path, the user is told to select something and no start is tried.
    editSelectedSource(0, QString(), editor_->path(), prompter);
    // A directory is given where a file is wanted: it exists, yet it is refused with the same
    // words as a missing file.
    editFile(editor_->path(), dir_->path(), prompter);
    QCOMPARE(prompter.asked.size(), 2);
    QCOMPARE(prompter.asked[0].caption, QStringLiteral("No file selected"));
    QCOMPARE(prompter.asked[0].text,
             QStringLiteral("You must first select a file from the Sources list."));
    QCOMPARE(prompter.asked[1].kind, BoxKind::Error);
    QCOMPARE(prompter.asked[1].caption, QStringLiteral("No such file"));
    QCOMPARE(prompter.asked[1].text, "The file\r\n" + dir_->path() + "\r\n does not exist.");

    // The first call the editor gets is this one: the two refused ones started nothing.
    editSelectedSource(1, source, editor_->path(), prompter);
    QTRY_COMPARE(editor_->calls().size(), 1);
    QCOMPARE(editor_->call(), QStringList{source});
    QCOMPARE(test::failureOf([&] { editFile("/nonexistent/editor", source, prompter); }),
             "Failed to execute \"/nonexistent/editor\" \"" + source + "\" : 2");
}

void TestSourceFiles::browsing() {
    ScriptedPrompter prompter;
    const QString gone = dir_->filePath("removed");
    QObject context;
    browseDirectory(gone, prompter, &context);
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(prompter.asked[0].caption, QStringLiteral("No such directory"));
    QCOMPARE(prompter.asked[0].text, "The directory\r\n" + gone + "\r\n does not exist.");
    browseDirectory(dir_->path(), prompter, &context);
    QTRY_COMPARE(xdgOpen_->calls().size(), 1); // the first: the missing directory opened nothing
    QCOMPARE(xdgOpen_->call(), QStringList{dir_->path()});
}

namespace {

// A small tmpfs of its own, unmounted when the fixture ends.
class SmallDisc {
public:
    // Mounting usually needs privileges. A refusal is no error here: it leaves mounted_ false, and
    // the caller skips its row.
    explicit SmallDisc(const QString &where) : where_(where) {
        QDir().mkpath(where);
        mounted_ =
            QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", where}) == 0;
    }
    // Unmounts only what this object mounted. It must run before the temporary folder is removed;
    // deleting() holds the disc in a local variable, which ends before cleanup() resets dir_.
    ~SmallDisc() {
        if (mounted_)
            QProcess::execute("umount", {where_});
    }
    bool mounted() const { return mounted_; }

private:
    QString where_;
    bool mounted_ = false;
};

// Gives the permission bits with setuid, setgid and sticky but without the file type. A path that
// cannot be read gives 0, so a missing folder also fails a comparison with 0700.
mode_t modeOf(const QString &path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

} // namespace

// Each row's home is a fresh one without ~/.local/share unless the place says otherwise.
void TestSourceFiles::deleting_data() {
    QTest::addColumn<QString>("name");  // a .class file goes for good, a source to the trash
    QTest::addColumn<QString>("state"); // "file"; "gone": deleted meanwhile; "busy": cannot go
    QTest::addColumn<int>("answer");    // a BoxAnswer
    // "home": a home with ~/.local/share; "bare home": without; "no data home": XDG_DATA_HOME
    // below a file; "small disc": the file on a disc of its own where no trash can be made
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("outcome"); // "kept", "trash", "removed" or "error"

    // The column holds plain integers, and deleting() turns them back into a BoxAnswer.
    const int yes = int(BoxAnswer::Yes);
    QTest::newRow("No keeps the source") << "A.java"
                                         << "file" << int(BoxAnswer::No) << "home"
                                         << "kept";
    QTest::newRow("Yes moves a source to the trash") << "A.java"
                                                     << "file" << yes << "home"
                                                     << "trash";
    QTest::newRow("a home without ~/.local/share gets its trash") << "A.java"
                                                                  << "file" << yes << "bare home"
                                                                  << "trash";
    QTest::newRow("no trash can be made at home: removed") << "A.java"
                                                           << "file" << yes << "no data home"
                                                           << "removed";
    QTest::newRow("a disc without a trash: removed") << "A.java"
                                                     << "file" << yes << "small disc"
                                                     << "removed";
    QTest::newRow("a class file goes for good") << "A.class"
                                                << "file" << yes << "home"
                                                << "removed";
    // A source that has vanished is reported as an error, not passed over as if it had been
    // removed.
    QTest::newRow("a source gone meanwhile") << "A.java"
                                             << "gone" << yes << "home"
                                             << "error";
    QTest::newRow("a class file that cannot be deleted") << "busy.class"
                                                         << "busy" << yes << "home"
                                                         << "error";
}

// Sets up the home, the disc and the file as the row asks, answers the confirmation and then
// compares the disk with the outcome. The environment and the current directory are put back
// before the first check, because a failing QCOMPARE leaves the function at once.
void TestSourceFiles::deleting() {
    QFETCH(QString, name);
    QFETCH(QString, state);
    QFETCH(int, answer);
    QFETCH(QString, place);
    QFETCH(QString, outcome);
    const test::UserFoldersFixture folders;
    const QString data = folders.home() + "/.local/share";
    const QString trash = data + "/Trash";
    if (place == "home")
        QDir().mkpath(data);
    const QString blocked = dir_->filePath("not-a-folder");
    // A regular file stands where a parent folder would be needed, so no data folder, and hence no
    // trash, can be created below it.
    if (place == "no data home") {
        test::writeFile(blocked);
        qputenv("XDG_DATA_HOME", (blocked + "/data").toUtf8());
    }
    // Kept until the function returns, since the checks below still look at paths on the mounted
    // disc.
    std::unique_ptr<SmallDisc> disc;
    QString folder = dir_->filePath("work");
    if (place == "small disc") {
        folder = dir_->filePath("disc");
        disc = std::make_unique<SmallDisc>(folder);
        if (!disc->mounted())
            QSKIP("mounting a tmpfs is refused here");
        // Takes the name of this user's trash folder on the disc with a regular file, so that the
        // folder cannot be made.
        test::writeFile(folder + "/.Trash-" + QString::number(::getuid())); // no folder there
    }
    const QString path = folder + "/" + name;
    if (state == "file")
        test::writeFile(path, "class A { }\n");
    else if (state == "busy") // a directory holding a file: the system refuses to remove it
        test::writeFile(path + "/inside");
    // An empty current directory of its own makes anything written to a relative path show up in
    // the check further down.
    QDir().mkpath(dir_->filePath("cwd"));
    QDir::setCurrent(dir_->filePath("cwd"));

    ScriptedPrompter prompter;
    prompter.answer(BoxAnswer(answer));
    int refreshed = 0;
    // The caller chooses the disposal; here it follows from the ending, so A.class is removed for
    // good and A.java goes to the trash.
    deleteFileConfirmed(path, name.endsWith(".class") ? Disposal::ForGood : Disposal::ToTrash,
                        prompter, [&] { ++refreshed; });
    // Steps out of the temporary folder before cleanup() removes it.
    QDir::setCurrent(QDir::tempPath());
    qunsetenv("XDG_DATA_HOME");

    QCOMPARE(prompter.asked[0].kind, BoxKind::Confirmation);
    QCOMPARE(prompter.asked[0].buttons, BoxButtons::YesNo);
    QCOMPARE(prompter.asked[0].caption, QStringLiteral("Confirm delete"));
    QCOMPARE(prompter.asked[0].text, "Really delete " + path + " ?");
    // The list is refreshed after a failed deletion as well: the error rows expect 1, and only an
    // answer of No leaves it at 0.
    QCOMPARE(refreshed, outcome == "kept" ? 0 : 1);
    // The path survives in two cases: the user said No, or the system refused to remove it. In the
    // row whose source is gone it never existed.
    QCOMPARE(QFileInfo::exists(path), outcome == "kept" || state == "busy");
    QCOMPARE(QFileInfo::exists(trash + "/files/" + name), outcome == "trash");
    QCOMPARE(QFileInfo::exists(trash + "/info/" + name + ".trashinfo"), outcome == "trash");
    QVERIFY(QDir(dir_->filePath("cwd")).isEmpty()); // Qt's stray files/ and info/ never appear
    // Only in this row did the deletion itself have to make all these folders, so only here can
    // their modes be checked; each must be open to its owner alone.
    if (place == "bare home")
        for (const QString &made :
             {folders.home() + "/.local", data, trash, trash + "/files", trash + "/info"})
            QCOMPARE(modeOf(made), mode_t(0700));
    QCOMPARE(prompter.asked.size(), outcome == "error" ? 2 : 1);
    if (outcome == "error") {
        QCOMPARE(prompter.asked[1].caption, QStringLiteral("File Error"));
        QCOMPARE(prompter.asked[1].text,
                 "For some reason, I wasn't able to delete\r\n" + path + " .");
    }
}

// Where Qt may report a trashed file, for the home of /h and this user.
void TestSourceFiles::trashFolders_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("inTrash");
    const QString uid = QString::number(::getuid());
    QTest::newRow("the home trash") << "/h/.local/share/Trash/files/A.java" << true;
    // The path has to be normalised before it is compared, as a plain text comparison would miss
    // the extra dot and slash.
    QTest::newRow("the home trash, spelt another way")
        << "/h/.local/share/./Trash//files/A.java" << true;
    QTest::newRow("a disc's own trash") << "/media/usb/.Trash-" + uid + "/files/A.java" << true;
    QTest::newRow("a disc's shared trash") << "/media/usb/.Trash/" + uid + "/files/A.java" << true;
    // The user number must match as a whole: for user 1000 this folder is .Trash-10009, which
    // merely begins with the right text.
    QTest::newRow("another user's trash") << "/media/usb/.Trash-" + uid + "9/files/A.java" << false;
    // A parent folder called files is not enough; it must lie directly in one of the trash
    // folders.
    QTest::newRow("files/ of the current directory") << "/h/work/files/A.java" << false;
    QTest::newRow("the trash's info folder") << "/h/.local/share/Trash/info/A.java" << false;
    QTest::newRow("a folder named Trash elsewhere") << "/h/Trash/files/A.java" << false;
}

void TestSourceFiles::trashFolders() {
    QFETCH(QString, path);
    QFETCH(bool, inTrash);
    // Fixes the home trash at /h/.local/share/Trash, whoever runs the test. Nothing is created
    // there; the rows differ in their path text alone.
    qputenv("XDG_DATA_HOME", "/h/.local/share");
    QCOMPARE(platform::liesInTrash(path), inTrash);
    qunsetenv("XDG_DATA_HOME");
}

// Runs without a display, as the boxes are scripted. The moc file is included below because the
// Q_OBJECT class is declared in a source file, not a header.
QTEST_GUILESS_MAIN(TestSourceFiles)
#include "test_source_files.moc"
