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

/// How `editorPath` opens `file` at `line` and 1-based `column`, chosen by the program's name;
/// the file alone for an editor it does not know. `majorVersion` matters only where an editor's
/// syntax changed between versions; 0 when unknown.
EditorCall editorAtLine(const QString &editorPath, const QString &file, int line, int column,
                        int majorVersion = 0);

/// Opens `file` at `line` and `column` in `editorPath`, detached (console editors in a terminal).
/// Throws Failure when the editor or the terminal cannot be started.
void openAtLine(const QString &editorPath, const QString &file, int line, int column);

} // namespace tamso
