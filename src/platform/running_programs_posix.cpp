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

// The pid file's run when every check holds.
std::optional<RunningProgram> checkedRun(const QString &pidFile) {
    QFile file(pidFile);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> lines = file.readAll().split('\n');
    bool number = false;
    const qint64 pid = lines.value(0).toLongLong(&number);
    if (!number || pid <= 1 || lines.size() < 2)
        return std::nullopt;
    const QString script = pidFile.chopped(4) + QStringLiteral(".sh");
    if (!isThisUsers(pid) || !runsScript(pid, script) || !leadsGroup(pid))
        return std::nullopt;
    return RunningProgram{pid, QString::fromUtf8(lines[1]), pidFile};
}

} // namespace

QList<RunningProgram> runningPrograms(const QString &directory) {
    QList<RunningProgram> programs;
    if (directory.isEmpty()) // no private folder: nothing Tamso started can be found
        return programs;
    const QStringList names = QDir(directory).entryList({QStringLiteral("run-??????.pid")},
                                                        QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : names) {
        const QString path = directory + u'/' + name;
        if (const std::optional<RunningProgram> run = checkedRun(path))
            programs << *run;
        else
            QFile::remove(path);
    }
    return programs;
}

void interruptProgram(const RunningProgram &program) { ::kill(-pid_t(program.pid), SIGINT); }

void killProgramChildren(const RunningProgram &program) {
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
}

} // namespace tamso::platform
