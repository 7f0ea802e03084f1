// The terminal emulator that gives a program a window of its own and stays until it ends.
#pragma once

#include <QString>
#include <QStringList>

namespace tamso::platform {

struct TerminalCall {
    QString program; // empty when no known terminal is on PATH
    QStringList arguments;
};

/// The first known terminal on PATH, with the arguments that run `program` with `arguments` under
/// the window title `title` and return only when it has ended.
TerminalCall terminalFor(const QString &title, const QString &program,
                         const QStringList &arguments);

} // namespace tamso::platform
