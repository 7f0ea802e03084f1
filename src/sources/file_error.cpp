#include "file_error.h"

#include <QFile>

namespace tamso {

QString writeWholeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return file.errorString();
    if (file.write(bytes) != bytes.size() || !file.flush())
        return file.errorString();
    file.close();
    return file.error() == QFileDevice::NoError ? QString() : file.errorString();
}

void showFileError(Prompter &prompter, const QString &description) {
    prompter.message(BoxKind::Error, QStringLiteral("File Error"),
                     description +
                         QStringLiteral("\r\nPossible reasons include:\r\n * You do not have "
                                        "permission to write in this directory.\r\n * The disc is "
                                        "full.\r\n * Hardware or network failure."),
                     BoxButtons::Ok);
}

} // namespace tamso
