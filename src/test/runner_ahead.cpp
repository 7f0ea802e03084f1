#include "runner_ahead.h"

#include "jdk/jdk_tools.h"
#include "jdk/junit_mention.h"
#include "jdk/package_root.h"
#include "test_helpers.h"

#include <QCoreApplication>
#include <QDir>

namespace tamso {

// The key a run's job gives (runTests): its package root is that of the classes compiled beside
// these sources.
std::optional<TestServerKey> aheadServerKey(const QString &activeDirectory, const QString &jdkPath,
                                            const QString &junitJar) {
    if (junitJar.isEmpty() || activeDirectory.isEmpty() || !sourcesMentionJUnit({activeDirectory}))
        return std::nullopt;
    const QString directory = QDir(activeDirectory).absolutePath();
    const QString root = sourcesPackageRoot(directory, javaSourceNames(directory)).root;
    if (root.isEmpty())
        return std::nullopt;
    const QString programDirectory = QCoreApplication::applicationDirPath();
    return TestServerKey{runtimeFor(jdkPath), root, junitJar, testWatchJar(programDirectory),
                         testSubreaper(programDirectory)};
}

} // namespace tamso
