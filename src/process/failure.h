// A failure that no operation handles: it ends the current action and reaches the general report.
#pragma once

#include <QString>

namespace tamso {

struct Failure {
    QString message;
};

/// "Failed to execute %1 : %2": the command line as it is, the start's error number.
Failure failedToExecute(const QString &commandLine, int errorNumber);

/// The general error report's text: the message ending in ".", then the two choices.
QString generalErrorText(const QString &message);

} // namespace tamso
