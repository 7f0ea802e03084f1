// The last stack trace a run printed to standard error, and the places in it that F8 walks.
#pragma once

#include "jdk/diagnostics.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace tamso {

struct TraceFrame {
    QString file;     // relative to the package root: pkg/Calc.java
    QString fileName; // as the frame names it: Calc.java
    int line = 0;
    bool operator==(const TraceFrame &) const = default;
};

struct RunTrace {
    QString exception;        // the root cause's first line: "CLASS: MESSAGE"; empty: no trace
    QList<TraceFrame> frames; // the root cause's first, innermost first, then the outer ones'
};

/// The last trace in `text` (lines end in "\n", optionally "\r\n"): an "Exception in thread
/// "NAME" " line or any line followed by "at" lines, with its "Caused by:" blocks; the frames of
/// "Suppressed:" blocks and "... N more" are left out, identical consecutive frames come once.
RunTrace parseRunTrace(QStringView text);

/// The frames whose file is a Java source below `packageRoot` (sourceLinkTarget), as steps for F8.
QList<Diagnostic> traceSteps(const RunTrace &trace, const QString &packageRoot);

/// "CLASS ended with EXCEPTION at FILE:LINE" for the first step, or for the first frame when no
/// frame is a step; without " at" when the trace names no place.
QString runEndText(const QString &className, const RunTrace &trace, const QList<Diagnostic> &steps);

/// F8 and Shift+F8 over a run's steps, round the ends: the next (previous) one, or null when
/// there is none.
class TraceWalk {
public:
    explicit TraceWalk(QList<Diagnostic> steps = {}) : steps_(std::move(steps)) {}
    const Diagnostic *next();
    const Diagnostic *previous();
    bool isEmpty() const { return steps_.isEmpty(); }

private:
    QList<Diagnostic> steps_;
    qsizetype current_ = -1;
};

} // namespace tamso
