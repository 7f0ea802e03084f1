// Build > Make jar file: a runnable jar of the selected class, with its libraries merged in.
#pragma once

#include "jar_job.h"
#include "jdk/class_path.h"
#include "workspace/prompter.h"

#include <QString>

namespace tamso {

struct JarRequest {
    int selectedCount = 0;
    QString classFile; // selected in the Compiled classes list
    QString jdkPath;
    ClassPathSources classPathSources;
};

/// Asks where to save the jar of the selected runnable class (CLASS.jar in the project root
/// proposed, "Include sources" offered) and starts making it, unless a job runs. Boxes: no
/// selection, a class that cannot be launched, one with no main method.
void makeJar(JarJob &job, const JarRequest &request, Prompter &prompter);

} // namespace tamso
