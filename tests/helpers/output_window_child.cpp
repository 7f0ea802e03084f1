// A compiler output window for a screen reader's test over a real bus: it shows a compile's
// result, prints each link chosen, and shows the next result when a line comes on its input.
#include "ui/compileroutputwindow.h"

#include <QApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

using namespace tamso;

namespace {

Diagnostic error(const QString &file, int line, int textLine) {
    Diagnostic d;
    d.kind = DiagnosticKind::Error;
    d.file = file;
    d.line = line;
    d.textLine = textLine;
    d.linkLength = int(file.size()) + 1 + int(QString::number(line).size());
    return d;
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    CompilerOutputWindow window;
    window.setOutputText(QStringLiteral("A.java:3: error: x\r\n    y\r\n    ^\r\n"
                                        "B.java:1: error: z\r\n2 errors\r\n"));
    window.setDiagnostics(
        {error(QStringLiteral("A.java"), 3, 0), error(QStringLiteral("B.java"), 1, 3)}, true);
    QObject::connect(&window, &CompilerOutputWindow::diagnosticChosen, [](const Diagnostic &d) {
        std::printf("chosen %s:%d\n", qPrintable(d.file), d.line);
        std::fflush(stdout);
    });
    window.show();
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[256];
        if (::read(STDIN_FILENO, line, sizeof line) <= 0)
            return QApplication::quit();
        window.setOutputText(QStringLiteral("C.java:9: error: w\r\n1 error\r\n"));
        window.setDiagnostics({error(QStringLiteral("C.java"), 9, 0)}, true);
    });
    return QApplication::exec();
}
