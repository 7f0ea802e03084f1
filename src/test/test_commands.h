// Build > Run tests: the selected test class, or every test class of the active directory.
#pragma once

#include "jdk/class_path.h"
#include "test_run.h"
#include "workspace/prompter.h"

#include <QString>

namespace tamso {

struct TestRequest {
    int selectedCount = 0;
    QString selectedClassFile; // in the Compiled classes list
    QString activeDirectory;
    QString jdkPath;
    ClassPathSources classPathSources; // its junitJar is the launcher
    int timeoutSeconds = 10;
};

/// Starts the tests of the selected class when it is a test class, else of every test class in
/// the active directory, unless a run goes on. Boxes, in order: no JUnit, no test class, a class
/// that cannot be launched from its folder, a colon in the class path.
void runTests(TestRun &run, const TestRequest &request, Prompter &prompter);

} // namespace tamso
