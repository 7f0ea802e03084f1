// The command-line splitter: its words, each quoted again, split back to the same words.
#include "fuzz_check.h"
#include "process/command_line.h"

using namespace tamso;

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::silenceQtWarnings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const ProgramCall call = splitCommandLine(fuzz::textOf(data, size));
    FUZZ_CHECK(call.quoted.size() == call.arguments.size());
    QString again = QStringLiteral("\"\""); // an empty program: no file is looked up
    for (const QString &argument : call.arguments)
        again += u' ' + quoteArgument(argument);
    const ProgramCall back = splitCommandLine(again);
    FUZZ_CHECK(back.program.isEmpty());
    FUZZ_CHECK(back.arguments == call.arguments);
    FUZZ_CHECK(!back.quoted.contains(false));
    return 0;
}
