#include "ini_file.h"

#include "whole_file_write.h"

#include <QFile>
#include <QFileInfo>

namespace tamso {

namespace {

// The file's bytes; null when it is missing or cannot be read, `unreadable` telling the two apart.
QByteArray readBytes(const QString &path, bool &unreadable) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        unreadable = QFileInfo::exists(path);
        return {};
    }
    QByteArray bytes = file.readAll();
    unreadable = file.error() != QFileDevice::NoError;
    return unreadable ? QByteArray() : bytes;
}

// A file that could not be read moves aside once, as "<path>.bad" (its bytes may not be readable
// at all, and the new file must not inherit its mode); with a .bad kept already it is dropped. The
// empty text, or why the file is still in the way. A directory in its place is left for the write
// to refuse.
QString setAside(const QString &path) {
    if (QFileInfo(path).isDir())
        return {};
    QFile file(path);
    const QString bad = path + QStringLiteral(".bad");
    const bool done =
        QFileInfo::exists(bad) || QFileInfo(bad).isSymLink() ? file.remove() : file.rename(bad);
    return done ? QString() : file.errorString();
}

} // namespace

IniFile::IniFile(QString path) : path_(std::move(path)) {
    document_ = IniDocument::parse(readBytes(path_, unreadable_));
}

QByteArray IniFile::value(const QByteArray &section, const QByteArray &key, bool *found) const {
    return document_.value(section, key, found);
}

bool IniFile::setValue(const QByteArray &section, const QByteArray &key, const QByteArray &value) {
    return document_.setValue(section, key, value);
}

QString IniFile::write() {
    if (unreadable_) {
        if (const QString failure = setAside(path_); !failure.isEmpty())
            return failure;
        unreadable_ = false;
    }
    return writeWholeFile(path_, document_.serialize());
}

} // namespace tamso
