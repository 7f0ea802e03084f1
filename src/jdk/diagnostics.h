// javac's output read as diagnostics: where each one points and what kind it is.
#pragma once

#include "diagnostic_file.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <array>

namespace tamso {

enum class DiagnosticKind : quint8 { Error, Warning, Other };

// 32 bytes: a large output holds half a million of them.
struct Diagnostic {
    DiagnosticKind kind = DiagnosticKind::Other;
    DiagnosticFile file; // canonical (sourceLinkTarget below the work directory); empty: no link
    int line = 0;        // 1-based
    int column = 0;      // 1-based (the caret's index plus one), 0 when no caret line follows
    int textLine = 0;    // index of the diagnostic's first line among the output's lines
    int linkLength = 0;  // length of the "FILE:LINE" text at the start of that line
    int linkStart = 0;   // where on that line the link begins
    bool step = true;    // F8 and Shift+F8 stop here
};

} // namespace tamso

// A list of them grows in place, without moving each one.
Q_DECLARE_TYPEINFO(tamso::Diagnostic, Q_RELOCATABLE_TYPE);

namespace tamso {

/// javac's output read as it arrives, line by line, with what parseDiagnostics finds in the whole.
class DiagnosticReader {
public:
    explicit DiagnosticReader(const QString &workDir);
    /// Reads the lines of `text` that end in "\n"; returns the length of what it read.
    qsizetype readLines(QStringView text);
    /// Reads `lastLine` (a line without "\n"; none when empty) as the output's end.
    void finish(QStringView lastLine = {});
    /// The diagnostics decided so far, in output order; all of them after finish().
    QList<Diagnostic> take();

private:
    // A line read whose diagnostic waits for the two lines after it.
    struct Line {
        DiagnosticFile file;
        qsizetype caret;
        int line;
        int linkLength;
        DiagnosticKind kind;
        bool header;
        bool unlinkedError;
    };
    void readLine(QStringView text);
    void decideFirst();
    DiagnosticFile resolved(QStringView name);

    QString dir_;
    QString lastName_; // javac reports many diagnostics of one file in a row
    DiagnosticFile lastFile_;
    QList<Diagnostic> found_;
    std::array<Line, 3> waiting_{};
    int first_ = 0; // the ring's first line
    int waitingCount_ = 0;
    int lineIndex_ = 0; // of the first line waiting
};

/// The diagnostics in `output` (lines end in "\n", optionally preceded by "\r"), as javac printed
/// them running in `workDir`, in output order; lines that are not diagnostics are not listed. A
/// line that starts with "error: " (in any catalogue's words) is an error without a file or link,
/// and so is one whose file is no Java source below `workDir` (sourceLinkTarget).
QList<Diagnostic> parseDiagnostics(QStringView output, const QString &workDir);

} // namespace tamso
