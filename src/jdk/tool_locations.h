// Where the JDK and the text editor are found, and the rules that accept them.
#pragma once

#include "workspace/prompter.h"
#include "workspace/workspace_state.h"

#include <QString>
#include <QStringList>

namespace tamso {

/// The places searched; tests point them at fixtures.
struct ToolPlaces {
    QString jdkPlace;
    QString editorPlace;
    QStringList editorCandidates;
    QString systemCompiler;       // whose JDK is the system's choice ("javac" on PATH); empty: none
    QString systemJUnitJar{};     // JUnit's console launcher as the system's package installs it
    QString documentationPlace{}; // where the system's packages put their documentation
    static ToolPlaces standard();
};

/// True when a regular file (or a link to one) is at `path`; relative paths against the current
/// directory.
bool fileExists(const QString &path);

/// The JDK that `systemCompiler` on PATH belongs to (through its links); else, of the entries of
/// `jdkPlace` with a compiler below them, the one whose release file names the newest
/// JAVA_VERSION (the last in byte order of the names among equals), else the last in byte order;
/// the empty text when none qualifies.
QString findJdk(const QString &jdkPlace, const QString &systemCompiler = {});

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
