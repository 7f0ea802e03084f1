// Debugs a class in a process of its own, for tests that kill it as the desktop may kill Tamso:
//   debug_child CLASS_FILE JDK HELPER_JAR PROJECT_ROOT
// Prints "stopped" once the program stops, or each box it shows as "caption: text" when the
// session does not start; then runs until it is killed.
#include "debug/debug_session.h"
#include "support/scripted_prompter.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 4)
        return 2;
    tamso::Breakpoints breakpoints;
    tamso::DebugSession session(breakpoints);
    QObject::connect(&session, &tamso::DebugSession::stopped, [] {
        std::puts("stopped");
        std::fflush(stdout);
    });
    tamso::test::ScriptedPrompter prompter;
    if (!session.start({args[0], {}, args[1], {args[3], {}}, args[2]}, prompter)) {
        for (const tamso::test::Asked &asked : prompter.asked)
            std::printf("%s: %s\n", qPrintable(asked.caption), qPrintable(asked.text));
        return 1;
    }
    return app.exec();
}
