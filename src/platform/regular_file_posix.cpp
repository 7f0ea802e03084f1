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

// Opened without blocking: a FIFO swapped in after a listing must not hold the caller.
int openForReading(const QString &path) {
    return ::open(QFile::encodeName(path).constData(),
                  O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

// One read, repeated when a signal cut it short; -1 and errno on an error.
ssize_t readSome(int fd, char *into, qsizetype count) {
    ssize_t n;
    do
        n = ::read(fd, into, size_t(count));
    while (n < 0 && errno == EINTR);
    return n;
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
        const ssize_t n = readSome(fd, bytes.data() + filled, bytes.size() - filled);
        if (n == 0)
            break;
        if (n < 0)
            return failed(errno);
        filled += n;
    }
    bytes.truncate(filled);
    return {Outcome::Read, bytes, {}};
}

} // namespace

RegularFileBytes readRegularFile(const QString &path, qsizetype limit) {
    const int fd = openForReading(path);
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

RegularFileHead::RegularFileHead(const QString &path, qsizetype limit)
    : fd_(openForReading(path)), limit_(limit) {
    struct stat st {};
    if (fd_ >= 0 && (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd_);
        fd_ = -1;
    }
    if (fd_ >= 0)
        bytes_.reserve(limit_); // one buffer for the whole read
}

RegularFileHead::~RegularFileHead() {
    if (fd_ >= 0)
        ::close(fd_);
}

// Chunks of 8 KiB (a multiple of what /proc files ask): most sources end within the first.
bool RegularFileHead::readMore() {
    constexpr qsizetype chunk = 8 * 1024;
    const qsizetype filled = bytes_.size();
    const qsizetype count = std::min(chunk, limit_ - filled);
    if (fd_ < 0 || count <= 0)
        return false;
    bytes_.resize(filled + count);
    const ssize_t n = readSome(fd_, bytes_.data() + filled, count);
    bytes_.truncate(filled + std::max<ssize_t>(n, 0));
    if (n > 0)
        return true;
    ::close(fd_); // the end, or an error that another read would only repeat
    fd_ = -1;
    return false;
}

} // namespace tamso::platform
