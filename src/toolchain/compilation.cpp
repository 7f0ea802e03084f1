#include "compilation.h"

#include "command_line.h"
#include "jdk_tools.h"
#include "platform/conventions.h"
#include "process_runner.h"

#include <QDir>

namespace tamso {

QString wholeProjectTarget() { return QStringLiteral("*.java"); }

void compileFiles(const QString &workDir, const QString &target, const QString &jdkPath,
                  CompilerOutput &output, const std::function<void()> &refreshFileLists) {
    output.setOutputText(QStringLiteral("Compiling ") + platform::lastPathElement(target) +
                         QStringLiteral("..."));
    output.showOutput();
    const QString quotedTarget = target == wholeProjectTarget() ? target : quoteArgument(target);
    QDir::setCurrent(workDir);
    output.setOutputText(runAndCapture(compileCommandLine(jdkPath, quotedTarget)));
    refreshFileLists();
    if (output.outputText().isEmpty())
        output.setOutputText(QStringLiteral("Done compiling ") + quotedTarget +
                             QStringLiteral("\r\nNo errors or warnings."));
    output.raiseOutput();
}

void compileSelectedFile(int selectedCount, const QString &selectedFile, const QString &projectRoot,
                         const QString &jdkPath, CompilerOutput &output, Prompter &prompter,
                         const std::function<void()> &refreshFileLists) {
    if (selectedCount != 1) {
        prompter.message(BoxKind::Error, QStringLiteral("No file selected"),
                         QStringLiteral("You must first select a file from the Sources list."),
                         BoxButtons::Ok);
        return;
    }
    compileFiles(projectRoot, selectedFile, jdkPath, output, refreshFileLists);
}

} // namespace tamso
