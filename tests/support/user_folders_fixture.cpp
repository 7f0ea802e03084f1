#include "user_folders_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace tamso::test {

UserFoldersFixture::UserFoldersFixture() {
    home_ = dir_.path() + QStringLiteral("/home");
    config_ = dir_.path() + QStringLiteral("/config");
    QDir().mkpath(home_);
    const QString runtime = dir_.path() + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8()); // run scripts stay inside the test's folder
    qputenv("HOME", home_.toUtf8());
    qputenv("XDG_CONFIG_HOME", config_.toUtf8());
    qunsetenv("XDG_DATA_HOME"); // the trash, too, lies below the temporary home
    qunsetenv("XDG_DESKTOP_DIR");
    qunsetenv("XDG_DOCUMENTS_DIR");
}

QString UserFoldersFixture::makeDirectory(const QString &relative) const {
    const QString path = home_ + u'/' + relative;
    QDir().mkpath(path);
    return path;
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    file.write(bytes);
}

QByteArray readFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace tamso::test
