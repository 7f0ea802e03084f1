#include "file_tree.h"

#include "fake_program.h"
#include "user_folders_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <unistd.h>

namespace tamso::test {

namespace {

void makeLink(const QString &path, const QString &target) {
    QDir().mkpath(QFileInfo(path).path());
    // Not QFile::link: it makes every target absolute.
    QVERIFY2(
        ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) == 0,
        qPrintable(path));
}

} // namespace

void layOut(const QString &root, const QStringList &entries) {
    QVERIFY2(QDir().mkpath(root), qPrintable(root));
    for (const QString &entry : entries) {
        const qsizetype arrow = entry.indexOf(QStringLiteral(" -> "));
        const qsizetype equals = entry.indexOf(QStringLiteral(" = "));
        if (arrow > 0)
            makeLink(root + u'/' + entry.left(arrow), entry.mid(arrow + 4));
        else if (equals > 0)
            writeFile(root + u'/' + entry.left(equals), entry.mid(equals + 3).toUtf8());
        else if (entry.endsWith(u'/'))
            QVERIFY2(QDir().mkpath(root + u'/' + entry), qPrintable(entry));
        else if (entry.endsWith(u'*'))
            writeProgram(root + u'/' + entry.chopped(1), "#!/bin/sh\nexit 0\n");
        else
            writeFile(root + u'/' + entry);
    }
}

} // namespace tamso::test
