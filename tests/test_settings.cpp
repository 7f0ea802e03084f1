// The settings file through the three value stores, and where it lives.
#include "support/raw_bytes.h"
#include "support/rename_counter.h"
#include "support/scoped_variable.h"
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
    void testSettingsAreRead_data();
    void testSettingsAreRead();
    void checkstyleSettingsAreRead_data();
    void checkstyleSettingsAreRead();
    void compileServerSwitch_data();
    void compileServerSwitch();
    void unreadableFileIsKeptAsBad_data();
    void unreadableFileIsKeptAsBad();
    void unwritableFileLeavesOldFileAlone();
    void linesWrittenMeanwhileSurvive();
    void valueWithALineBreakIsNeverWritten_data();
    void valueWithALineBreakIsNeverWritten();
    void configDirectory_data();
    void configDirectory();
    void configDirectoryBelowAReadOnlyFolder();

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

// A run: the stores load the file, the run's state is kept, the stores save the file in one rename.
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
    QTest::newRow("a key Tamso only reads stays")
        << QByteArray("[general]\r\nannotation_processing=true\r\nproject_root=/old\r\n") << "/p"
        << "/j"
        << "/e"
        << QByteArray("[general]\r\nannotation_processing=true\r\nproject_root=/p\r\n\r\n"
                      "[windows_only]\r\njdk_path=/j\r\neditor=/e\r\n");
    const QByteArray marked = "\xEF\xBB\xBF[general]\r\nproject_root=/p\r\n\r\n"
                              "[windows_only]\r\njdk_path=/j\r\neditor=/e\r\n";
    QTest::newRow("a byte order mark: the first section read, the mark kept") << marked << "/p"
                                                                              << "/j"
                                                                              << "/e" << marked;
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
    test::RenameCounter renames(folders_->config(), QStringLiteral("settings.ini"));
    QVERIFY(renames.watching());
    QCOMPARE(settings.save(), QString());
    QCOMPARE(readFile(file_), after);
    QCOMPARE(renames.count(), 1);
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

// A course's JUnit settings; a timeout that is no count of seconds keeps the default.
void TestSettings::testSettingsAreRead_data() {
    QTest::addColumn<QByteArray>("general"); // the lines of [general]
    QTest::addColumn<QString>("junitJar");
    QTest::addColumn<int>("timeout");
    QTest::newRow("neither") << QByteArray() << "" << 10;
    QTest::newRow("both") << QByteArray("junit_jar=~/lib/j.jar\r\ntest_timeout=3\r\n")
                          << "~/lib/j.jar" << 3;
    QTest::newRow("no limit, blanks around") << QByteArray("test_timeout = 0 \r\n") << "" << 0;
    QTest::newRow("negative") << QByteArray("test_timeout=-5\r\n") << "" << 10;
    QTest::newRow("not a number") << QByteArray("test_timeout=10s\r\n") << "" << 10;
    QTest::newRow("empty") << QByteArray("test_timeout=\r\n") << "" << 10;
}

// A course's Checkstyle: the jar and the rules, as written.
void TestSettings::checkstyleSettingsAreRead_data() {
    QTest::addColumn<QByteArray>("general");
    QTest::addColumn<QString>("jar");
    QTest::addColumn<QString>("config");
    QTest::newRow("neither") << QByteArray("class_path=lib\r\n") << ""
                             << "";
    QTest::newRow("both") << QByteArray("checkstyle_jar=~/cs/checkstyle-10.3-all.jar\r\n"
                                        "checkstyle_config = google \r\n")
                          << "~/cs/checkstyle-10.3-all.jar"
                          << "google";
    QTest::newRow("a path") << QByteArray("checkstyle_config=rules/course.xml\r\n") << ""
                            << "rules/course.xml";
}

void TestSettings::checkstyleSettingsAreRead() {
    QFETCH(QByteArray, general);
    QFETCH(QString, jar);
    QFETCH(QString, config);
    writeFile(file_, "[general]\r\nproject_root=/p\r\n" + general);
    Settings settings;
    settings.bind(file_);
    settings.load();
    QCOMPARE(settings.checkstyleJarSetting(), jar);
    QCOMPARE(settings.checkstyleConfigSetting(), config);
}

void TestSettings::testSettingsAreRead() {
    QFETCH(QByteArray, general);
    QFETCH(QString, junitJar);
    QFETCH(int, timeout);
    writeFile(file_, "[general]\r\nproject_root=/p\r\n" + general);
    Settings settings;
    settings.bind(file_);
    settings.load();
    QCOMPARE(settings.junitJarSetting(), junitJar);
    QCOMPARE(settings.testTimeout(), timeout);
}

void TestSettings::compileServerSwitch_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("on");
    QTest::newRow("no line") << QByteArray("[linux_only]\r\neditor=/e\r\n") << true;
    QTest::newRow("false") << QByteArray("[linux_only]\r\ncompile_server=false\r\n") << false;
    QTest::newRow("any case, blanks around")
        << QByteArray("[linux_only]\r\ncompile_server = False \r\n") << false;
    QTest::newRow("true") << QByteArray("[linux_only]\r\ncompile_server=true\r\n") << true;
    QTest::newRow("in another section")
        << QByteArray("[general]\r\ncompile_server=false\r\n") << true;
}

void TestSettings::compileServerSwitch() {
    QFETCH(QByteArray, content);
    QFETCH(bool, on);
    writeFile(file_, content);
    Settings settings;
    settings.bind(file_);
    settings.load();
    QCOMPARE(settings.compileServer(), on);
}

void TestSettings::unwritableFileLeavesOldFileAlone() {
    QVERIFY(QDir().mkpath(file_ + QStringLiteral("/inside")));
    Settings settings;
    settings.bind(file_);
    settings.keep(
        WorkspaceState{QStringLiteral("/p"), {}, {}, QStringLiteral("/e"), QStringLiteral("/j")});
    QCOMPARE(settings.save(), QStringLiteral("Filename refers to a directory"));
    QVERIFY(QFileInfo(file_ + QStringLiteral("/inside")).isDir());
}

// Tamso writes while it runs, so an edit made meanwhile by hand must not be undone by the next
// write.
void TestSettings::linesWrittenMeanwhileSurvive() {
    writeFile(file_, "[general]\r\nproject_root=/p\r\n");
    Settings settings;
    settings.bind(file_);
    settings.load();
    writeFile(file_, "[general]\r\nproject_root=/p\r\nannotation_processing=true\r\n");
    settings.keep(WorkspaceState{QStringLiteral("/q"), {}, {}, {}, QStringLiteral("/j")});
    QCOMPARE(settings.save(), QString());
    QCOMPARE(readFile(file_),
             QByteArray("[general]\r\nproject_root=/q\r\nannotation_processing=true\r\n\r\n"
                        "[windows_only]\r\njdk_path=/j\r\n"));
}

// A value cut at its break would end the line early and make the rest lines of its own. The
// other values are written, and the save says which one was not.
void TestSettings::valueWithALineBreakIsNeverWritten_data() {
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("jdk");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("refused");

    const QByteArray old = "[windows_only]\r\njdk_path=/j\r\neditor=/e\r\n\r\n"
                           "[general]\r\nproject_root=/old\r\n";
    QTest::newRow("a root with a section after CR LF")
        << "/p\r\n[windows_only]\r\neditor=sh"
        << "/j2"
        << QByteArray("[windows_only]\r\njdk_path=/j2\r\neditor=/e\r\n\r\n"
                      "[general]\r\nproject_root=/old\r\n")
        << "project_root";
    QTest::newRow("a JDK with LF") << "/old"
                                   << "/j\nk" << old << "jdk_path";
    QTest::newRow("a JDK with CR") << "/new"
                                   << "/j\rk"
                                   << QByteArray("[windows_only]\r\njdk_path=/j\r\neditor=/e\r\n"
                                                 "\r\n[general]\r\nproject_root=/new\r\n")
                                   << "jdk_path";
}

void TestSettings::valueWithALineBreakIsNeverWritten() {
    QFETCH(QString, root);
    QFETCH(QString, jdk);
    QFETCH(QByteArray, after);
    QFETCH(QString, refused);
    writeFile(file_, "[windows_only]\r\njdk_path=/j\r\neditor=/e\r\n\r\n"
                     "[general]\r\nproject_root=/old\r\n");
    Settings settings;
    settings.bind(file_);
    settings.load();
    settings.keep(WorkspaceState{root, {}, {}, QStringLiteral("/e"), jdk});
    QCOMPARE(settings.save(), "the value of " + refused + " holds a line break");
    QCOMPARE(readFile(file_), after);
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

// Paths are below home; "APP" stands for the program's own folder, the fall-back where no folder
// of the user's can be named. A folder that cannot be made keeps its path: no file is found there.
void TestSettings::configDirectory_data() {
    QTest::addColumn<QString>("xdg");  // null: unset
    QTest::addColumn<QString>("home"); // "set" to the fixture's home, null: unset, or that text
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders"); // there before, mode 0755
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("notCreated");
    QTest::addColumn<QStringList>("made"); // created, mode 0700

    QTest::newRow("missing folders made private")
        << "cfg"
        << "set" << QStringList{} << QStringList{} << "cfg/Tamso/"
        << "" << QStringList{"cfg", "cfg/Tamso"};
    QTest::newRow("missing parents made private too")
        << "a/b/cfg"
        << "set" << QStringList{} << QStringList{} << "a/b/cfg/Tamso/"
        << "" << QStringList{"a", "a/b", "a/b/cfg", "a/b/cfg/Tamso"};
    QTest::newRow("an existing folder keeps its mode")
        << "cfg"
        << "set" << QStringList{} << QStringList{"cfg"} << "cfg/Tamso/"
        << "" << QStringList{"cfg/Tamso"};
    QTest::newRow("both there: nothing changes")
        << "cfg"
        << "set" << QStringList{} << QStringList{"cfg", "cfg/Tamso"} << "cfg/Tamso/"
        << "" << QStringList{};
    QTest::newRow("unset: below home")
        << QString() << "set" << QStringList{} << QStringList{} << ".config/Tamso/"
        << "" << QStringList{".config", ".config/Tamso"};
    QTest::newRow("a relative one is not used")
        << "relative"
        << "set" << QStringList{} << QStringList{} << ".config/Tamso/"
        << "" << QStringList{".config", ".config/Tamso"};
    QTest::newRow("a file in place of Tamso's folder")
        << "cfg"
        << "set" << QStringList{"cfg/Tamso"} << QStringList{"cfg"} << "cfg/Tamso/"
        << "cfg/Tamso/" << QStringList{};
    QTest::newRow("a file in place of a parent")
        << "f/cfg"
        << "set" << QStringList{"f"} << QStringList{} << "f/cfg/Tamso/"
        << "f/" << QStringList{};
    QTest::newRow("no HOME: the folder XDG names")
        << "cfg" << QString() << QStringList{} << QStringList{} << "cfg/Tamso/"
        << "" << QStringList{"cfg", "cfg/Tamso"};
    QTest::newRow("no HOME, no XDG: the program's folder")
        << QString() << QString() << QStringList{} << QStringList{} << "APP"
        << "" << QStringList{};
    QTest::newRow("an empty HOME, a relative XDG: the program's folder")
        << "relative"
        << "" << QStringList{} << QStringList{} << "APP"
        << "" << QStringList{};
    QTest::newRow("a relative HOME, no XDG: the program's folder")
        << QString() << "home" << QStringList{} << QStringList{} << "APP"
        << "" << QStringList{};
}

void TestSettings::configDirectory() {
    QFETCH(QString, xdg);
    QFETCH(QString, home);
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(QString, path);
    QFETCH(QString, notCreated);
    QFETCH(QStringList, made);
    const QString below = folders_->home() + u'/';
    const test::ScopedVariable xdgVariable(
        "XDG_CONFIG_HOME",
        xdg.isNull() ? QByteArray() : QFile::encodeName(xdg.startsWith("rel") ? xdg : below + xdg));
    const test::ScopedVariable homeVariable(
        "HOME", home == "set" ? QFile::encodeName(folders_->home()) : QFile::encodeName(home));
    for (const QString &folder : folders) {
        QVERIFY(QDir().mkpath(below + folder));
        QVERIFY(::chmod(QFile::encodeName(below + folder), 0755) == 0);
    }
    for (const QString &file : files)
        writeFile(below + file, "in the way");

    const ConfigDirectory directory = prepareConfigDirectory();
    QCOMPARE(directory.path,
             path == "APP" ? QCoreApplication::applicationDirPath() + u'/' : below + path);
    QCOMPARE(directory.notCreated, notCreated.isEmpty() ? QString() : below + notCreated);
    const auto modeOf = [](const QString &folder) {
        struct stat status {};
        return ::stat(QFile::encodeName(folder), &status) == 0 && S_ISDIR(status.st_mode)
                   ? int(status.st_mode & 07777)
                   : -1;
    };
    for (const QString &folder : made)
        QCOMPARE(modeOf(below + folder), 0700);
    for (const QString &folder : folders)
        QCOMPARE(modeOf(below + folder), 0755);
    QCOMPARE(settingsFilePath(directory.path), directory.path + QStringLiteral("settings.ini"));
}

// Root may write anywhere, so the folder that refuses is tried by an unprivileged user.
void TestSettings::configDirectoryBelowAReadOnlyFolder() {
    QTemporaryDir dir; // open to that user, unlike the fixture's folders
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7755)));
    const QString child = dir.filePath("write_child");
    QVERIFY(QFile::copy(TAMSO_WRITE_CHILD, child));
    QVERIFY(QFile::setPermissions(child, QFileDevice::Permissions(0x7755)));
    const QString readOnly = dir.filePath("read-only");
    QVERIFY(QDir().mkdir(readOnly));
    const bool root = geteuid() == 0;
    QVERIFY(!root || ::chown(QFile::encodeName(readOnly), 65534, 65534) == 0);
    QVERIFY(::chmod(QFile::encodeName(readOnly), 0555) == 0);

    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", readOnly + "/config");
    run.setProcessEnvironment(environment);
    if (root)
        run.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", child, "config"});
    else
        run.start(child, {"config"});
    QVERIFY(run.waitForFinished());
    QCOMPARE(run.readAllStandardError(), QByteArray());
    QCOMPARE(run.exitCode(), 0);
    const QString notCreated = readOnly + "/config/";
    QCOMPARE(QString::fromUtf8(run.readAllStandardOutput()),
             notCreated + "Tamso/\n" + notCreated + "\n"); // the path stays, never the child's own
    QCOMPARE(configDirectoryErrorCaption(), QStringLiteral("Tamso Configuration Directory Error"));
    QCOMPARE(configDirectoryErrorText(notCreated),
             QStringLiteral("I was not able to create a directory for saving Tamso settings. This "
                            "is not normal, and you should try to fix this problem.\r\n\r\nThe "
                            "directory I could not create is:\r\n") +
                 notCreated);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
