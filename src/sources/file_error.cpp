#include "file_error.h"

namespace tamso {

void showFileError(Prompter &prompter, const QString &description) {
    prompter.message(BoxKind::Error, QStringLiteral("File Error"),
                     description +
                         QStringLiteral("\r\nPossible reasons include:\r\n * You do not have "
                                        "permission to write in this directory.\r\n * The disc is "
                                        "full.\r\n * Hardware or network failure."),
                     BoxButtons::Ok);
}

} // namespace tamso
