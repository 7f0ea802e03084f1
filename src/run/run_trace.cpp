/*
 * Finds the last Java stack trace in a run's standard error and turns it into places to step
 * through and a sentence on how the run ended. parseRunTrace splits the text into lines, finds
 * where the last trace begins and cuts it into one block per exception, then reads the blocks
 * backwards so that the root cause comes first. traceSteps keeps the frames that lead to a source
 * file, in the same order, for runEndText and TraceWalk. The line views point into the caller's
 * text, while the results hold strings of their own.
 */
#include "run_trace.h"

#include "jdk/source_link.h"
#include "jdk/stack_frames.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace tamso {

namespace {

const QString threadPrefix = QStringLiteral("Exception in thread \"");
const QString causedBy = QStringLiteral("Caused by: ");

struct Block {
    QString exception;
    QList<TraceFrame> frames;
};

// Callers compare the result's size with the line's: equal sizes mean no indentation, so the line
// is no frame.
QStringView indented(QStringView line) {
    qsizetype start = 0;
    while (start < line.size() && (line[start] == u' ' || line[start] == u'\t'))
        ++start;
    return line.sliced(start);
}

// "\tat pkg.Calc.divide(Calc.java:3)" as a frame; line 0 when it is none.
TraceFrame frameAt(QStringView line) {
    const QStringView rest = indented(line);
    if (rest.size() == line.size() || !rest.startsWith(QStringLiteral("at ")))
        return {};
    const StackFrame frame = stackFrameOf(rest.sliced(2));
    if (frame.line == 0)
        return {};
    const qsizetype open = rest.lastIndexOf(u'(');
    const qsizetype colon = rest.lastIndexOf(u':');
    return {frame.file, rest.sliced(open + 1, colon - open - 1).toString(), frame.line};
}

// "at CLASS.METHOD(...)", also where the place is "Native Method" or "Unknown Source".
bool isFrameLine(QStringView line) {
    const QStringView rest = indented(line);
    if (rest.size() == line.size() || !rest.startsWith(QStringLiteral("at ")) ||
        !rest.endsWith(u')'))
        return false;
    // Without a bracket indexOf gives -1 and the length would be -4; max makes it 0, and the empty
    // method then fails the test for a dot.
    const QStringView method = rest.sliced(3, std::max<qsizetype>(rest.indexOf(u'(') - 3, 0));
    return method.contains(u'.') && !method.contains(u' ');
}

bool isClassName(QStringView name) {
    return !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) {
        return c.isLetterOrNumber() || c == u'.' || c == u'_' || c == u'$';
    });
}

// A line that belongs to the trace after its first frame.
bool continuesTrace(QStringView line) {
    if (line.startsWith(causedBy))
        return true;
    const QStringView rest = indented(line);
    return rest.size() < line.size() &&
           (rest.startsWith(QStringLiteral("at ")) || rest.startsWith(QStringLiteral("... ")) ||
            rest.startsWith(QStringLiteral("Suppressed: ")) || rest.startsWith(causedBy));
}

QString exceptionOf(QStringView header) {
    if (!header.startsWith(threadPrefix))
        return header.toString();
    // The thread's name may hold quotes: the exception's class follows the quote that ends it.
    for (qsizetype close = header.indexOf(QStringLiteral("\" "), threadPrefix.size()); close >= 0;
         close = header.indexOf(QStringLiteral("\" "), close + 1)) {
        // For a thread named a" b the first candidate is `b" java.lang.Error: x`, whose part
        // before the colon holds a quote and a space and is refused; the next one starts at
        // java.lang.Error and is taken.
        const QStringView rest = header.sliced(close + 2);
        if (isClassName(rest.first(rest.contains(u':') ? rest.indexOf(u':') : rest.size())))
            return rest.toString();
    }
    return header.toString();
}

QList<QStringView> linesOf(QStringView text) {
    QList<QStringView> lines;
    for (qsizetype from = 0; from <= text.size();) {
        qsizetype end = text.indexOf(u'\n', from);
        if (end < 0)
            end = text.size();
        QStringView line = text.sliced(from, end - from);
        if (line.endsWith(u'\r'))
            line.chop(1);
        lines.append(line);
        from = end + 1;
    }
    return lines;
}

// The index of the last trace's first frame; -1 when there is none.
qsizetype lastTraceStart(const QList<QStringView> &lines) {
    qsizetype start = -1;
    bool inTrace = false;
    // Starts at 1 because the line before the first frame is the exception's header, which
    // blocksFrom reads at start - 1. Frames after "Caused by:" are still in the trace and do not
    // move the start.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const bool frame = isFrameLine(lines[i]);
        if (frame && !inTrace)
            start = i;
        inTrace = frame || (inTrace && continuesTrace(lines[i]));
    }
    return start;
}

// The trace's blocks, outermost first; a block's frames as printed, innermost first.
QList<Block> blocksFrom(const QList<QStringView> &lines, qsizetype start) {
    QList<Block> blocks{{exceptionOf(lines[start - 1]), {}}};
    for (qsizetype i = start; i < lines.size() && (i == start || continuesTrace(lines[i])); ++i) {
        const QStringView line = lines[i];
        // Only an unindented "Caused by:" opens a block; an indented one belongs to a suppressed
        // exception and is passed over.
        if (line.startsWith(causedBy))
            blocks.append({line.sliced(causedBy.size()).toString(), {}});
        else if (line.startsWith(u'\t') && !line.startsWith(QStringLiteral("\t\t")))
            if (const TraceFrame frame = frameAt(line); frame.line > 0)
                blocks.last().frames.append(frame);
    }
    return blocks;
}

} // namespace

RunTrace parseRunTrace(QStringView text) {
    const QList<QStringView> lines = linesOf(text);
    const qsizetype start = lastTraceStart(lines);
    if (start < 0)
        return {};
    const QList<Block> blocks = blocksFrom(lines, start);
    RunTrace trace{blocks.last().exception, {}};
    // With frames a, b in the outer block and c, b in its cause, the result is c, b, a, b: only
    // neighbours are compared, so a recursive call on one line shrinks to one frame while b stays
    // twice.
    for (auto block = blocks.crbegin(); block != blocks.crend(); ++block)
        for (const TraceFrame &frame : block->frames)
            if (trace.frames.isEmpty() || !(trace.frames.last() == frame))
                trace.frames.append(frame);
    return trace;
}

QList<Diagnostic> traceSteps(const RunTrace &trace, const QString &packageRoot) {
    QList<Diagnostic> steps;
    for (const TraceFrame &frame : trace.frames)
        if (const QString file = sourceLinkTarget(packageRoot, frame.file); !file.isEmpty())
            steps.append({DiagnosticKind::Other, file, frame.line, 0, 0, 0, 0, true});
    return steps;
}

QString runEndText(const QString &className, const RunTrace &trace,
                   const QList<Diagnostic> &steps) {
    const QString place = !steps.isEmpty() ? QStringLiteral("%1:%2")
                                                 .arg(QFileInfo(steps.front().file).fileName())
                                                 .arg(steps.front().line)
                          : !trace.frames.isEmpty() ? QStringLiteral("%1:%2")
                                                          .arg(trace.frames.front().fileName)
                                                          .arg(trace.frames.front().line)
                                                    : QString();
    // The arguments go in with one call, so a "%1" or "%3" inside the exception's message stays as
    // it is and is not replaced.
    return place.isEmpty() ? QCoreApplication::translate("ClassRunner", "%1 ended with %2")
                                 .arg(className, trace.exception)
                           : QCoreApplication::translate("ClassRunner", "%1 ended with %2 at %3")
                                 .arg(className, trace.exception, place);
}

const Diagnostic *TraceWalk::next() {
    if (steps_.isEmpty())
        return nullptr;
    // Starting from -1, the first call gives step 0; after the last step it wraps to 0.
    current_ = (current_ + 1) % steps_.size();
    return &steps_[current_];
}

const Diagnostic *TraceWalk::previous() {
    if (steps_.isEmpty())
        return nullptr;
    // Both -1, before any step was shown, and 0 lead to the last step.
    current_ = current_ <= 0 ? steps_.size() - 1 : current_ - 1;
    return &steps_[current_];
}

} // namespace tamso
