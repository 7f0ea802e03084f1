// The Stop running program command: Ctrl+C to the programs that Tamso's run scripts started.
#pragma once

#include <QString>

#include <functional>

class QObject;

namespace tamso {

class Prompter;

/// Sends SIGINT to each checked run of `directory` (asking first when there are several, telling
/// so when there is none) and shows "Stopping %1..."; a run whose pid file is still there 3 s
/// later, and checks again, loses the script's children to SIGKILL, which the status says. The
/// timers live as long as `context`.
void stopRunningPrograms(const QString &directory, Prompter &prompter, QObject *context,
                         const std::function<void(const QString &)> &showStatus);

} // namespace tamso
