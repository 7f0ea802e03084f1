// The class-file reader: any bytes give an answer, and a name only for a class it could read.
// Its time and memory per input are held to the limits fuzz/run.sh sets for every target.
#include "fuzz_check.h"
#include "jdk/class_file.h"

using namespace tamso;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const ClassFileInfo info = parseClassFile(fuzz::bytesOf(data, size));
    FUZZ_CHECK(info.majorVersion >= 0 && info.majorVersion <= 0xFFFF);
    if (info.problem == ClassFileProblem::None)
        FUZZ_CHECK(isBinaryName(info.binaryName));
    else
        FUZZ_CHECK(info.binaryName.isEmpty() && !isRunnable(info, 25) && !isTestCandidate(info));
    return 0;
}
