// The desktop's own handlers: a document, folder or web address opened by xdg-open, and where
// Tamso's help pages are.
#pragma once

#include <QString>

#include <chrono>
#include <functional>

class QObject;

namespace tamso {

/// How long xdg-open may take to fail. One still running then has opened its target: without a
/// desktop of its own, xdg-open waits for the program it started, and a failure reported when
/// that program ends would come minutes late.
inline constexpr std::chrono::milliseconds openingPatience{5000};

/// Hands `target` (a path or a URL) to xdg-open found on PATH and returns at once. When xdg-open is
/// missing, cannot start or ends with a failure status within `patience`, `onFailure` gets the
/// reason (at once when missing, else from the event loop). The watch on xdg-open ends with
/// `context`.
void openDocument(const QString &target, QObject *context,
                  const std::function<void(const QString &reason)> &onFailure,
                  std::chrono::milliseconds patience = openingPatience);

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
