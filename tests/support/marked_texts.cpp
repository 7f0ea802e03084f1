#include "marked_texts.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace tamso::test {

QString extractMarkedTexts(const QTemporaryDir &dir) {
    if (!dir.isValid())
        qFatal("no temporary folder");
    const QString extracted = dir.filePath(QStringLiteral("marked.ts"));
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(TAMSO_LUPDATE),
                  {QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-silent"),
                   QStringLiteral(TAMSO_SOURCE_DIR "/src"), QStringLiteral("-ts"), extracted});
    if (!lupdate.waitForFinished(60000) || lupdate.exitCode() != 0)
        qFatal("lupdate failed: %s", lupdate.readAll().constData());
    if (!QFileInfo(extracted).isFile())
        qFatal("lupdate wrote no %s", qPrintable(extracted));
    return extracted;
}

} // namespace tamso::test
