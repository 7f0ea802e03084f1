// The Stop running program command: Ctrl+C to the programs that Tamso's run scripts started.
#pragma once

#include <QString>

#include <functional>

class QObject;

namespace tamso {

class Prompter;

/// Runs a check once the grace time after Ctrl+C has passed.
using GraceTimer = std::function<void(std::function<void()> check)>;

/// Sends SIGINT to each run of `directory` that this Tamso may stop (asking first when there are
/// several, telling so when there is none), each checked again right before, and shows
/// "Stopping %1..."; a run whose pid file is still there after the grace time, and checks again,
/// loses the script's children to SIGKILL, which the status says.
void stopRunningPrograms(const QString &directory, Prompter &prompter, const GraceTimer &afterGrace,
                         const std::function<void(const QString &)> &showStatus);

/// As above with a grace time of 3 s, on timers that live as long as `context`.
void stopRunningPrograms(const QString &directory, Prompter &prompter, QObject *context,
                         const std::function<void(const QString &)> &showStatus);

} // namespace tamso
