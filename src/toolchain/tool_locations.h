// Where the JDK and the text editor are found, and the rules that accept them.
#pragma once

#include "platform/prompter.h"
#include "workspace/workspace_state.h"

#include <QString>
#include <QStringList>

namespace tamso {

/// The places searched; tests point them at fixtures.
struct ToolPlaces {
    QString jdkPlace;
    QString editorPlace;
    QStringList editorCandidates;
    static ToolPlaces standard();
};

/// True when a regular file (or a link to one) is at `path`; relative paths against the current
/// directory.
bool fileExists(const QString &path);

/// Of the entries of `jdkPlace` in ascending byte order of their names, the last one with a
/// compiler below it; the empty text when none qualifies.
QString findJdk(const QString &jdkPlace);

/// Keeps an existing editor, else takes the first candidate that exists, else the fall-back word.
QString locateEditor(const QString &editorPath, const ToolPlaces &places);

/// True when a compiler is below `directory` (never for the empty text).
bool jdkPathValid(const QString &directory);

/// True when a file is at `text`, or `text` is exactly the fall-back word.
bool editorValid(const QString &text);

/// Settles state.jdkPath: keeps a working one, else looks for one, else warns and runs the
/// preferences dialog with the JDK place offered.
void locateJdk(WorkspaceState &state, const ToolPlaces &places, Prompter &prompter);

} // namespace tamso
