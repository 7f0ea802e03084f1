#include "environment_information.h"

#include "jdk_tools.h"
#include "process_runner.h"

namespace tamso {

void showEnvironmentInformation(const QString &jdkPath, Prompter &prompter) {
    BoxKind kind = BoxKind::Information;
    auto versionOf = [&](const QString &commandLine) {
        const QString text = runAndCapture(commandLine);
        if (!text.isEmpty())
            return text;
        kind = BoxKind::Error;
        return QStringLiteral("Error: not found");
    };
    const QString runtime = versionOf(runtimeVersionCommandLine(jdkPath));
    const QString compiler = versionOf(compilerVersionCommandLine(jdkPath));
    prompter.message(kind, QStringLiteral("Environment information"),
                     QStringLiteral("Runtime: \r\n") + runtime +
                         QStringLiteral("\r\nCompiler:\r\n") + compiler,
                     BoxButtons::Ok);
}

} // namespace tamso
