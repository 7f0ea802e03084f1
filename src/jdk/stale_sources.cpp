/*
 * Pairs each source with the class file of the same base name, Calc.java with Calc.class, and
 * compares their times.
 */
#include "stale_sources.h"

#include <QDir>
#include <QFileInfo>

namespace tamso {

QStringList staleSources(const QString &folder) {
    const QDir directory(folder);
    QStringList stale;
    for (const QFileInfo &source : directory.entryInfoList(
             {QStringLiteral("*.java")}, QDir::Files | QDir::CaseSensitive, QDir::Name)) {
        const QFileInfo compiled(
            directory.filePath(source.completeBaseName() + QStringLiteral(".class")));
        // Equal times pass; a source must be strictly newer to count.
        if (!compiled.isFile() || source.lastModified() > compiled.lastModified())
            stale.append(source.fileName());
    }
    return stale;
}

} // namespace tamso
