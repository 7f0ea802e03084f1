// The command lines of the JDK's compiler and runtime.
#pragma once

#include <QString>

namespace tamso {

/// jdkPath followed by the compiler below a JDK; plain concatenation, no test.
QString javacPath(const QString &jdkPath);

/// jdkPath followed by the runtime below a JDK.
QString runtimePath(const QString &jdkPath);

/// The compiler run on `quotedTarget` (already in command-line form), reading sources as UTF-8.
QString compileCommandLine(const QString &jdkPath, const QString &quotedTarget);

/// The compiler's and the runtime's version queries.
QString compilerVersionCommandLine(const QString &jdkPath);
QString runtimeVersionCommandLine();

} // namespace tamso
