#include "hand_in_zip.h"

#include "platform/utf8_locale.h"
#include "process/process_runner.h"
#include "workspace/whole_file_write.h"
#include "zip_origin.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tamso {

namespace {

// Runs a program to its end; the run is stopped when a window is asked to close.
bool runToEnd(CaptureRun &run, const QString &program, const QStringList &arguments) {
    // Under a C locale the jar tool cannot name a file beyond ASCII: C.UTF-8 is there on every
    // system.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(platform::utf8LocaleVariable),
                       QString::fromLatin1(platform::utf8LocaleValue));
    run.start(program, arguments, {}, environment);
    return run.waitForFinished() == WaitEnd::Finished;
}

QString outcomeOf(const CaptureRun &run) {
    if (run.end() == RunEnd::FailedToStart)
        return run.startError();
    return run.output().trimmed();
}

bool succeeded(const CaptureRun &run) { return run.end() == RunEnd::Exited && run.exitCode() == 0; }

QStringList checkedNames(const HandInContents &contents) {
    QStringList names;
    for (const HandInFile &file : contents.files)
        names.append(checkedName(file.entry));
    names.sort();
    return names;
}

// Each file's mode for the zip: what unzip gives it.
QHash<QString, quint32> modesOf(const HandInContents &contents) {
    QHash<QString, quint32> modes;
    for (const HandInFile &file : contents.files)
        modes.insert(file.entry, file.executable ? 0100755 : 0100644);
    return modes;
}

} // namespace

QString checkedName(const QString &entry) {
    QString name;
    for (const QChar c : entry)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == u'\\')
            name += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
        else
            name += c;
    return name;
}

HandInMade makeHandInZip(const HandInContents &contents, const QString &target,
                         const HandInTools &tools) {
    const QFileInfo targetInfo(target);
    const QString zipName = targetInfo.fileName();
    // A folder of its own beside the target holds the argument file, the zip until it is whole and
    // whatever the jar tool leaves when it is stopped; it goes with everything in it.
    QTemporaryDir work(targetInfo.absolutePath() + QStringLiteral("/.tamso-hand-in-XXXXXX"));
    if (!work.isValid())
        return {false, QCoreApplication::translate("HandIn", "Tamso could not write in %1: %2")
                           .arg(targetInfo.absolutePath(), work.errorString())};
    const QString arguments = work.filePath(QStringLiteral("arguments"));
    if (const QString failure = writeWholeFile(arguments, handInArguments(contents));
        !failure.isEmpty())
        return {false, QCoreApplication::translate("HandIn", "Tamso could not make %1:\r\n%2")
                           .arg(zipName, failure)};
    const QString zip = work.filePath(zipName);
    CaptureRun run;
    if (!runToEnd(run, tools.jarTool,
                  {QStringLiteral("-J-Djava.io.tmpdir=") + work.path(), QStringLiteral("--create"),
                   QStringLiteral("--no-manifest"), QStringLiteral("--file"), zip,
                   u'@' + arguments}))
        return {};
    if (!succeeded(run))
        return {false, QCoreApplication::translate("HandIn", "Tamso could not make %1:\r\n%2")
                           .arg(zipName, outcomeOf(run))};
    const QHash<QString, quint32> modes = modesOf(contents);
    if (const QString failure = markMadeOnUnix(
            zip, [&modes](const QString &name) { return modes.value(name, 0100644); });
        !failure.isEmpty())
        return {false, QCoreApplication::translate("HandIn", "Tamso could not make %1:\r\n%2")
                           .arg(zipName, failure)};
    if (!runToEnd(run, tools.runtime,
                  {QStringLiteral("-cp"), tools.checkJar, QStringLiteral("HandInCheck"), zip}))
        return {};
    QStringList read = run.output().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    read.sort();
    if (!succeeded(run) || read != checkedNames(contents))
        return {false,
                QCoreApplication::translate(
                    "HandIn", "%1 did not read back whole, so Tamso did not keep it:\r\n%2")
                    .arg(zipName, succeeded(run) ? QCoreApplication::translate(
                                                       "HandIn", "its names differ from the files")
                                                 : outcomeOf(run))};
    // The jar tool's own temporary file is private; a hand-in is as readable as any new file.
    QFile::setPermissions(zip, QFileInfo(arguments).permissions());
    if (std::rename(QFile::encodeName(zip).constData(), QFile::encodeName(target).constData()) != 0)
        return {false, QCoreApplication::translate("HandIn", "Tamso could not save %1: %2")
                           .arg(target, QString::fromLocal8Bit(std::strerror(errno)))};
    return {true, {}};
}

} // namespace tamso
