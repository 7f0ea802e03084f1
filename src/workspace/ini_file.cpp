#include "ini_file.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace tamso {

namespace {

IniDocument readDocument(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes.contains('\0'))
        return {};
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return {};
    return IniDocument::parse(text);
}

} // namespace

IniFile::IniFile(QString path) : path_(std::move(path)), document_(readDocument(path_)) {}

QString IniFile::value(const QString &section, const QString &key, bool *found) const {
    return document_.value(section, key, found);
}

bool IniFile::writeValue(const QString &section, const QString &key, const QString &value) {
    document_.setValue(section, key, value);
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(document_.serialize().toUtf8());
    return file.commit();
}

} // namespace tamso
