// The JDK's compiler and runtime and their arguments, and what a JDK says of its version.
#pragma once

#include "compile_job.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tamso {

/// jdkPath followed by the compiler below a JDK; plain concatenation, no test.
QString javacPath(const QString &jdkPath);

/// jdkPath followed by the runtime below a JDK.
QString runtimePath(const QString &jdkPath);

/// jdkPath followed by the JDK's jar tool.
QString jarToolPath(const QString &jdkPath);

/// The compiler's arguments for the job's targets with its source path and class path, reading
/// sources as UTF-8, with all debug information (the debugger shows locals), with
/// annotationProcessingArguments for a JDK of `jdkFeature`.
QStringList compileArguments(const CompileJob &job, bool annotationProcessing, int jdkFeature);

/// "-proc:none" unless `annotationProcessing`; with it, "-proc:full" for a JDK of feature 23 or
/// later (0: unknown, as older), else nothing.
QStringList annotationProcessingArguments(bool annotationProcessing, int jdkFeature);

/// The feature version (17, 25) in the release file of the JDK at `jdkPath`; 0 without one.
int jdkFeature(const QString &jdkPath);

/// The runtime that runs classes: the JDK's own when it has one, else "java" from PATH (its path
/// there), else the bare word "java".
QString runtimeFor(const QString &jdkPath);

/// The JAVA_VERSION of the `release` file in `jdkDirectory`, unquoted; empty when it has none.
QString releaseJavaVersion(const QString &jdkDirectory);

/// The numbers of a Java version text, "1." dropped from old ones: "1.8.0_412" gives 8, 0, 412;
/// empty for a text that does not start with a number.
QList<int> versionNumbers(const QString &javaVersion);

/// The JDK folder that `runtime` (a path or a name on PATH) belongs to, through its links: the
/// folder above its own; empty when there is no such program.
QString runtimeHome(const QString &runtime);

/// The feature version (17, 25) of `runtime` (a path or a name on PATH), read from the release
/// file of the JDK it belongs to, through its links; 0 when unknown.
int runtimeFeature(const QString &runtime);

} // namespace tamso
