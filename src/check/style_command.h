// Build > Check style: Checkstyle on the selected source, or on the active directory's sources.
#pragma once

#include "check_run.h"
#include "workspace/prompter.h"

#include <QString>

namespace tamso {

struct StyleRequest {
    int selectedCount = 0;
    QString selectedSource; // in the Java sources list
    QString activeDirectory;
    QString projectRoot;
    QString jdkPath;
    QString jarSetting;    // [general] checkstyle_jar=
    QString configSetting; // [general] checkstyle_config=
    QString tamsoRules;    // Tamso's own rules file
};

/// Tamso's own rules for beginners: installed in PROGRAM/../share/tamso/, else, for a program in
/// the build folder, the source tree's copy.
QString tamsoStyleRules(const QString &programDirectory);

/// The rules a check uses: ROOT/checkstyle.xml when it is a file; else `setting`: "sun" and
/// "google" the sets inside Checkstyle's jar, "tamso" or nothing `tamsoRules`, any other a path
/// ("~/" the home folder, a relative one below the root).
QString styleRules(const QString &projectRoot, const QString &setting, const QString &tamsoRules);

/// Starts Checkstyle on the selected source when one is selected, else on every source directly
/// in the active directory, unless a run goes on; without Checkstyle a box says how to get it
/// and nothing runs. When there is no source to check, the output window says so.
void checkStyle(CheckRun &run, const StyleRequest &request, Prompter &prompter);

} // namespace tamso
