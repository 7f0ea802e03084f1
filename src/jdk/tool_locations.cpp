/*
 * Finds the JDK and the editor and decides whether a given path will do. locateJdk keeps a working
 * path, else asks findJdk, which tries the compiler on PATH before the entries of the JDK folder,
 * and as a last resort warns and opens the preferences dialog. Searching and checking both rest on
 * fileExists, and ToolPlaces supplies the places to look in.
 */
#include "tool_locations.h"

#include "jdk_tools.h"
#include "platform/conventions.h"
#include "preferences.h"
#include "process/command_line.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace tamso {

ToolPlaces ToolPlaces::standard() {
    return {platform::jdkPlace(),    platform::editorPlace(),    platform::editorCandidates(),
            QStringLiteral("javac"), platform::systemJUnitJar(), platform::documentationPlace()};
}

bool fileExists(const QString &path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

namespace {

// The JDK that the compiler on PATH belongs to, through its links: the system's own choice.
QString jdkOfCompiler(const QString &systemCompiler) {
    const QString javac = resolveExecutable(systemCompiler);
    if (javac.isEmpty())
        return {};
    const QString real = QFileInfo(javac).canonicalFilePath();
    if (!real.endsWith(platform::compilerBelowJdk()))
        return {};
    // A link that ends at /usr/lib/jvm/x/bin/javac gives /usr/lib/jvm/x. A compiler at /bin/javac
    // itself leaves the empty text, which jdkPathValid refuses.
    const QString jdk = real.chopped(platform::compilerBelowJdk().size());
    return jdkPathValid(jdk) ? jdk : QString();
}

} // namespace

QString findJdk(const QString &jdkPlace, const QString &systemCompiler) {
    if (const QString chosen = jdkOfCompiler(systemCompiler); !chosen.isEmpty())
        return chosen;
    QStringList names = QDir(jdkPlace).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                 QDir::NoDotAndDotDot);
    // The order decides ties: later names replace earlier ones in the loop below.
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.toUtf8() < b.toUtf8(); });
    QString byName, byVersion;
    QList<int> newest;
    for (const QString &name : names) {
        const QString candidate = platform::joinPath(jdkPlace, name);
        if (!fileExists(javacPath(candidate)))
            continue;
        byName = candidate;
        const QList<int> version = versionNumbers(releaseJavaVersion(candidate));
        // Lists compare number by number, so {17, 0, 10} beats {17, 0, 9}. `newest` starts empty,
        // below every version found, and an equal version replaces the one before it.
        if (!version.isEmpty() && !(version < newest)) {
            newest = version;
            byVersion = candidate;
        }
    }
    // The name decides only when no candidate gave a readable version.
    return byVersion.isEmpty() ? byName : byVersion;
}

QString locateEditor(const QString &editorPath, const ToolPlaces &places) {
    if (fileExists(editorPath))
        return editorPath;
    for (const QString &candidate : places.editorCandidates) {
        const QString path = platform::joinPath(places.editorPlace, candidate);
        if (fileExists(path))
            return path;
    }
    // Returned without looking for a file, as editorValid accepts this word on its own.
    return platform::fallbackEditor();
}

// An empty directory is no JDK, although "/bin/javac" may well exist on this system.
bool jdkPathValid(const QString &directory) {
    return !directory.isEmpty() && fileExists(javacPath(directory));
}

bool editorValid(const QString &text) {
    return fileExists(text) || text == platform::fallbackEditor();
}

void locateJdk(WorkspaceState &state, const ToolPlaces &places, Prompter &prompter) {
    if (!jdkPathValid(state.jdkPath))
        state.jdkPath = findJdk(places.jdkPlace, places.systemCompiler);
    if (jdkPathValid(state.jdkPath))
        return;
    // Set before the dialog so that it is offered there. If the dialog ends without adopting
    // anything, this folder stays in the state, so a return from here does not prove that a JDK
    // was found.
    state.jdkPath = places.jdkPlace;
    prompter.message(
        BoxKind::Warning,
        QCoreApplication::translate("ToolLocations", "Tamso: Invalid or unspecified JDK"),
        QCoreApplication::translate(
            "ToolLocations",
            "The path to the Java Development Kit (JDK) is either not set or is not "
            "valid.\r\n\r\nYou must install a JDK to use Tamso. Install a JDK and restart "
            "Tamso.\r\n\r\nIf you have installed a JDK but still see this message, then "
            "set the path to the JDK in the next window."),
        BoxButtons::Ok);
    showPreferences(state, prompter);
}

} // namespace tamso
