#include "failure.h"

#include <QCoreApplication>

namespace tamso {

QString generalErrorText(const QString &message) {
    const QString sentence = message.endsWith(u'.') ? message : message + u'.';
    return QCoreApplication::translate("Failure",
                                       "%1\r\n\r\nPress OK to ignore and risk data corruption."
                                       "\r\nPress Cancel to kill the program.")
        .arg(sentence);
}

} // namespace tamso
