#include "run_script.h"

#include "platform/running_programs.h"
#include "platform/shell_quoting.h"
#include "platform/utf8_locale.h"

#include <QCoreApplication>

namespace tamso {

using platform::shellQuoted;

namespace {

// A printf that writes `text` as it is, with the shell's exit status where the text has %1: a
// translation may hold quotes, % or backslashes, and the status is never part of a quoted text.
QString printfLine(const QString &text) {
    QString line = QStringLiteral("printf '%s'");
    const QStringList parts = text.split(QStringLiteral("%1"));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            line += QStringLiteral(" \"$tamso_status\"");
        line += u' ' + shellQuoted(parts[i]);
    }
    return line;
}

} // namespace

QString buildRunScript(const RunScript &script) {
    QStringList words;
    for (const QString &word : script.command)
        words.append(shellQuoted(word));
    QString command = words.join(u' ');
    if (script.forceUtf8)
        command.prepend(
            QStringLiteral("%1=%2 ").arg(QLatin1StringView(platform::utf8LocaleVariable),
                                         QLatin1StringView(platform::utf8LocaleValue)));
    QStringList lines = {
        QStringLiteral("#!/bin/sh"),
        QStringLiteral("# This is a temporary file created by Tamso."),
        QStringLiteral("# It should have been deleted automatically."),
        QStringLiteral("# Feel free to delete this manually."),
        QStringLiteral("rm -f -- \"$0\""),
        // Ctrl+C ends the program, not the script, which still shows the exit line; the pid file
        // tells Stop which script runs which class, and goes when the program ends.
        QStringLiteral("tamso_pid=${0%.sh}.pid"),
        QStringLiteral("trap ':' INT"),
        // No trap for a closed window's SIGHUP: one would wait for the program to end, while the
        // script ended by it makes the kernel hang up the program too. The pid file left behind
        // fails Stop's checks.
        QStringLiteral("trap 'rm -f -- \"$tamso_pid\"; exit 143' TERM"),
        // Written whole under another name, so that Stop never reads half of it; the owner is
        // this Tamso, whose Stop alone may signal the run while it lives.
        QStringLiteral("(umask 077; set -C; printf '%s\\n' \"$$\" ") +
            shellQuoted(QString::fromLatin1(platform::ownerIdentity())) + u' ' +
            shellQuoted(script.className) +
            QStringLiteral(" >\"$tamso_pid.new\") && mv -f -- \"$tamso_pid.new\" \"$tamso_pid\""),
        QStringLiteral("printf '\\033]0;%s\\007' ") + shellQuoted(script.title),
    };
    for (const QString &note : script.notes)
        lines.append(QStringLiteral("printf '%s\\n' ") + shellQuoted(note));
    lines += {
        QStringLiteral("cd -- ") + shellQuoted(script.classPathRoot),
        command,
        QStringLiteral("tamso_status=$?"),
        // At the prompt Ctrl+C and a closed window end the script as usual.
        QStringLiteral("rm -f -- \"$tamso_pid\"; trap - INT TERM"),
        QStringLiteral("echo"),
        printfLine(QCoreApplication::translate("ClassRunner", "(program exited with code %1)")) +
            QStringLiteral("; echo"),
        QStringLiteral("echo"),
        // The line ends after the key as after a pause, also when no terminal echoes it.
        printfLine(QCoreApplication::translate("ClassRunner", "Press Enter to continue . . . ")) +
            QStringLiteral("; read tamso_key; echo"),
    };
    return lines.join(u'\n') + u'\n';
}

} // namespace tamso
