#include "process_table.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace tamso::test {

QByteArray commandLineOf(const QString &pid) {
    QFile file("/proc/" + pid + "/cmdline");
    return file.open(QIODevice::ReadOnly) ? file.readAll().replace('\0', ' ') : QByteArray();
}

int parentOf(const QString &pid) {
    QFile stat("/proc/" + pid + "/stat");
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    return text.mid(text.lastIndexOf(')') + 2).split(' ').value(1).toInt();
}

QStringList processesWith(const QByteArray &text) {
    QStringList found;
    for (const QString &pid : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (pid.toInt() > 0 && pid.toInt() != getpid() && commandLineOf(pid).contains(text))
            found.append(pid);
    return found;
}

QStringList childrenWith(const QByteArray &text, int parent) {
    QStringList found;
    for (const QString &pid : processesWith(text))
        if (parentOf(pid) == parent)
            found.append(pid);
    return found;
}

} // namespace tamso::test
