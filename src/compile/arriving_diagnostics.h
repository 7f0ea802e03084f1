// javac's diagnostics found while its output arrives, as parseDiagnostics finds them in the whole.
#pragma once

#include "jdk/diagnostics.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace tamso {

class ArrivingDiagnostics {
public:
    explicit ArrivingDiagnostics(const QString &workDir = {})
        : workDir_(workDir), reader_(workDir) {}

    /// Reads what `printed` (the output so far: it only grows) adds: its finished lines, each
    /// once.
    void read(QStringView printed);
    /// Reads the rest of the output at its end: `printed` (it begins with what was read) and
    /// `after`, which follows it.
    void finish(QStringView printed, QStringView after);
    /// The diagnostics found, in output order; for use once the output has ended.
    QList<Diagnostic> take();

private:
    void restartIfShorter(QStringView printed);

    QString workDir_;
    DiagnosticReader reader_;
    qsizetype from_ = 0; // where the first line not read yet begins
};

} // namespace tamso
