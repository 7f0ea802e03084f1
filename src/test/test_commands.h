// Build > Run tests: the selected test class, or every test class of the active directory; or
// chosen tests of a run before.
#pragma once

#include "jdk/class_path.h"
#include "test_run.h"
#include "workspace/prompter.h"

#include <QString>
#include <functional>

namespace tamso {

struct TestRequest {
    int selectedCount = 0;
    QString selectedClassFile; // in the Compiled classes list
    QString activeDirectory;
    QString jdkPath;
    ClassPathSources classPathSources; // its junitJar is the launcher
    int timeoutSeconds = 10;
    /// Compiles the active directory and then asks for the tests again; none: no question.
    std::function<void()> compileFirst{};
    bool afterCompile = false; // a compile ran just now: stale sources mean it failed
    /// Given: these tests alone ("pkg.CalculatorTest#adds()"), their classes below packageRoot,
    /// in place of the selected class or the directory.
    QStringList methods{};
    QString packageRoot{};
};

/// Starts the tests of the selected class when it is a test class, else of every test class in
/// the active directory, or the request's methods when it names some, unless a run goes on. Boxes,
/// in order: no JUnit, no test class, a class that cannot be launched from its folder, a colon in
/// the class path, and "Compile first?" when a source of the active directory or of a test class's
/// folder is newer than its class (Yes: compileFirst instead of the run; No: the run with a note).
/// After a compile that left stale sources, nothing runs: the compile's errors stay in the window.
void runTests(TestRun &run, const TestRequest &request, Prompter &prompter);

} // namespace tamso
