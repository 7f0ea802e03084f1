// A JDK's release file and the version in it: one value, unquoted, and its numbers.
#include "fuzz_check.h"
#include "jdk/jdk_tools.h"

#include <QFile>
#include <QTemporaryDir>

using namespace tamso;

namespace {

QString jdkDirectory;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    // Static, so the folder outlives this call: its destructor deletes the directory that every
    // later input writes into.
    static QTemporaryDir folder;
    jdkDirectory = folder.path();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    QFile release(jdkDirectory + QStringLiteral("/release"));
    if (!release.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        release.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        std::abort();
    // Closing flushes QFile's buffer; the reader opens the file by path and could otherwise miss
    // bytes.
    release.close();
    const QString version = releaseJavaVersion(jdkDirectory);
    FUZZ_CHECK(!version.contains(u'"') && !version.contains(u'\r') && !version.contains(u'\n'));
    const QList<int> numbers = versionNumbers(version);
    // Numbers come out exactly when the version starts with an ASCII digit: "17.0.1" must give
    // some, "x17" none. The empty test goes first because front() needs a character.
    FUZZ_CHECK(numbers.isEmpty() ==
               (version.isEmpty() || version.front() < u'0' || version.front() > u'9'));
    for (int n : numbers)
        FUZZ_CHECK(n >= 0);
    return 0;
}
