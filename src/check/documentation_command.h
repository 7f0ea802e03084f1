// Build > Make documentation: javadoc on the active directory's sources, into the user's cache.
#pragma once

#include "check_run.h"
#include "jdk/class_path.h"
#include "workspace/prompter.h"

#include <QString>

namespace tamso {

struct DocumentationRequest {
    QString activeDirectory;
    QString jdkPath;
    ClassPathSources project;
    QString cacheHome; // $XDG_CACHE_HOME or ~/.cache
    QString apiDocsPlace =
        QStringLiteral("/usr/share/doc"); // where Debian puts the JDK's API pages
};

/// CACHE/Tamso/doc/ and a name made of `directory`'s last element and a digest of its path.
QString documentationFolder(const QString &cacheHome, const QString &directory);

/// The local API pages of JDK `feature` below `apiDocsPlace` as javadoc's -link takes them
/// ("file:///.../api/"), when they are there with their element-list; else empty.
QString localApiLink(const QString &apiDocsPlace, int feature);

/// javadoc's arguments for the sources `names` of one folder, the package root `sourcePath`.
QStringList javadocArguments(const QString &outputFolder, const QString &sourcePath,
                             const QStringList &classPath, const QString &apiLink,
                             const QStringList &names);

/// Starts javadoc on the active directory's sources with their source path and class path as a
/// compile of the directory has them, unless a run goes on or a box refuses; the page of their
/// package follows the run. When the directory holds none, the output window says so.
void makeDocumentation(CheckRun &run, const DocumentationRequest &request, Prompter &prompter);

} // namespace tamso
