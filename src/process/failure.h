// A failure that no operation handles: it ends the current action and reaches the general report.
#pragma once

#include <QString>

namespace tamso {

struct Failure {
    QString message;
};

/// The general error report's text: the message ending in ".", then the two choices.
QString generalErrorText(const QString &message);

} // namespace tamso
