// The five texts the main window works on.
#pragma once

#include <QString>

namespace tamso {

struct WorkspaceState {
    QString projectRoot;     // kept as "project_root" in "general"
    QString activeDirectory; // kept relative to the root as "active_directory" in "general"
    QString commandLineArgs; // not kept; "//?" asks at every run
    QString editorPath;      // kept as "editor" in "windows_only"
    QString jdkPath;         // kept as "jdk_path" in "windows_only"
};

} // namespace tamso
