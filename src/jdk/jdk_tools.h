// The command lines of the JDK's compiler and runtime, and what a JDK says of its version.
#pragma once

#include "compile_job.h"

#include <QList>
#include <QString>

namespace tamso {

/// jdkPath followed by the compiler below a JDK; plain concatenation, no test.
QString javacPath(const QString &jdkPath);

/// jdkPath followed by the runtime below a JDK.
QString runtimePath(const QString &jdkPath);

/// The compiler run on the job's targets with its source path and class path, reading sources as
/// UTF-8, with annotation processing off unless `annotationProcessing`.
QString compileCommandLine(const QString &jdkPath, const CompileJob &job,
                           bool annotationProcessing);

/// The compiler's version query.
QString compilerVersionCommandLine(const QString &jdkPath);

/// The runtime that runs classes: the JDK's own when it has one, else "java" from PATH (its path
/// there), else the bare word "java".
QString runtimeFor(const QString &jdkPath);

/// The version query of runtimeFor(jdkPath), its path quoted.
QString runtimeVersionCommandLine(const QString &jdkPath);

/// The JAVA_VERSION of the `release` file in `jdkDirectory`, unquoted; empty when it has none.
QString releaseJavaVersion(const QString &jdkDirectory);

/// The numbers of a Java version text, "1." dropped from old ones: "1.8.0_412" gives 8, 0, 412;
/// empty for a text that does not start with a number.
QList<int> versionNumbers(const QString &javaVersion);

/// The feature version (17, 25) of `runtime` (a path or a name on PATH), read from the release
/// file of the JDK it belongs to, through its links; 0 when unknown.
int runtimeFeature(const QString &runtime);

} // namespace tamso
