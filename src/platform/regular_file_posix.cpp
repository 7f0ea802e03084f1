#include "regular_file.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tamso::platform {

namespace {

using Outcome = RegularFileBytes::Outcome;

RegularFileBytes failed(int number) {
    return {Outcome::Unreadable, {}, QString::fromLocal8Bit(std::strerror(number))};
}

// Reads until the end or past `limit`, in whole chunks (some /proc files refuse odd counts); the
// size the file claims only sets the first buffer.
RegularFileBytes readUpTo(int fd, qsizetype claimed, qsizetype limit) {
    constexpr qsizetype chunk = 64 * 1024;
    QByteArray bytes(std::min(claimed, limit) + chunk, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled > limit)
            return {Outcome::TooLarge, {}, {}};
        if (filled == bytes.size())
            bytes.resize(std::min(2 * filled, limit + chunk));
        const ssize_t n = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (n == 0)
            break;
        if (n < 0 && errno != EINTR)
            return failed(errno);
        filled += std::max<ssize_t>(n, 0);
    }
    bytes.truncate(filled);
    return {Outcome::Read, bytes, {}};
}

} // namespace

RegularFileBytes readRegularFile(const QString &path, qsizetype limit) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return failed(errno);
    struct stat st {};
    RegularFileBytes result;
    if (::fstat(fd, &st) != 0)
        result = failed(errno);
    else if (!S_ISREG(st.st_mode))
        result.outcome = Outcome::NotRegular;
    else if (st.st_size > limit)
        result.outcome = Outcome::TooLarge;
    else
        result = readUpTo(fd, qsizetype(st.st_size), limit);
    ::close(fd);
    return result;
}

} // namespace tamso::platform
