#include "watch_limit.h"

#include <QCoreApplication>
#include <QProcess>

namespace tamso::test {

LimitedRun runUnderWatchLimit(int limit, const char *testFunction) {
    if (!qEnvironmentVariableIsEmpty("TAMSO_WATCH_LIMIT"))
        return {LimitedRun::Inside, {}};
    QProcess inside;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TAMSO_WATCH_LIMIT", QString::number(limit));
    inside.setProcessEnvironment(environment);
    inside.setProcessChannelMode(QProcess::MergedChannels);
    inside.start("unshare",
                 {"-U", "-r", "/bin/sh", "-c",
                  "echo \"$TAMSO_WATCH_LIMIT\" >/proc/sys/user/max_inotify_watches "
                  "|| exit 77; exec \"$0\" \"$1\"",
                  QCoreApplication::applicationFilePath(), QString::fromLatin1(testFunction)});
    if (!inside.waitForFinished(60000) && inside.error() == QProcess::FailedToStart)
        return {LimitedRun::Skipped, "unshare is not installed"};
    const QByteArray output = inside.readAll();
    if (inside.exitCode() == 77 || output.contains("unshare failed"))
        return {LimitedRun::Skipped, "no user namespace of its own here"};
    return {inside.exitCode() == 0 ? LimitedRun::Passed : LimitedRun::Failed, output};
}

} // namespace tamso::test
