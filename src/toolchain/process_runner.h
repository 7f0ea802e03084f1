// Starts every outside program from one command-line text: captured, waited for, or launched.
#pragma once

#include <QString>

namespace tamso {

/// Runs the line with standard output and standard error in one pipe and nothing on standard input,
/// waiting without taking user input; the output with CR LF after every line. The empty text when
/// there was no output or the program could not start. Unquoted "*"/"?" arguments are expanded
/// against the current directory, in name order, and passed unchanged when nothing matches.
QString runAndCapture(const QString &commandLine);

/// Runs the line in a terminal window titled `title` and returns when it has ended, keeping the
/// windows painted meanwhile. Throws Failure "Failed to execute %s : %d" when it cannot start.
void runAndWait(const QString &commandLine, const QString &title);

/// Starts the line detached and returns at once; nothing is left to reap. Throws Failure as above.
void launch(const QString &commandLine);

/// Turns raw output into lines that each end in CR LF; a break at the very end adds no line.
QByteArray withCrLfLines(const QByteArray &output);

} // namespace tamso
