// A run script in a terminal window of its own, and the arguments a run is given.
#pragma once

#include "run_script.h"
#include "workspace/prompter.h"

#include <QString>
#include <optional>

namespace tamso {

/// The word in commandLineArgs that asks for the arguments at every run.
QString askEveryRun();

/// The arguments a run of `classFile` gets: `commandLineArgs`, or those asked for when it is
/// askEveryRun(); nothing when the question is cancelled.
std::optional<QString> runArguments(const QString &commandLineArgs, const QString &classFile,
                                    Prompter &prompter);

/// Writes `script` (with `agentJar`'s run agent when there is one) into the private runtime
/// directory and starts a terminal on it, detached, titled as the script says; the script's path,
/// or the empty text after the File Error box when it cannot be written, or the box for no
/// terminal. Throws Failure when the terminal cannot be started (the script is then removed).
QString runInTerminal(const RunScript &script, Prompter &prompter, const QString &agentJar = {});

} // namespace tamso
