// New source files and their header, the editor, the file manager and deletion.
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

using namespace tamso;
using test::ScriptedPrompter;

class TestSourceFiles : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void header();
    void headerDateTime_data();
    void headerDateTime();
    void loginName();
    void commandLines();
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

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString originalPath_;
    // Fake programs first on PATH.
    std::unique_ptr<test::FakeProgram> editor_, xdgOpen_;
};

void TestSourceFiles::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    originalPath_ = qEnvironmentVariable("PATH");
    qputenv("PATH", (dir_->filePath("bin") + ":" + originalPath_).toUtf8());
    editor_ = std::make_unique<test::FakeProgram>(dir_->filePath("bin/editor"));
    xdgOpen_ = std::make_unique<test::FakeProgram>(dir_->filePath("bin/xdg-open"));
}

void TestSourceFiles::cleanup() {
    qputenv("PATH", originalPath_.toUtf8());
    dir_.reset();
}

void TestSourceFiles::header() {
    QCOMPARE(buildSourceHeader("Hello.java", "student", "12/20/26 9:05:07").toUtf8(),
             QByteArray("/*\r\n * Hello.java\r\n * \r\n * author:  student\r\n"
                        " * created: 12/20/26 9:05:07\r\n * \r\n */"));
}

void TestSourceFiles::headerDateTime_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("text");
    const QDate day(2026, 12, 20);
    QTest::newRow("US: no leading zero on the hour")
        << "en_US" << QDateTime(day, QTime(9, 5, 7)) << "12/20/26 9:05:07";
    QTest::newRow("US: 24-hour form")
        << "en_US" << QDateTime(day, QTime(21, 5, 7)) << "12/20/26 21:05:07";
    QTest::newRow("German: leading zero")
        << "de_DE" << QDateTime(day, QTime(9, 5, 7)) << "20.12.26 09:05:07";
    QTest::newRow("exactly midnight: the date alone")
        << "de_DE" << QDateTime(day, QTime(0, 0, 0)) << "20.12.26";
    QTest::newRow("a second past midnight")
        << "de_DE" << QDateTime(day, QTime(0, 0, 1)) << "20.12.26 00:00:01";
}

void TestSourceFiles::headerDateTime() {
    QFETCH(QString, locale);
    QFETCH(QDateTime, when);
    QFETCH(QString, text);
    QCOMPARE(tamso::headerDateTime(when, QLocale(locale)), text);
}

void TestSourceFiles::loginName() {
    QProcess id;
    id.start("id", {"-un"});
    QVERIFY(id.waitForFinished());
    QCOMPARE(getUserName(), QString::fromLocal8Bit(id.readAllStandardOutput()).trimmed());
}

void TestSourceFiles::commandLines() {
    QCOMPARE(editorCommandLine("xdg-open", "/p/A.java"),
             QStringLiteral("\"xdg-open\" \"/p/A.java\""));
    QCOMPARE(editorCommandLine("/usr/bin/geany", "/p q/say \"hi\".java"),
             QStringLiteral("\"/usr/bin/geany\" \"/p q/say \\\"hi\\\".java\""));
    QCOMPARE(browseCommandLine("/p q"), QStringLiteral("xdg-open \"/p q\""));
}

void TestSourceFiles::newFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("header");
    QTest::newRow("a Java source") << "Hello.java" << true;
    QTest::newRow("JAVA in capitals") << "Shout.JAVA" << false;
    QTest::newRow("Java") << "Mixed.Java" << false;
    QTest::newRow("a text file") << "notes.txt" << false;
    QTest::newRow("no extension, dot in the directory") << "v1.java/README" << false;
    QTest::newRow("an existing file is replaced") << "Old.java" << true;
}

void TestSourceFiles::newFile() {
    QFETCH(QString, name);
    QFETCH(bool, header);
    const QString active = dir_->filePath("proj");
    const QString path = active + "/" + name;
    QDir().mkpath(QFileInfo(path).path());
    if (name == "Old.java")
        test::writeFile(
            path, "old content that is longer than the header will ever be ...............\n");
    ScriptedPrompter prompter;
    prompter.answerText(path);
    int refreshed = 0;
    newSourceFile(active, editor_->path(), prompter, [&] { ++refreshed; });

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
    newSourceFile(dir_->path(), editor_->path(), prompter, [] { QFAIL("no refresh"); });
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList());
}

void TestSourceFiles::newFileThatCannotBeCreated_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing directory") << "gone/Hello.java"
                                       << "No such file or directory";
    QTest::newRow("name too long: refused, never shortened") << QString(300, u'x') + ".java"
                                                             << "File name too long";
}

void TestSourceFiles::newFileThatCannotBeCreated() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    ScriptedPrompter prompter;
    prompter.answerText(dir_->filePath(name));
    newSourceFile(dir_->path(), editor_->path(), prompter, [] { QFAIL("no refresh"); });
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
    editSelectedSource(0, QString(), editor_->path(), prompter);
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
    browseDirectory(gone, prompter);
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(prompter.asked[0].caption, QStringLiteral("No such directory"));
    QCOMPARE(prompter.asked[0].text, "The directory\r\n" + gone + "\r\n does not exist.");
    browseDirectory(dir_->path(), prompter);
    QTRY_COMPARE(xdgOpen_->calls().size(), 1); // the first: the missing directory opened nothing
    QCOMPARE(xdgOpen_->call(), QStringList{dir_->path()});
}

void TestSourceFiles::deleting_data() {
    QTest::addColumn<int>("answer"); // a BoxAnswer
    QTest::addColumn<bool>("deletable");
    QTest::newRow("No keeps the file") << int(BoxAnswer::No) << true;
    QTest::newRow("Yes deletes it") << int(BoxAnswer::Yes) << true;
    QTest::newRow("Yes on a file that cannot be deleted") << int(BoxAnswer::Yes) << false;
}

void TestSourceFiles::deleting() {
    QFETCH(int, answer);
    QFETCH(bool, deletable);
    // A directory holding a file stands for a file the system refuses to delete.
    const QString path = dir_->filePath(deletable ? "A.class" : "busy.class");
    if (deletable)
        test::writeFile(path);
    else
        test::writeFile(path + "/inside");
    ScriptedPrompter prompter;
    prompter.answer(BoxAnswer(answer));
    int refreshed = 0;
    deleteFileConfirmed(path, prompter, [&] { ++refreshed; });
    const bool yes = BoxAnswer(answer) == BoxAnswer::Yes;
    QCOMPARE(prompter.asked[0].kind, BoxKind::Confirmation);
    QCOMPARE(prompter.asked[0].buttons, BoxButtons::YesNo);
    QCOMPARE(prompter.asked[0].caption, QStringLiteral("Confirm delete"));
    QCOMPARE(prompter.asked[0].text, "Really delete " + path + " ?");
    QCOMPARE(refreshed, yes ? 1 : 0);
    QCOMPARE(QFileInfo::exists(path), !(yes && deletable));
    QCOMPARE(prompter.asked.size(), yes && !deletable ? 2 : 1);
    if (prompter.asked.size() == 2) {
        QCOMPARE(prompter.asked[1].caption, QStringLiteral("File Error"));
        QCOMPARE(prompter.asked[1].text,
                 "For some reason, I wasn't able to delete\r\n" + path + " .");
    }
}

QTEST_GUILESS_MAIN(TestSourceFiles)
#include "test_source_files.moc"
