// The editor's line argument: whatever the file's name, it reaches the editor as one argument
// (for Visual Studio Code's "-g", with its line and column), and survives the command line.
#include "fuzz_check.h"
#include "process/command_line.h"
#include "sources/editor_line.h"

#include <QDir>
#include <QFileInfo>
#include <fuzzer/FuzzedDataProvider.h>

using namespace tamso;

namespace {

const char *const editors[] = {"geany", "gedit",  "gnome-text-editor",
                               "kate",  "kwrite", "mousepad",
                               "pluma", "xed",    "featherpad",
                               "code",  "codium", "micro",
                               "vim",   "nvim",   "nano",
                               "emacs", "unknown"};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::silenceQtWarnings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const QString editor =
        QStringLiteral("/usr/bin/") + QLatin1StringView(in.PickValueInArray(editors));
    const int line = in.ConsumeIntegral<int>(), column = in.ConsumeIntegral<int>();
    const int version = in.ConsumeIntegralInRange(0, 60);
    const std::string name = in.ConsumeRemainingBytesAsString();
    if (name.empty())
        return 0; // Tamso always names a file
    const QString file = QString::fromStdString(name);
    const EditorCall call = editorAtLine(editor, file, line, column, version);
    const QString path = QDir::cleanPath(QFileInfo(file).absoluteFilePath());
    FUZZ_CHECK(call.program == editor);
    FUZZ_CHECK(call.arguments.count(path) + call.arguments.filter(path + u':').size() == 1);
    FUZZ_CHECK(splitArguments(shownCommandLine(call.program, call.arguments)).mid(1) ==
               call.arguments);
    return 0;
}
