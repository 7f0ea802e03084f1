// A program for process tests: writes known output to standard output and standard error.
//   emit text TEXT        TEXT with \n and \r escapes, to standard output
//   emit interleave       four lines, alternating standard output and standard error
//   emit stdout BYTES     BYTES bytes of numbered lines to standard output (stderr likewise)
//   emit stdin            how many bytes standard input held
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

void writeAll(int fd, const std::string &text) {
    const char *p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = write(fd, p, left);
        if (n <= 0)
            std::exit(3);
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

std::string unescaped(const char *text) {
    std::string out;
    for (const char *p = text; *p; ++p) {
        if (*p == '\\' && (p[1] == 'n' || p[1] == 'r')) {
            out += p[1] == 'n' ? '\n' : '\r';
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

// Lines "000000000\n", "000000001\n", ... cut at exactly `bytes`.
void numbered(int fd, long long bytes) {
    std::string chunk;
    long long line = 0;
    while (bytes > 0) {
        chunk.clear();
        while (chunk.size() < 65536 && static_cast<long long>(chunk.size()) < bytes) {
            char buf[24];
            std::snprintf(buf, sizeof buf, "%09lld\n", line++);
            chunk += buf;
        }
        if (static_cast<long long>(chunk.size()) > bytes)
            chunk.resize(static_cast<std::size_t>(bytes));
        writeAll(fd, chunk);
        bytes -= static_cast<long long>(chunk.size());
    }
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 2)
        return 2;
    const std::string mode = argv[1];
    if (mode == "text" && argc > 2) {
        writeAll(1, unescaped(argv[2]));
    } else if (mode == "interleave") {
        writeAll(1, "out 1\n");
        writeAll(2, "err 1\n");
        writeAll(1, "out 2\n");
        writeAll(2, "err 2\n");
    } else if ((mode == "stdout" || mode == "stderr") && argc > 2) {
        numbered(mode == "stdout" ? 1 : 2, std::atoll(argv[2]));
    } else if (mode == "stdin") {
        char buf[4096];
        long long total = 0;
        ssize_t n;
        while ((n = read(0, buf, sizeof buf)) > 0)
            total += n;
        writeAll(1, "read " + std::to_string(total) + "\n");
    } else {
        return 2;
    }
    return 0;
}
