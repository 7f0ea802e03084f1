#include "jdk_tools.h"

#include "platform/conventions.h"

namespace tamso {

QString javacPath(const QString &jdkPath) { return jdkPath + platform::compilerBelowJdk(); }

QString runtimePath(const QString &jdkPath) { return jdkPath + QStringLiteral("/bin/java"); }

// Sources are UTF-8 whatever the locale: under LANG=C the compiler would refuse every letter
// beyond ASCII.
QString compileCommandLine(const QString &jdkPath, const QString &quotedTarget) {
    return javacPath(jdkPath) + QStringLiteral(" -encoding UTF-8 ") + quotedTarget;
}

QString compilerVersionCommandLine(const QString &jdkPath) {
    return javacPath(jdkPath) + QStringLiteral(" -version");
}

QString runtimeVersionCommandLine() {
    return platform::versionRuntime() + QStringLiteral(" -version");
}

} // namespace tamso
