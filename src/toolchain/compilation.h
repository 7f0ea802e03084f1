// Compiling the project root or one source with the JDK's compiler, shown in the output window.
#pragma once

#include "platform/prompter.h"

#include <QString>
#include <functional>

namespace tamso {

/// What a compilation needs of the compiler output window.
class CompilerOutput {
public:
    virtual ~CompilerOutput() = default;
    virtual void setOutputText(const QString &text) = 0;
    virtual QString outputText() const = 0;
    /// Visible and in front, not modal.
    virtual void showOutput() = 0;
    /// In front of every window once, without staying there.
    virtual void raiseOutput() = 0;
};

/// The target that compiles every source of the project root.
QString wholeProjectTarget();

/// Runs the compiler on `target` from `workDir` (which stays the current directory), shows what it
/// printed or the "Done compiling" text, and calls `refreshFileLists` once it has run.
void compileFiles(const QString &workDir, const QString &target, const QString &jdkPath,
                  CompilerOutput &output, const std::function<void()> &refreshFileLists);

/// Compiles `selectedFile` when `selectedCount` is 1, else says that no file is selected.
void compileSelectedFile(int selectedCount, const QString &selectedFile, const QString &projectRoot,
                         const QString &jdkPath, CompilerOutput &output, Prompter &prompter,
                         const std::function<void()> &refreshFileLists);

} // namespace tamso
