// The words of a command-line text a user types, and the text that shows a program call.
#pragma once

#include <QString>
#include <QStringList>

namespace tamso {

/// The words of `text`: blanks separate, double quotes group (empty quotes give an empty word), a
/// backslash run before a double quote is halved and, when odd, makes that quote literal.
QStringList splitArguments(const QString &text);

/// `text` in double quotes, written so that splitArguments gives it back unchanged.
QString quoteArgument(const QString &text);

/// The program and each argument quoted, joined by blanks: how a call is shown to the user.
QString shownCommandLine(const QString &program, const QStringList &arguments);

/// The program named by `name`: a path as it is, a bare name searched on PATH; empty when no
/// executable file is there.
QString resolveExecutable(const QString &name);

} // namespace tamso
