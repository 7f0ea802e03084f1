#include "running_programs.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace tamso::platform {

namespace {

QByteArray procFile(qint64 pid, const char *name) {
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1StringView(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fields of /proc/PID/stat after the command's name, which may hold blanks and parentheses:
// state, parent, process group, ...
QList<QByteArray> statFields(qint64 pid) {
    const QByteArray stat = procFile(pid, "stat");
    const qsizetype end = stat.lastIndexOf(')');
    return end < 0 ? QList<QByteArray>() : stat.mid(end + 2).split(' ');
}

// Field 22, the start time since boot; empty for a process that is not there.
QByteArray startTime(qint64 pid) { return statFields(pid).value(19); }

bool isThisUsers(qint64 pid) {
    struct stat st {};
    const QByteArray path = QStringLiteral("/proc/%1").arg(pid).toLatin1();
    return ::stat(path.constData(), &st) == 0 && st.st_uid == ::geteuid();
}

bool runsScript(qint64 pid, const QString &script) {
    const QByteArray expected = QByteArray("/bin/sh", 8) + QFile::encodeName(script) + '\0';
    return procFile(pid, "cmdline") == expected;
}

bool leadsGroup(qint64 pid) {
    const QList<QByteArray> fields = statFields(pid);
    return fields.size() > 2 && fields[2].toLongLong() == pid;
}

enum class Owner { ThisProcess, Ended, OtherLive };

// Whose run a pid file's owner line names; nothing when the line is no owner.
std::optional<Owner> ownerOf(const QByteArray &owner) {
    if (owner == ownerIdentity())
        return Owner::ThisProcess;
    const QList<QByteArray> parts = owner.split(' ');
    bool number = false;
    const qint64 pid = parts.value(0).toLongLong(&number);
    if (parts.size() != 2 || !number || pid <= 0 || parts[1].isEmpty())
        return std::nullopt;
    return startTime(pid) == parts[1] ? Owner::OtherLive : Owner::Ended;
}

struct PidFile {
    qint64 pid = 0;
    Owner owner = Owner::Ended;
    QString className; // the rest of the file: a class file's name may hold a line break
};

std::optional<PidFile> readPidFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = file.readAll();
    const qsizetype first = text.indexOf('\n');
    const qsizetype second = first < 0 ? -1 : text.indexOf('\n', first + 1);
    if (second < 0 || !text.endsWith('\n'))
        return std::nullopt;
    bool number = false;
    const qint64 pid = text.left(first).toLongLong(&number);
    const std::optional<Owner> owner = ownerOf(text.mid(first + 1, second - first - 1));
    if (!number || pid <= 1 || !owner)
        return std::nullopt;
    return PidFile{pid, *owner, QString::fromUtf8(text.mid(second + 1).chopped(1))};
}

bool runsItsScript(const QString &pidFile, qint64 pid) {
    return isThisUsers(pid) && runsScript(pid, pidFile.chopped(4) + QStringLiteral(".sh")) &&
           leadsGroup(pid);
}

// The same run as at the listing, its pid file and process checked again.
bool stillChecked(const RunningProgram &program) {
    const std::optional<PidFile> file = readPidFile(program.pidFile);
    return file && file->owner != Owner::OtherLive && file->pid == program.pid &&
           runsItsScript(program.pidFile, program.pid) && startTime(program.pid) == program.started;
}

} // namespace

QByteArray ownerIdentity() {
    const qint64 pid = ::getpid();
    return QByteArray::number(pid) + ' ' + startTime(pid);
}

QList<RunningProgram> runningPrograms(const QString &directory) {
    QList<RunningProgram> programs;
    if (directory.isEmpty()) // no private folder: nothing Tamso started can be found
        return programs;
    const QStringList names = QDir(directory).entryList({QStringLiteral("run-??????.pid")},
                                                        QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : names) {
        const QString path = directory + u'/' + name;
        const std::optional<PidFile> file = readPidFile(path);
        if (file && file->owner == Owner::OtherLive) // its own Stop reads it
            continue;
        if (file && runsItsScript(path, file->pid))
            programs << RunningProgram{file->pid, startTime(file->pid), file->className, path};
        else
            QFile::remove(path);
    }
    return programs;
}

bool interruptProgram(const RunningProgram &program) {
    return stillChecked(program) && ::kill(-pid_t(program.pid), SIGINT) == 0;
}

bool killProgramChildren(const RunningProgram &program) {
    if (!stillChecked(program))
        return false;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number || pid == program.pid)
            continue;
        const QList<QByteArray> fields = statFields(pid);
        if (fields.size() > 1 && fields[1].toLongLong() == program.pid)
            ::kill(pid_t(pid), SIGKILL);
    }
    return true;
}

} // namespace tamso::platform
