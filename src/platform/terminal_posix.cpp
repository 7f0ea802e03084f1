#include "terminal.h"

#include <QStandardPaths>

namespace tamso::platform {

TerminalCall terminalFor(const QString &title, const QString &program,
                         const QStringList &arguments) {
    const QStringList command = QStringList{program} + arguments;
    const struct {
        const char *name;
        QStringList before;
    } known[] = {
        {"x-terminal-emulator", {"-T", title, "-e"}},
        {"gnome-terminal", {"--wait", "--title=" + title, "--"}},
        {"konsole", {"--separate", "-e"}},
        {"xfce4-terminal", {"--disable-server", "-T", title, "-x"}},
        {"xterm", {"-T", title, "-e"}},
    };
    for (const auto &terminal : known) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(terminal.name));
        if (!path.isEmpty())
            return {path, terminal.before + command};
    }
    return {};
}

} // namespace tamso::platform
