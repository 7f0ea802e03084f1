// The terminal emulator that gives a program a window of its own.
#pragma once

#include <QString>
#include <QStringList>

namespace tamso::platform {

struct TerminalCall {
    QString program; // empty when no known terminal is installed
    QStringList arguments;
};

/// The terminal that runs `program` with `arguments` in a new window titled `title`, with its
/// own arguments: xdg-terminal-exec when on PATH, else x-terminal-emulator followed through its
/// links (Debian's wrappers mapped to their terminal), else the first known terminal on PATH
/// (foot only under Wayland). Started detached; some return before the program ends.
TerminalCall terminalFor(const QString &title, const QString &program,
                         const QStringList &arguments);

/// The terminals Tamso looks for, in the order it tries them.
QStringList knownTerminals();

} // namespace tamso::platform
