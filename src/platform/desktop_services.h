// The desktop's own handlers: a web address opened in the default browser, a document opened by
// xdg-open, and where Tamso's help pages are.
#pragma once

#include <QString>

#include <functional>

class QObject;

namespace tamso {

/// False for the empty text without calling anything; otherwise whether the desktop took the URL.
bool openUrl(const QString &url);

/// Hands `target` (a path or a URL) to xdg-open found on PATH and returns at once. When xdg-open is
/// missing, cannot start or ends with a failure status, `onFailure` gets the reason (at once when
/// missing, else from the event loop). The watch on xdg-open ends with `context`.
void openDocument(const QString &target, QObject *context,
                  const std::function<void(const QString &reason)> &onFailure);

/// The reason for an xdg-open exit status other than 0.
QString xdgOpenFailure(int exitStatus);

/// Where the help pages may be: the program's own folder, and the build and source folders.
struct HelpPlaces {
    QString programDirectory;
    QString buildDirectory;
    QString sourceDirectory;
};

/// The help's index page: the installed one (programDirectory/../share/tamso/help/2.0/), else,
/// for a program in buildDirectory, the source tree's docs/help/2.0/; `onlineUrl` when neither
/// exists.
QString helpAddress(const HelpPlaces &places, const QString &onlineUrl);

} // namespace tamso
