// Stands in for a Tamso that is killed: starts a compile server and then another program, prints
// both process ids, and ends by SIGKILL, leaving both behind.
//   server_child JAR COMPILER ROOT
#include "compile/compile_server.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>
#include <csignal>
#include <cstdio>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 3)
        return 2;
    tamso::CompileServer server(args[0]);
    QObject::connect(&server, &tamso::CompileServer::ready, &app, &QCoreApplication::quit);
    QTimer::singleShot(60000, &app, &QCoreApplication::quit);
    server.prepare(args[1], args[2]);
    app.exec();
    if (server.state() != tamso::CompileServer::State::Ready)
        return 1;
    QProcess other;
    other.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    if (!other.waitForStarted())
        return 1;
    std::printf("%lld %lld\n", server.processId(), other.processId());
    std::fflush(stdout);
    std::raise(SIGKILL);
}
