// Tamso's command line, read before any window exists: --help, --version and a project root.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace tamso {

/// What the command line asks for.
struct StartOptions {
    enum class Action { Run, Print, Fail };
    Action action = Action::Run;
    QString text;        // for Print (standard output) and Fail (standard error), with its line end
    int exitStatus = 0;  // for Print and Fail
    QString projectRoot; // for Run: the absolute directory given, or empty
};

/// Parses `arguments` (the program's name first); a relative directory is taken from
/// `workingDirectory`. Unknown options, a second directory and a directory that does not exist
/// give Fail with a message and status 1; Qt's own options (-style, -platform ...) are let through.
StartOptions parseStartOptions(const QStringList &arguments, const QString &workingDirectory);

/// True when a window can be shown: DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM is set in
/// `environment`, or the command line picks a platform.
bool hasGraphicalSession(const QProcessEnvironment &environment, const QStringList &arguments);

/// The message for a run without a graphical session.
QString noGraphicalSessionText();

} // namespace tamso
