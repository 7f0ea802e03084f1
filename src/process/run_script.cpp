#include "run_script.h"

#include "platform/running_programs.h"
#include "platform/shell_quoting.h"
#include "platform/utf8_locale.h"

#include <QCoreApplication>

namespace tamso {

using platform::shellQuoted;

namespace {

// A printf that writes `text` as it is, with the shell variable `variables[N-1]` where the text
// has %N: a translation may hold quotes, % or backslashes, and no value is part of a quoted text.
QString printfLine(const QString &text,
                   const QStringList &variables = {QStringLiteral("tamso_status")}) {
    QString line = QStringLiteral("printf '%s'");
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(u'%'); at >= 0; at = text.indexOf(u'%', at + 1)) {
        const int number = at + 1 < text.size() ? text[at + 1].digitValue() : -1;
        if (number < 1 || number > variables.size())
            continue;
        line += u' ' + shellQuoted(text.sliced(from, at - from)) + QStringLiteral(" \"$") +
                variables[number - 1] + u'"';
        from = at + 2;
    }
    return line + u' ' + shellQuoted(text.sliced(from));
}

} // namespace

QString buildRunScript(const RunScript &script, const QString &agentJar) {
    QStringList words;
    for (const QString &word : script.command)
        words.append(shellQuoted(word));
    if (!agentJar.isEmpty() && !words.isEmpty()) // the agent names its files after the script
        words.insert(1, shellQuoted(QStringLiteral("-javaagent:") + agentJar + u'=') +
                            QStringLiteral("\"$tamso_base\""));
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
        QStringLiteral("tamso_base=${0%.sh}"), // the agent's files: .err, .at; the .exit status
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
        // The exit status for the debugger, written whole, once the run is over for Stop too.
        QStringLiteral("printf '%s\\n' \"$tamso_status\" >\"$tamso_base.exit.new\" && "
                       "mv -f -- \"$tamso_base.exit.new\" \"$tamso_base.exit\""),
        QStringLiteral("echo"),
        printfLine(QCoreApplication::translate("ClassRunner", "(program exited with code %1)")) +
            QStringLiteral("; echo"),
        // The first place F8 opens, as the agent found it in the last trace.
        QStringLiteral(
            "if [ -s \"$tamso_base.at\" ]; then { read -r tamso_file; read -r tamso_line; } "
            "<\"$tamso_base.at\"; ") +
            printfLine(QCoreApplication::translate("ClassRunner", "Tamso: F8 opens %1 at line %2"),
                       {QStringLiteral("tamso_file"), QStringLiteral("tamso_line")}) +
            QStringLiteral("; echo; fi; rm -f -- \"$tamso_base.at\""),
        QStringLiteral("echo"),
        // The line ends after the key as after a pause, also when no terminal echoes it.
        printfLine(QCoreApplication::translate("ClassRunner", "Press Enter to continue . . . ")) +
            QStringLiteral("; read tamso_key; echo"),
    };
    return lines.join(u'\n') + u'\n';
}

} // namespace tamso
