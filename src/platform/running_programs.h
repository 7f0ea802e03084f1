// The programs that run scripts started, found through their pid files and checked in /proc.
#pragma once

#include <QList>
#include <QString>

namespace tamso::platform {

/// One run script that is running, as its pid file names it.
struct RunningProgram {
    qint64 pid = 0;    // the script's shell, which leads the program's process group
    QString className; // dotted
    QString pidFile;
};

/// The runs of the pid files "run-XXXXXX.pid" in `directory` whose process is this user's, runs
/// "/bin/sh DIRECTORY/run-XXXXXX.sh" and leads its process group; the other pid files are deleted.
QList<RunningProgram> runningPrograms(const QString &directory);

/// SIGINT to the process group that `program` leads, as Ctrl+C in its window would send it.
void interruptProgram(const RunningProgram &program);

/// SIGKILL to every child of the script, never to the script itself.
void killProgramChildren(const RunningProgram &program);

} // namespace tamso::platform
