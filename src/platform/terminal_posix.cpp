#include "terminal.h"

#include "shell_quoting.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace tamso::platform {

namespace {

// Each terminal's own way to take a title and a command with separate arguments.
QStringList argumentsOf(const QString &terminal, const QString &title, const QStringList &command) {
    if (terminal == u"gnome-terminal")
        return QStringList{"--title=" + title, "--"} + command;
    if (terminal == u"konsole")
        return QStringList{"--separate", "-e"} + command;
    if (terminal == u"xfce4-terminal")
        return QStringList{"--disable-server", "-T", title, "-x"} + command;
    if (terminal == u"mate-terminal" || terminal == u"terminator")
        return QStringList{terminal == u"terminator" ? "-T" : "-t", title, "-x"} + command;
    if (terminal == u"tilix")
        return QStringList{"-t", title, "-e"} + command;
    if (terminal == u"qterminal")
        return QStringList{"-e"} + command;
    if (terminal == u"lxterminal") { // joins what follows -e into one line for its own parser
        QStringList quoted;
        for (const QString &word : command)
            quoted.append(shellQuoted(word));
        return {"-T", title, "-e", quoted.join(u' ')};
    }
    if (terminal == u"kitty")
        return QStringList{"--title", title} + command;
    if (terminal == u"foot")
        return QStringList{"-T", title} + command;
    // Without the X core fonts, which many systems no longer install, xterm's own font shows
    // every letter beyond ASCII as a blank: a FreeType face has them.
    if (terminal == u"xterm" || terminal == u"uxterm")
        return QStringList{"-fa", "monospace", "-T", title, "-e"} + command;
    return QStringList{"-T", title, "-e"} + command; // alacritty and Debian's policy form
}

const QStringList &listed() {
    static const QStringList names = {
        "gnome-terminal", "konsole",   "xfce4-terminal", "mate-terminal", "tilix",
        "terminator",     "qterminal", "lxterminal",     "kitty",         "alacritty",
        "foot",           "xterm",     "uxterm"};
    return names;
}

// Debian's x-terminal-emulator ends at wrapper scripts; these stand for a terminal listed above.
QString wrappedTerminal(const QString &name) {
    if (name.endsWith(QStringLiteral(".wrapper"))) {
        const QString terminal = name.chopped(8);
        return listed().contains(terminal) ? terminal : QString();
    }
    if (name == u"lxterm" || name == u"uxterm" || name == u"koi8rxterm")
        return QStringLiteral("xterm");
    return listed().contains(name) ? name : QString();
}

TerminalCall fromAlternative(const QString &alternative, const QString &title,
                             const QStringList &command) {
    const QFileInfo target(QFileInfo(alternative).canonicalFilePath());
    const QString terminal = wrappedTerminal(target.fileName());
    if (!terminal.isEmpty()) {
        QString program = target.absolutePath() + u'/' + terminal;
        if (!QFileInfo(program).isExecutable() || QFileInfo(program).isDir())
            program = QStandardPaths::findExecutable(terminal);
        if (!program.isEmpty())
            return {program, argumentsOf(terminal, title, command)};
    }
    return {alternative, argumentsOf(QString(), title, command)};
}

} // namespace

QStringList knownTerminals() {
    return QStringList{"xdg-terminal-exec", "x-terminal-emulator"} + listed();
}

TerminalCall terminalFor(const QString &title, const QString &program,
                         const QStringList &arguments) {
    const QStringList command = QStringList{program} + arguments;
    if (const QString exec = QStandardPaths::findExecutable("xdg-terminal-exec"); !exec.isEmpty())
        return {exec, QStringList{"--title=" + title, "--"} + command};
    if (const QString alternative = QStandardPaths::findExecutable("x-terminal-emulator");
        !alternative.isEmpty())
        return fromAlternative(alternative, title, command);
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    for (const QString &terminal : listed()) {
        if (terminal == u"foot" && !wayland)
            continue;
        if (const QString path = QStandardPaths::findExecutable(terminal); !path.isEmpty())
            return {path, argumentsOf(terminal, title, command)};
    }
    return {};
}

} // namespace tamso::platform
