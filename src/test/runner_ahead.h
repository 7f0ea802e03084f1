// The warm test runner started before the first test run: for the run Ctrl+T would make in the
// active directory, when its sources use JUnit.
#pragma once

#include "test_server.h"

#include <QString>
#include <optional>

namespace tamso {

/// The runner that Ctrl+T on the tests of `activeDirectory` takes its run to, when a source
/// directly there uses JUnit (sourcesMentionJUnit): `jdkPath`'s runtime and `junitJar` in the
/// sources' package root, with Tamso's own helpers of a test run. None without a JUnit jar, without
/// such a source, or when a source's package does not match its folder.
std::optional<TestServerKey> aheadServerKey(const QString &activeDirectory, const QString &jdkPath,
                                            const QString &junitJar);

} // namespace tamso
