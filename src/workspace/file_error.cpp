#include "file_error.h"

#include <QCoreApplication>

namespace tamso {

void showFileError(Prompter &prompter, const QString &description) {
    prompter.message(BoxKind::Error, QCoreApplication::translate("FileError", "File Error"),
                     QCoreApplication::translate(
                         "FileError", "%1\r\nPossible reasons include:\r\n * You do not have "
                                      "permission to write in this directory.\r\n * The disc is "
                                      "full.\r\n * Hardware or network failure.")
                         .arg(description),
                     BoxButtons::Ok);
}

} // namespace tamso
