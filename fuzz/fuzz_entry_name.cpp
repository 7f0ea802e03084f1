// File names as the file system gives them: exact exactly when they are UTF-8, and then whole.
#include "fuzz_check.h"
#include "platform/directory_listing.h"

using namespace tamso;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const platform::EntryName name =
        platform::entryName(reinterpret_cast<const char *>(data), size);
    FUZZ_CHECK(name.exact == bytes.isValidUtf8());
    if (name.exact)
        FUZZ_CHECK(name.text.toUtf8() == bytes);
    else
        FUZZ_CHECK(name.text.contains(QLatin1StringView("\\x")));
    return 0;
}
