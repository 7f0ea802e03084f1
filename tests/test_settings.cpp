// The settings file through the three value stores, and where it lives.
#include "support/user_folders_fixture.h"
#include "workspace/config_directory.h"
#include "workspace/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace tamso;
using tamso::test::readFile;
using tamso::test::writeFile;

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void roundTrip_data();
    void roundTrip();
    void storedValuesAreRead();
    void unreadableFileReadsAsEmpty_data();
    void unreadableFileReadsAsEmpty();
    void unwritableFileLeavesOldFileAlone();
    void configDirectory();
    void configDirectoryThatCannotBeMade();

private:
    std::unique_ptr<test::UserFoldersFixture> folders_;
    QString file_;
};

void TestSettings::init() {
    folders_ = std::make_unique<test::UserFoldersFixture>();
    QDir().mkpath(folders_->config());
    file_ = folders_->config() + QStringLiteral("/settings.ini");
}

void TestSettings::cleanup() { folders_.reset(); }

// A run: the stores load the file, the run's state is kept, the stores save.
void TestSettings::roundTrip_data() {
    QTest::addColumn<QByteArray>("before"); // null: no file
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("jdk");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("first run writes windows_only before general")
        << QByteArray() << "/home/s/proj"
        << "/usr/lib/jvm/jdk"
        << "xdg-open"
        << QByteArray("[windows_only]\r\njdk_path=/usr/lib/jvm/jdk\r\neditor=xdg-open\r\n\r\n"
                      "[general]\r\nproject_root=/home/s/proj\r\n");
    QTest::newRow("nothing kept on a first run leaves an empty file") << QByteArray() << ""
                                                                      << ""
                                                                      << "" << QByteArray("");
    QTest::newRow("empty root removes its key, keeps its section")
        << QByteArray("[general]\r\nproject_root=/old\r\n") << ""
        << "/j"
        << "/e" << QByteArray("[general]\r\n\r\n[windows_only]\r\njdk_path=/j\r\neditor=/e\r\n");
    QTest::newRow("capitals, quotes, blanks, comments, twin section and linux_only")
        << QByteArray("; Tamso settings\r\n[WINDOWS_ONLY]\r\n  Jdk_Path = \"/old jdk\" \r\n\r\n"
                      "; editor below\r\nEditor='/usr/bin/geany'\r\n\r\n\r\n"
                      "[linux_only]\r\n editor = \"/usr/bin/kate\"\r\nfilemanager=nautilus\r\n"
                      "[General]\r\nPROJECT_ROOT=/old\r\n[general]\r\nproject_root=/twin\r\n")
        << "/new"
        << "/old jdk"
        << "/usr/bin/geany"
        << QByteArray(
               "; Tamso settings\r\n[WINDOWS_ONLY]\r\nJdk_Path=/old jdk\r\n; editor below\r\n"
               "Editor=/usr/bin/geany\r\n\r\n[linux_only]\r\neditor=/usr/bin/kate\r\n"
               "filemanager=nautilus\r\n\r\n[General]\r\nPROJECT_ROOT=/new\r\n\r\n"
               "[general]\r\nproject_root=/twin\r\n");
}

void TestSettings::roundTrip() {
    QFETCH(QByteArray, before);
    QFETCH(QString, root);
    QFETCH(QString, jdk);
    QFETCH(QString, editor);
    QFETCH(QByteArray, after);
    if (!before.isNull())
        writeFile(file_, before);
    Settings settings;
    settings.bind(file_);
    settings.load();
    settings.keep(
        WorkspaceState{root, QStringLiteral("/active"), QStringLiteral("args"), editor, jdk});
    QVERIFY(settings.save());
    QCOMPARE(readFile(file_), after);
}

void TestSettings::storedValuesAreRead() {
    writeFile(file_, "[general]\r\nproject_root = \"/a b\"\r\n[windows_only]\r\njdk_path=/j\r\n"
                     "editor=/e\r\n[linux_only]\r\neditor=/l\r\n");
    Settings settings;
    settings.bind(file_);
    settings.load();
    QCOMPARE(settings.storedProjectRoot(), QStringLiteral("/a b"));
    QCOMPARE(settings.storedJdk(), QStringLiteral("/j"));
    QCOMPARE(settings.storedEditor(), QStringLiteral("/e"));
    QCOMPARE(settings.propstorage_linux.value(QStringLiteral("editor")), QStringLiteral("/l"));
}

void TestSettings::unreadableFileReadsAsEmpty_data() {
    QTest::addColumn<QByteArray>("content"); // null: a directory in the file's place
    QTest::newRow("binary junk") << QByteArray("[general]\r\nproject_root=/p\r\n\0\x01\x02", 32);
    QTest::newRow("not UTF-8") << QByteArray("[general]\r\nproject_root=/p\xff\xfe\r\n");
    QTest::newRow("directory in its place") << QByteArray();
}

void TestSettings::unreadableFileReadsAsEmpty() {
    QFETCH(QByteArray, content);
    if (content.isNull())
        QVERIFY(QDir().mkpath(file_));
    else
        writeFile(file_, content);
    Settings settings;
    settings.bind(file_);
    settings.load();
    QCOMPARE(settings.storedProjectRoot(), QString());
}

void TestSettings::unwritableFileLeavesOldFileAlone() {
    QVERIFY(QDir().mkpath(file_ + QStringLiteral("/inside")));
    Settings settings;
    settings.bind(file_);
    settings.keep(
        WorkspaceState{QStringLiteral("/p"), {}, {}, QStringLiteral("/e"), QStringLiteral("/j")});
    QVERIFY(!settings.save());
    QVERIFY(QFileInfo(file_ + QStringLiteral("/inside")).isDir());
}

void TestSettings::configDirectory() {
    const QString expected = folders_->config() + QStringLiteral("/Tamso/");
    QCOMPARE(getConfigDirectory(), expected);
    QCOMPARE(settingsFilePath(expected), expected + QStringLiteral("settings.ini"));
    QVERIFY(ensureConfigDirectory(expected));
    QVERIFY(QFileInfo(expected).isDir());
    QVERIFY(ensureConfigDirectory(expected));

    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(getConfigDirectory(), folders_->home() + QStringLiteral("/.config/Tamso/"));
    QVERIFY(QFileInfo(folders_->home() + QStringLiteral("/.config")).isDir());
}

void TestSettings::configDirectoryThatCannotBeMade() {
    const QString directory = folders_->config() + QStringLiteral("/Tamso/");
    writeFile(folders_->config() + QStringLiteral("/Tamso"), "a file in the way");
    QVERIFY(!ensureConfigDirectory(directory));
    QCOMPARE(configDirectoryErrorCaption(), QStringLiteral("Tamso Configuration Directory Error"));
    QCOMPARE(configDirectoryErrorText(directory),
             QStringLiteral("I was not able to create a directory for saving Tamso settings. This "
                            "is not normal, and you should try to fix this problem.\r\n\r\nThe "
                            "directory I could not create is:\r\n") +
                 directory);

    qputenv("XDG_CONFIG_HOME", (folders_->config() + QStringLiteral("/Tamso/below")).toUtf8());
    QCOMPARE(getConfigDirectory(), QCoreApplication::applicationDirPath() + u'/');
}

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
