// Where Tamso's own helpers of a test run are: its watch on JUnit, the subreaper and the warm
// runner.
#pragma once

#include <QString>

namespace tamso {

/// The jar of Tamso's watch on test runs: installed below share/tamso/, else in the build
/// folder; empty when neither holds it.
QString testWatchJar(const QString &programDirectory);

/// The program that ends what a test run leaves running: installed in libexec/tamso/, else in
/// the build folder; empty when neither holds it.
QString testSubreaper(const QString &programDirectory);

/// The warm test runner's jar: installed below share/tamso/, else in the build folder; empty when
/// neither holds it.
QString testServerJar(const QString &programDirectory);

} // namespace tamso
