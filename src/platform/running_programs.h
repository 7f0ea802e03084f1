// The programs that run scripts started, found through their pid files and checked in /proc.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace tamso::platform {

/// One run script that is running, as its pid file names it.
struct RunningProgram {
    qint64 pid = 0;     // the script's shell, which leads the program's process group
    QByteArray started; // the shell's start time, so that a later process with its pid is not it
    QString className;  // dotted
    QString pidFile;
};

/// This process as the pid files of the scripts it writes name their owner: "PID STARTTIME", its
/// pid and its start time (field 22 of /proc/PID/stat), which no later process of that pid has.
QByteArray ownerIdentity();

/// The runs of the pid files "run-XXXXXX.pid" in `directory` (each holding the script's pid, its
/// owner and the class name, a line each) that this process started or whose owner has ended, and
/// whose process is this user's, runs "/bin/sh DIRECTORY/run-XXXXXX.sh" and leads its process
/// group. The other pid files of those owners are deleted; those of another live owner stay.
QList<RunningProgram> runningPrograms(const QString &directory);

/// SIGINT to the process group that `program` leads, as Ctrl+C in its window would send it, when
/// its pid file and process still pass those checks right before; whether it was sent.
bool interruptProgram(const RunningProgram &program);

/// SIGKILL to every child of the script, never to the script itself, when the checks still hold
/// right before; whether they did.
bool killProgramChildren(const RunningProgram &program);

} // namespace tamso::platform
