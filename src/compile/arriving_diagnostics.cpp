#include "arriving_diagnostics.h"

#include <utility>

namespace tamso {

namespace {

// A diagnostic's meaning rests on at most the two lines after its first: a caret line there
// gives its column and joins the three lines into one.
constexpr int lookAhead = 2;

} // namespace

void ArrivingDiagnostics::read(QStringView printed) {
    restartIfShorter(printed);
    const qsizetype end = printed.lastIndexOf(u'\n') + 1;
    if (end <= from_)
        return;
    const QStringView finished = printed.sliced(from_, end - from_);
    std::vector<qsizetype> starts; // of each finished line, in `finished`
    for (qsizetype at = 0; at < finished.size(); at = finished.indexOf(u'\n', at) + 1)
        starts.push_back(at);
    const int lines = int(starts.size());
    if (lines <= lookAhead)
        return;
    QList<Diagnostic> diagnostics = parseDiagnostics(finished, workDir_);
    // Those on the last lines may still change; the lines a kept one took are read.
    int next = lines - lookAhead;
    while (!diagnostics.isEmpty() && diagnostics.back().textLine >= lines - lookAhead)
        diagnostics.removeLast();
    if (!diagnostics.isEmpty() && diagnostics.back().column > 0)
        next = std::max(next, diagnostics.back().textLine + 1 + lookAhead);
    add(std::move(diagnostics), next);
    from_ += next < lines ? starts[size_t(next)] : finished.size();
}

void ArrivingDiagnostics::finish(QStringView printed, QStringView after) {
    restartIfShorter(printed);
    QString rest = printed.sliced(from_).toString();
    rest += after;
    add(parseDiagnostics(rest, workDir_), 0);
}

// An output begun again (a compile gone on with javac) is read again from its start.
void ArrivingDiagnostics::restartIfShorter(QStringView printed) {
    if (printed.size() >= from_)
        return;
    found_.clear();
    from_ = 0;
    line_ = 0;
}

void ArrivingDiagnostics::add(QList<Diagnostic> diagnostics, int lines) {
    for (Diagnostic &d : diagnostics)
        d.textLine += line_;
    if (!diagnostics.isEmpty())
        found_.push_back(std::move(diagnostics));
    line_ += lines;
}

QList<Diagnostic> ArrivingDiagnostics::take() {
    if (found_.size() == 1)
        return std::exchange(found_, {}).front();
    QList<Diagnostic> all;
    qsizetype total = 0;
    for (const QList<Diagnostic> &some : found_)
        total += some.size();
    all.reserve(total);
    for (QList<Diagnostic> &some : found_)
        for (Diagnostic &d : some)
            all.append(std::move(d));
    found_.clear();
    return all;
}

} // namespace tamso
