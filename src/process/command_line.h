// One command-line text turned into a program and its arguments, the way Tamso's lines are built.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tamso {

struct ProgramCall {
    QString program;       // as it is to be started: a path, or the line's own word when unfound
    QStringList arguments; // quotes removed
    QList<bool> quoted;    // per argument: was any part of it in double quotes
    bool found = false;    // the program names an executable file
};

/// A double-quoted first part is the program; otherwise the shortest prefix ending before a blank,
/// then the whole line, that names an executable file (bare names are searched on PATH). The rest
/// splits at blanks, double quotes grouping; a backslash run before a double quote is halved and,
/// when odd, makes that quote literal. When nothing is executable, the program is the shortest
/// such prefix with a "/" that names an existing file or directory, else the first word.
ProgramCall splitCommandLine(const QString &line);

/// The call's arguments with each unquoted "*"/"?" pattern expanded against `workingDirectory`
/// (empty: the current one), in name order, each match as "./NAME"; no match passes the pattern.
QStringList expandedArguments(const ProgramCall &call, const QString &workingDirectory);

/// `text` in double quotes, written so that splitCommandLine gives it back unchanged.
QString quoteArgument(const QString &text);

/// The program named by `name`: a path as it is, a bare name searched on PATH; empty when no
/// executable file is there.
QString resolveExecutable(const QString &name);

} // namespace tamso
