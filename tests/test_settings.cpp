// The settings file through the three value stores, and where it lives.
#include "support/raw_bytes.h"
#include "support/user_folders_fixture.h"
#include "workspace/config_directory.h"
#include "workspace/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace tamso;
using tamso::test::raw;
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
    void readsWhatItCan_data();
    void readsWhatItCan();
    void unreadableFileIsKeptAsBad_data();
    void unreadableFileIsKeptAsBad();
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
    const QByteArray latin1 = "[windows_only]\r\njdk_path=/j\r\neditor=/e\r\n\r\n"
                              "[general]\r\nproject_root=/home/s/caf\xe9\r\n";
    QTest::newRow("a root that is not UTF-8 comes back with its bytes")
        << latin1 << QString::fromUtf8("/home/s/caf\xe9") << "/j"
        << "/e" << latin1;
    QTest::newRow("a root changed from one that is not UTF-8 is written as UTF-8")
        << latin1 << QString::fromUtf8("/home/s/caf\xc3\xa9") << "/j"
        << "/e"
        << QByteArray("[windows_only]\r\njdk_path=/j\r\neditor=/e\r\n\r\n"
                      "[general]\r\nproject_root=/home/s/caf\xc3\xa9\r\n");
    const QByteArray everyKind = raw("; caf\xe9 settings\r\n[windows_only]\r\n"
                                     "jdk_path=/usr/lib/jvm/j\xfc"
                                     "dk\r\neditor=/e\r\n"
                                     "\r\n[linux_only]\r\neditor=k\xe4te\r\nstray\0\x01\r\n"
                                     "\r\n[general]\r\nproject_root=/p\xe9\r\n");
    QTest::newRow("a comment, a foreign value, a root and a NUL byte: all kept")
        << everyKind << QString::fromUtf8("/p\xe9")
        << QString::fromUtf8("/usr/lib/jvm/j\xfc"
                             "dk")
        << "/e" << everyKind;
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

// Lines that are not text stand between the values and change none of them.
void TestSettings::storedValuesAreRead() {
    writeFile(file_, raw("; \xff\r\n[general]\r\nproject_root = \"/a b\"\r\nx=\0\r\n"
                         "[windows_only]\r\nbad=\xfe\r\njdk_path=/j\r\neditor=/e\r\n"
                         "[linux_only]\r\neditor=/l\r\n"));
    Settings settings;
    settings.bind(file_);
    settings.load();
    QCOMPARE(settings.storedProjectRoot(), QStringLiteral("/a b"));
    QCOMPARE(settings.storedJdk(), QStringLiteral("/j"));
    QCOMPARE(settings.storedEditor(), QStringLiteral("/e"));
    QCOMPARE(settings.linuxOnly.value("editor"), QByteArray("/l"));
}

// Only a file that cannot be read at all starts as a first run; bad bytes are no such file.
void TestSettings::readsWhatItCan_data() {
    QTest::addColumn<QByteArray>("content"); // null: a directory in the file's place
    QTest::addColumn<QString>("root");
    QTest::newRow("binary junk after the values")
        << raw("[general]\r\nproject_root=/p\r\n\0\x01\x02") << "/p";
    QTest::newRow("not UTF-8") << QByteArray("[general]\r\nproject_root=/p\xff\xfe\r\n")
                               << QString::fromUtf8("/p\xff\xfe");
    QTest::newRow("directory in its place") << QByteArray() << "";
}

void TestSettings::readsWhatItCan() {
    QFETCH(QByteArray, content);
    QFETCH(QString, root);
    if (content.isNull())
        QVERIFY(QDir().mkpath(file_));
    else
        writeFile(file_, content);
    Settings settings;
    settings.bind(file_);
    settings.load();
    QCOMPARE(settings.storedProjectRoot(), root);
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

// Root reads every file, so the run that must fail to read one is made as an unprivileged user.
void TestSettings::unreadableFileIsKeptAsBad_data() {
    QTest::addColumn<int>("mode");              // of the unreadable file
    QTest::addColumn<QByteArray>("earlierBad"); // null: no settings.ini.bad yet
    QTest::newRow("kept as settings.ini.bad, then replaced") << 0 << QByteArray();
    QTest::newRow("write-only: the new file is readable") << 0200 << QByteArray();
    QTest::newRow("an existing settings.ini.bad is not overwritten")
        << 0 << QByteArray("[general]\r\nproject_root=/first bad\r\n");
}

void TestSettings::unreadableFileIsKeptAsBad() {
    QFETCH(int, mode);
    QFETCH(QByteArray, earlierBad);
    QTemporaryDir dir; // open to that user, unlike the fixture's folders
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7755)));
    const QString child = dir.filePath("write_child");
    QVERIFY(QFile::copy(TAMSO_WRITE_CHILD, child));
    QVERIFY(QFile::setPermissions(child, QFileDevice::Permissions(0x7755)));
    const QString config = dir.filePath("Tamso");
    const QString file = config + "/settings.ini";
    const QByteArray old = raw("; caf\xe9\r\n[general]\r\nproject_root=/old\0\r\n");
    QVERIFY(QDir().mkpath(config));
    writeFile(file, old);
    if (!earlierBad.isNull())
        writeFile(file + ".bad", earlierBad);
    const bool root = geteuid() == 0;
    for (const QString &path : {config, file, file + ".bad"})
        QVERIFY(!QFileInfo::exists(path) || !root || ::chown(qPrintable(path), 65534, 65534) == 0);
    QVERIFY(::chmod(qPrintable(file), mode_t(mode)) == 0);

    QProcess run;
    QStringList args{"settings", file, "/p", "/j", "/e"};
    if (root)
        run.start("setpriv",
                  QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", child} + args);
    else
        run.start(child, args);
    QVERIFY(run.waitForFinished());
    QCOMPARE(run.readAllStandardError(), QByteArray());
    QCOMPARE(run.exitCode(), 0);
    QCOMPARE(run.readAllStandardOutput(), QByteArray("\n\n\n")); // a first run: nothing stored
    QVERIFY(QFileInfo(file).permissions().testFlag(QFileDevice::ReadOwner)); // not its old mode
    QCOMPARE(readFile(file), QByteArray("[windows_only]\r\njdk_path=/j\r\neditor=/e\r\n\r\n"
                                        "[general]\r\nproject_root=/p\r\n"));
    QVERIFY(::chmod(qPrintable(file + ".bad"), 0600) == 0);
    QCOMPARE(readFile(file + ".bad"), earlierBad.isNull() ? old : earlierBad);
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
