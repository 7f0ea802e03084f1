#include "failure.h"

namespace tamso {

QString generalErrorText(const QString &message) {
    const QString sentence = message.endsWith(u'.') ? message : message + u'.';
    return sentence +
           QStringLiteral("\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress "
                          "Cancel to kill the program.");
}

} // namespace tamso
