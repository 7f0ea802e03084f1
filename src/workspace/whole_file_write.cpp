#include "whole_file_write.h"

#include <QSaveFile>

namespace tamso {

namespace {

// The description of what went wrong, after the temporary file has been thrown away.
QString cancelled(QSaveFile &file) {
    const QString description = file.errorString();
    file.cancelWriting();
    return description;
}

} // namespace

QString writeWholeFile(const QString &path, const QByteArray &bytes) {
    QSaveFile file(path);
    // Unbuffered, each write reaches the system at once, so its count and its error are the
    // system's own; a buffered last flush could fail unseen by commit().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    for (qsizetype done = 0; done < bytes.size();) {
        // A short count is retried: the next write then fails with the reason (full, too large).
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return cancelled(file);
        done += written;
    }
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return cancelled(file);
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace tamso
