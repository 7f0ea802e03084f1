#include "arriving_diagnostics.h"

namespace tamso {

void ArrivingDiagnostics::read(QStringView printed) {
    restartIfShorter(printed);
    from_ += reader_.readLines(printed.sliced(from_));
}

// A last line without its end goes on into `after`.
void ArrivingDiagnostics::finish(QStringView printed, QStringView after) {
    restartIfShorter(printed);
    QString rest = printed.sliced(from_).toString();
    rest += after;
    reader_.finish(QStringView(rest).sliced(reader_.readLines(rest)));
    from_ = printed.size();
}

// An output begun again (a compile gone on with javac) is read again from its start.
void ArrivingDiagnostics::restartIfShorter(QStringView printed) {
    if (printed.size() >= from_)
        return;
    reader_ = DiagnosticReader(workDir_);
    from_ = 0;
}

QList<Diagnostic> ArrivingDiagnostics::take() { return reader_.take(); }

} // namespace tamso
