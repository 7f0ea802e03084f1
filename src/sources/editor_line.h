// Each editor's way of opening a file at a line and column.
#pragma once

#include <QString>
#include <QStringList>

namespace tamso {

struct EditorCall {
    QString program;
    QStringList arguments;
    bool inTerminal = false; // a console editor: runs in a terminal window of its own
};

/// How `editorPath` opens `file` (made absolute) at `line` and 1-based `column` (0: the line's
/// start), chosen by the program's name; the file alone for an editor it does not know or a line
/// below 1. `majorVersion` matters only where an editor's syntax changed between versions; 0 when
/// unknown.
EditorCall editorAtLine(const QString &editorPath, const QString &file, int line, int column,
                        int majorVersion = 0);

/// The major version of an editor whose syntax depends on it, read from its installed metadata
/// (no program is run); 0 for other editors or when it cannot be told.
int editorMajorVersion(const QString &editorPath);

/// Opens `file` at `line` and `column` in `editorPath`, detached (console editors in a terminal).
/// Throws Failure when the editor or the terminal cannot be started.
void openAtLine(const QString &editorPath, const QString &file, int line, int column);

} // namespace tamso
