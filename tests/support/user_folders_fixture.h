// Points HOME, XDG_CONFIG_HOME, XDG_DATA_HOME and the XDG user directories at a temporary folder
// for one test.
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace tamso::test {

class UserFoldersFixture {
public:
    UserFoldersFixture();
    QString home() const { return home_; }
    QString config() const { return config_; }
    /// A new directory below home, with the given relative path.
    QString makeDirectory(const QString &relative) const;

private:
    QTemporaryDir dir_;
    QString home_;
    QString config_;
};

/// Writes `bytes` to `path`, creating parent directories; fails the test on error.
void writeFile(const QString &path, const QByteArray &bytes = {});
QByteArray readFile(const QString &path);

} // namespace tamso::test
