#include "failure.h"

#include <QCoreApplication>

namespace tamso {

Failure failedToExecute(const QString &commandLine, int errorNumber) {
    // One arg() call: a command line holding "%1" stays as it is.
    return {QCoreApplication::translate("Failure", "Failed to execute %1 : %2")
                .arg(commandLine, QString::number(errorNumber))};
}

QString generalErrorText(const QString &message) {
    const QString sentence = message.endsWith(u'.') ? message : message + u'.';
    return QCoreApplication::translate("Failure",
                                       "%1\r\n\r\nPress OK to ignore and risk data corruption."
                                       "\r\nPress Cancel to kill the program.")
        .arg(sentence);
}

} // namespace tamso
