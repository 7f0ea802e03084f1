#include "desktop_services.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace tamso {

namespace {

const QString helpIndex = QStringLiteral("help/2.0/index.html");

bool sameDirectory(const QString &a, const QString &b) {
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

} // namespace

// Not QDesktopServices: only xdg-open's exit status tells whether some program took the page.
void openDocument(const QString &target, QObject *context,
                  const std::function<void(const QString &reason)> &onFailure,
                  std::chrono::milliseconds patience) {
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty()) {
        onFailure(QCoreApplication::translate("DesktopServices", "xdg-open is not installed"));
        return;
    }
    auto *process = new QProcess(context);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, onFailure](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         onFailure(QCoreApplication::translate("DesktopServices",
                                                               "xdg-open could not be started"));
                         process->deleteLater();
                     });
    const QDeadlineTimer failureTime(patience);
    QObject::connect(process, &QProcess::finished, process,
                     [process, onFailure, failureTime](int status, QProcess::ExitStatus how) {
                         process->deleteLater();
                         if (failureTime.hasExpired()) // it opened; its program ended since
                             return;
                         if (how == QProcess::CrashExit)
                             onFailure(QCoreApplication::translate(
                                 "DesktopServices", "xdg-open was ended by a signal"));
                         else if (status != 0)
                             onFailure(xdgOpenFailure(status));
                     });
    process->start(xdgOpen, {target});
}

QString xdgOpenFailure(int exitStatus) {
    switch (exitStatus) {
    case 2:
        return QCoreApplication::translate("DesktopServices", "the page does not exist");
    case 3:
        return QCoreApplication::translate("DesktopServices",
                                           "no program to show it was found (xdg-open status 3)");
    case 4:
        return QCoreApplication::translate(
            "DesktopServices", "the program that should show it failed (xdg-open status 4)");
    default:
        return QCoreApplication::translate("DesktopServices", "xdg-open ended with status %1")
            .arg(exitStatus);
    }
}

QString helpAddress(const HelpPlaces &places, const QString &onlineUrl) {
    const QString installed =
        QDir::cleanPath(places.programDirectory + QStringLiteral("/../share/tamso/") + helpIndex);
    if (QFileInfo(installed).isFile())
        return installed;
    if (sameDirectory(places.programDirectory, places.buildDirectory)) {
        const QString source =
            QDir::cleanPath(places.sourceDirectory + QStringLiteral("/docs/") + helpIndex);
        if (QFileInfo(source).isFile())
            return source;
    }
    return onlineUrl;
}

} // namespace tamso
