// Settings and new sources on a file system that fails the write: the old file stays exactly as
// it was, and a new source says why in the File Error box.
#include "support/user_folders_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

using tamso::test::readFile;
using tamso::test::writeFile;

namespace {

const QByteArray oldSettings =
    "; kept as it was\r\n[windows_only]\r\njdk_path=/old\r\n"
    "editor=/usr/bin/old-editor\r\n\r\n[general]\r\nproject_root=/old\r\n";
const QByteArray newSettings = "; kept as it was\r\n[windows_only]\r\njdk_path=/usr/lib/jvm/new\r\n"
                               "editor=/usr/bin/new-editor\r\n\r\n[general]\r\n"
                               "project_root=/home/student/new project\r\n";
const QByteArray oldSource = "class Old {\r\n    // the student's work, never lost\r\n}\r\n";

QString fileErrorText(const QString &reason) {
    return "File Error: " + reason +
           "\r\nPossible reasons include:\r\n * You do not have permission to write in this "
           "directory.\r\n * The disc is full.\r\n * Hardware or network failure.\n";
}

// A small tmpfs, unmounted when the fixture ends.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const QString &where) : where_(where) {
        mounted_ = QProcess::execute(
                       "mount", {"-t", "tmpfs", "-o", "size=64k,mode=0755", "tmpfs", where}) == 0;
    }
    ~SmallFileSystem() {
        if (mounted_)
            QProcess::execute("umount", {where_});
    }
    bool mounted() const { return mounted_; }
    // Takes every free block with a file of its own.
    void fill() const {
        QFile filler(where_ + "/filler");
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
    }

private:
    QString where_;
    bool mounted_ = false;
};

} // namespace

class TestFailingWrites : public QObject {
    Q_OBJECT
private slots:
    void oldFileSurvives_data();
    void oldFileSurvives();
};

void TestFailingWrites::oldFileSurvives_data() {
    QTest::addColumn<QString>("what");  // "settings" or "source"
    QTest::addColumn<QString>("fault"); // "size limit", "full disc" or "" for room enough
    QTest::addColumn<bool>("oldFile");
    QTest::addColumn<QString>("reason"); // of the File Error box for a source

    QTest::newRow("settings: room enough") << "settings"
                                           << "" << true << "";
    QTest::newRow("settings: size limit") << "settings"
                                          << "size limit" << true << "";
    QTest::newRow("settings: full disc") << "settings"
                                         << "full disc" << true << "";
    QTest::newRow("source: room enough") << "source"
                                         << "" << true << "";
    QTest::newRow("source: overwrite under a size limit")
        << "source"
        << "size limit" << true << "File too large";
    QTest::newRow("source: overwrite on a full disc")
        << "source"
        << "full disc" << true << "No space left on device";
    QTest::newRow("source: a new one under a size limit leaves nothing")
        << "source"
        << "size limit" << false << "File too large";
    QTest::newRow("source: a new one on a full disc leaves nothing")
        << "source"
        << "full disc" << false << "No space left on device";
}

void TestFailingWrites::oldFileSurvives() {
    QFETCH(QString, what);
    QFETCH(QString, fault);
    QFETCH(bool, oldFile);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString place = dir.filePath("place");
    QVERIFY(QDir().mkpath(place));
    std::unique_ptr<SmallFileSystem> disc;
    if (fault == "full disc") {
        disc = std::make_unique<SmallFileSystem>(place);
        if (!disc->mounted())
            QSKIP("mounting a tmpfs is refused here; the size limit rows still run");
    }
    const bool settings = what == "settings";
    const QString file = place + (settings ? "/settings.ini" : "/Old.java");
    const QByteArray old = settings ? oldSettings : oldSource;
    if (oldFile)
        writeFile(file, old);
    if (disc)
        disc->fill();

    QProcess child;
    if (fault == "size limit")
        child.setChildProcessModifier([] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{40, 40}; // below either new content
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    if (settings)
        child.start(TAMSO_WRITE_CHILD, {"settings", file, "/home/student/new project",
                                        "/usr/lib/jvm/new", "/usr/bin/new-editor"});
    else
        child.start(TAMSO_WRITE_CHILD, {"source", file});
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.readAllStandardError(), QByteArray());
    const QString out = QString::fromUtf8(child.readAllStandardOutput());

    QStringList left = QDir(place).entryList(QDir::Files | QDir::Hidden);
    left.removeAll("filler");
    if (fault.isEmpty()) {
        QCOMPARE(child.exitCode(), 0);
        if (!settings)
            QCOMPARE(out, QString());
        if (settings)
            QCOMPARE(readFile(file), newSettings);
        else
            QVERIFY2(readFile(file).startsWith("/*\r\n * Old.java\r\n * \r\n * author:  "),
                     readFile(file).constData());
    } else if (settings) {
        QCOMPARE(child.exitCode(), 1);
        QCOMPARE(readFile(file), old);
    } else {
        QCOMPARE(out, fileErrorText(reason));
        QCOMPARE(QFile::exists(file), oldFile);
        if (oldFile)
            QCOMPARE(readFile(file), old);
    }
    // No temporary file is left beside it.
    QCOMPARE(left,
             oldFile || fault.isEmpty() ? QStringList{QFileInfo(file).fileName()} : QStringList{});
}

QTEST_GUILESS_MAIN(TestFailingWrites)
#include "test_failing_writes.moc"
