#include "fake_program.h"

#include "user_folders_fixture.h"

#include <QFile>

namespace tamso::test {

namespace {

// Arguments end in a unit separator, calls in a record separator: any text is kept apart.
constexpr char argumentEnd = '\037';
constexpr char callEnd = '\036';

QByteArray quotedForShell(const QString &text) {
    return '\'' + text.toUtf8().replace('\'', "'\\''") + '\'';
}

} // namespace

QString writeProgram(const QString &path, const QByteArray &text, bool runnable) {
    writeFile(path, text);
    QFile::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (runnable)
        permissions |= QFileDevice::ExeOwner;
    QFile::setPermissions(path, permissions);
    return path;
}

FakeProgram::FakeProgram(const QString &path, const QByteArray &then) : path_(path) {
    const QByteArray logged = quotedForShell(log());
    writeProgram(path, "#!/bin/sh\nfor a; do printf '%s\\037' \"$a\"; done >> " + logged +
                           "\nprintf '\\036' >> " + logged + '\n' + then);
}

QList<QStringList> FakeProgram::calls() const {
    QList<QStringList> all;
    QList<QByteArray> records = readFile(log()).split(callEnd);
    records.removeLast(); // a call still being logged, or nothing
    for (const QByteArray &record : records) {
        QList<QByteArray> arguments = record.split(argumentEnd);
        arguments.removeLast();
        QStringList texts;
        for (const QByteArray &argument : arguments)
            texts.append(QString::fromUtf8(argument));
        all.append(texts);
    }
    return all;
}

} // namespace tamso::test
