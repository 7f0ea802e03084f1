// The command-line splitter: its words, each quoted again, split back to the same words.
#include "fuzz_check.h"
#include "process/command_line.h"

using namespace tamso;

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::silenceQtWarnings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QStringList words = splitArguments(fuzz::textOf(data, size));
    QStringList quoted;
    for (const QString &word : words)
        quoted.append(quoteArgument(word));
    FUZZ_CHECK(splitArguments(quoted.join(u' ')) == words);
    FUZZ_CHECK(splitArguments(shownCommandLine(QStringLiteral("p"), words)).mid(1) == words);
    return 0;
}
