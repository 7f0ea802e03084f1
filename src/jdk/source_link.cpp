#include "source_link.h"

#include <QFileInfo>

namespace tamso {

QString sourceLinkTarget(const QString &root, const QString &path) {
    QString top = QFileInfo(root).canonicalFilePath();
    // Not QDir::absoluteFilePath: it takes a name starting with ":" for one of Qt's resources.
    const QFileInfo file(path.startsWith(u'/') ? path : root + u'/' + path);
    const QString target = file.canonicalFilePath();
    if (top.isEmpty() || !target.endsWith(QStringLiteral(".java")) || !file.isFile())
        return {};
    if (!top.endsWith(u'/'))
        top += u'/';
    return target.startsWith(top) ? target : QString();
}

bool stillLinkTarget(const QString &target) {
    const QFileInfo file(target);
    return file.isFile() && file.canonicalFilePath() == target;
}

} // namespace tamso
