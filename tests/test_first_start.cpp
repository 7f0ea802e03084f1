// A first start without a stored root: what is offered for ~/java, and the folder it makes.
#include "jdk/tool_locations.h"
#include "sources/first_program.h"
#include "sources/source_files.h"
#include "support/user_folders_fixture.h"
#include "workspace/first_start.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace tamso;

Q_DECLARE_METATYPE(tamso::FirstStartOffer)

class TestFirstStart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void offer_data();
    void offer();
    void question_data();
    void question();
    void madeFolderHoldsAProgramThatRuns();
    void folderThatCannotBeMade_data();
    void folderThatCannotBeMade();

private:
    QString jdk_;
    std::unique_ptr<test::UserFoldersFixture> folders_;
};

void TestFirstStart::initTestCase() {
    jdk_ = findJdk(QStringLiteral("/usr/lib/jvm"));
    QVERIFY2(!jdk_.isEmpty(), "a JDK below /usr/lib/jvm");
}

void TestFirstStart::init() { folders_ = std::make_unique<test::UserFoldersFixture>(); }
void TestFirstStart::cleanup() { folders_.reset(); }

// What is at ~/java: "dir", "file", "link:TARGET" (TARGET below home, or "home"), or nothing.
void TestFirstStart::offer_data() {
    QTest::addColumn<QString>("there");
    QTest::addColumn<FirstStartOffer>("offer");
    QTest::newRow("nothing") << "" << FirstStartOffer::Create;
    QTest::newRow("a directory") << "dir" << FirstStartOffer::Use;
    QTest::newRow("a file") << "file" << FirstStartOffer::None;
    QTest::newRow("a link to a directory") << "link:work" << FirstStartOffer::Use;
    QTest::newRow("a link whose target is gone") << "link:gone" << FirstStartOffer::None;
    QTest::newRow("a link to the home folder") << "link:home" << FirstStartOffer::None;
    QTest::newRow("a link to the Documents folder") << "link:Documents" << FirstStartOffer::None;
}

void TestFirstStart::offer() {
    QFETCH(QString, there);
    QFETCH(FirstStartOffer, offer);
    const QString home = folders_->home();
    const QString folder = javaWorkFolder();
    QCOMPARE(folder, home + "/java");
    folders_->makeDirectory("work");
    folders_->makeDirectory("Documents");
    if (there == "dir")
        QDir().mkpath(folder);
    else if (there == "file")
        test::writeFile(folder, "not a folder");
    else if (there.startsWith("link:")) {
        const QString target = there.mid(5);
        QVERIFY(QFile::link(target == "home" ? home : home + "/" + target, folder));
    }
    const ForbiddenRoots roots{home + "/", "/", home + "/Desktop", home + "/Documents"};
    QCOMPARE(firstStartOfferFor(folder, roots), offer);
}

void TestFirstStart::question_data() {
    QTest::addColumn<FirstStartOffer>("offer");
    QTest::addColumn<QString>("lastParagraph");
    QTest::newRow("a new folder")
        << FirstStartOffer::Create
        << "Create the folder /home/s/java for your Java work and use it?";
    QTest::newRow("a folder that is there")
        << FirstStartOffer::Use << "Use the folder /home/s/java for your Java work?";
}

void TestFirstStart::question() {
    QFETCH(FirstStartOffer, offer);
    QFETCH(QString, lastParagraph);
    QCOMPARE(firstStartQuestion(offer, "/home/s/java"),
             "The Project Directory is either not set or doesn't exist.\r\n\r\nThis is normal if "
             "this is the first time you are running Tamso.\r\n\r\n" +
                 lastParagraph);
}

// The new-source header, then a class that the real JDK compiles and runs.
void TestFirstStart::madeFolderHoldsAProgramThatRuns() {
    const QString folder = folders_->home() + "/java";
    QCOMPARE(makeJavaWorkFolder(folder), QString());
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"Hello.java"});
    const QString source = QString::fromUtf8(test::readFile(folder + "/Hello.java"));
    const QString header =
        "/*\r\n * Hello.java\r\n * \r\n * author:  " + getUserName() + "\r\n * created: ";
    QVERIFY2(source.startsWith(header), qPrintable(source));
    QVERIFY2(source.contains("\r\n * \r\n */\r\n\r\npublic class Hello {\r\n"), qPrintable(source));
    QVERIFY2(!source.contains(QRegularExpression("[^\r]\n")), qPrintable(source));

    QProcess javac;
    javac.setWorkingDirectory(folder);
    javac.start(jdk_ + "/bin/javac", {"Hello.java"});
    QVERIFY(javac.waitForFinished(60000));
    QCOMPARE(javac.exitCode(), 0);
    QProcess java;
    java.start(jdk_ + "/bin/java", {"-cp", folder, "Hello"});
    QVERIFY(java.waitForFinished(60000));
    QCOMPARE(java.readAllStandardOutput(), QByteArray("Hello, world!\n"));
}

void TestFirstStart::folderThatCannotBeMade_data() {
    QTest::addColumn<QString>("parent"); // "gone" or "file"
    QTest::newRow("its parent is gone") << "gone";
    QTest::newRow("its parent is a file") << "file";
}

void TestFirstStart::folderThatCannotBeMade() {
    QFETCH(QString, parent);
    const QString above = folders_->home() + "/above";
    if (parent == "file")
        test::writeFile(above, "a file");
    const QString folder = above + "/java";
    QCOMPARE(makeJavaWorkFolder(folder), "The folder " + folder + " could not be made.");
    QVERIFY(!QFileInfo::exists(folder));
}

QTEST_GUILESS_MAIN(TestFirstStart)
#include "test_first_start.moc"
