#include "environment_information.h"

#include "jdk_tools.h"
#include "process/process_runner.h"

#include <QCoreApplication>

namespace tamso {

void showEnvironmentInformation(const QString &jdkPath, Prompter &prompter) {
    BoxKind kind = BoxKind::Information;
    auto versionOf = [&](const QString &commandLine) {
        const QString text = runAndCapture(commandLine);
        if (!text.isEmpty())
            return text;
        kind = BoxKind::Error;
        return QCoreApplication::translate("EnvironmentInformation", "Error: not found");
    };
    const QString runtime = versionOf(runtimeVersionCommandLine(jdkPath));
    const QString compiler = versionOf(compilerVersionCommandLine(jdkPath));
    prompter.message(
        kind, QCoreApplication::translate("EnvironmentInformation", "Environment information"),
        QCoreApplication::translate("EnvironmentInformation", "Runtime: \r\n%1\r\nCompiler:\r\n%2")
            .arg(runtime, compiler),
        BoxButtons::Ok);
}

} // namespace tamso
