// The shell script that runs one class in a terminal window and waits for Enter at its end.
#pragma once

#include <QString>
#include <QStringList>

namespace tamso {

struct RunScript {
    QString title;         // the window's: a class's dotted name
    QString classPathRoot; // the package root: cd there
    QString className;     // the run's name for Stop: a class's dotted name, or "jshell"
    QStringList command;   // the program and its arguments, each reaching it as it is
    bool forceUtf8 = false;
    QStringList notes{}; // lines shown before the program starts
};

/// The script's lines: comments, its own removal (it is run as `/bin/sh SCRIPT`), a trap for
/// SIGINT, the pid file "run-XXXXXX.pid" beside it (its pid, this Tamso as its owner and the class
/// name, removed when the program ends or on SIGTERM), the title, the notes, cd, the command
/// with every part quoted (with `agentJar`'s run agent after the program when there is one, which
/// writes "run-XXXXXX.err" and "run-XXXXXX.at" beside it), then the exit status (also written to
/// "run-XXXXXX.exit" beside it), the place F8 opens when the agent wrote one, and the wait for
/// Enter in the user's language.
QString buildRunScript(const RunScript &script, const QString &agentJar = {});

} // namespace tamso
