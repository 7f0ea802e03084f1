#include "trace_place.h"

#include <algorithm>
#include <climits>
#include <sys/stat.h>

namespace tamso {

namespace {

using std::string_view;

// string_view::substr without its exception, whose thrower is in the C++ library: `from` is
// never past the end here.
string_view part(string_view s, size_t from, size_t count = string_view::npos) {
    return {s.data() + from, std::min(count, s.size() - from)};
}

// And starts_with and ends_with, which libstdc++ builds on substr and compare, their throwers
// with them in a build without optimisation.
bool startsWith(string_view s, string_view prefix) {
    return s.size() >= prefix.size() && part(s, 0, prefix.size()) == prefix;
}

bool endsWith(string_view s, string_view suffix) {
    return s.size() >= suffix.size() && part(s, s.size() - suffix.size()) == suffix;
}

bool whitespace(char c) { return c == ' ' || (c >= '\t' && c <= '\r') || (c >= 0x1c && c <= 0x1f); }

string_view trimmed(string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ')
        s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ')
        s.remove_suffix(1);
    return s;
}

// The text's lines from `at` on, each without its "\n" or "\r\n".
struct Lines {
    string_view text;
    size_t at = 0;
    bool done = false;

    bool next(string_view &line, size_t &start) {
        if (done)
            return false;
        start = at;
        const size_t end = text.find('\n', at);
        line = part(text, at, end == string_view::npos ? string_view::npos : end - at);
        if (end == string_view::npos)
            done = true;
        else
            at = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return true;
    }
};

// "at CLASS.METHOD(...)", indented; also where the place is "Native Method".
bool frameLine(string_view line) {
    const string_view t = trimmed(line);
    if (line.empty() || !whitespace(line.front()) || !startsWith(t, "at ") || !endsWith(t, ")"))
        return false;
    const size_t open = t.find('(');
    if (open == string_view::npos || open < 3)
        return false;
    const string_view method = part(t, 3, open - 3);
    return method.find('.') != string_view::npos && method.find(' ') == string_view::npos;
}

bool traceLine(string_view line) {
    if (startsWith(line, "Caused by: "))
        return true;
    if (line.empty() || !whitespace(line.front()))
        return false;
    const string_view t = trimmed(line);
    return startsWith(t, "at ") || startsWith(t, "... ") || startsWith(t, "Suppressed: ") ||
           startsWith(t, "Caused by: ");
}

bool isFile(const char *path) {
    struct stat status;
    return stat(path, &status) == 0 && S_ISREG(status.st_mode);
}

// "[LOADER/][MODULE/]pkg.Class$Inner.method(FILE:LINE)" when ROOT/pkg/FILE is a file.
TracePlace sourcePlace(string_view frame, const char *root) {
    const size_t open = frame.find('(');
    const size_t colon = frame.rfind(':');
    if (open == string_view::npos || colon == string_view::npos || colon < open ||
        !endsWith(frame, ")"))
        return {};
    const size_t slash = frame.rfind('/', open);
    const size_t methodStart = slash == string_view::npos ? 0 : slash + 1;
    const string_view method = part(frame, methodStart, open - methodStart);
    const string_view file = part(frame, open + 1, colon - open - 1);
    const string_view line = part(frame, colon + 1, frame.size() - colon - 2);
    const size_t dot = method.rfind('.');
    if (dot == 0 || dot == string_view::npos || !endsWith(file, ".java") ||
        file.find('/') != string_view::npos || line.empty() || line.front() < '1' ||
        line.front() > '9' || line.find_first_not_of("0123456789") != string_view::npos)
        return {};
    string_view outer = part(method, 0, dot);
    outer = part(outer, 0, outer.find('$'));
    const size_t packageEnd = outer.rfind('.');
    const string_view package = packageEnd == string_view::npos ? "" : part(outer, 0, packageEnd);

    char path[PATH_MAX];
    size_t length = 0;
    const auto append = [&](string_view part, bool dotsAsSlashes) {
        for (char c : part)
            if (length + 1 < sizeof path)
                path[length++] = dotsAsSlashes && c == '.' ? '/' : c;
    };
    append(root, false);
    append("/", false);
    if (!package.empty()) {
        append(package, true);
        append("/", false);
    }
    append(file, false);
    if (length + 1 >= sizeof path)
        return {};
    path[length] = '\0';
    return isFile(path) ? TracePlace{file, line} : TracePlace{};
}

// The first frame in the student's sources between the lines at `from` and `to`.
TracePlace placeIn(string_view text, size_t from, size_t to, const char *root) {
    Lines lines{part(text, 0, to), from};
    string_view line;
    size_t start;
    while (lines.next(line, start))
        if (startsWith(line, "\tat "))
            if (const TracePlace place = sourcePlace(part(line, 4), root); !place.file.empty())
                return place;
    return {};
}

} // namespace

TracePlace firstTracePlace(std::string_view text, const char *root) {
    // Where the last trace's frames begin: a frame line after a line that is none of a trace's.
    Lines lines{text};
    string_view line;
    size_t start;
    size_t traceStart = string_view::npos;
    bool inTrace = false;
    for (bool first = true; lines.next(line, start); first = false) {
        if (first)
            continue;
        const bool frame = frameLine(line);
        if (frame && !inTrace)
            traceStart = start;
        inTrace = frame || (inTrace && traceLine(line));
    }
    if (traceStart == string_view::npos)
        return {};
    Lines trace{text, traceStart};
    size_t end = text.size();
    for (bool first = true; trace.next(line, start); first = false)
        if (!first && !traceLine(line)) {
            end = start;
            break;
        }
    // From the last "Caused by:" block, the root cause, outwards, each block up to where the one
    // inside it begins.
    for (size_t stop = end;;) {
        size_t block = traceStart;
        Lines blocks{part(text, 0, stop), traceStart};
        while (blocks.next(line, start))
            if (start < stop && startsWith(line, "Caused by: "))
                block = start;
        if (const TracePlace place = placeIn(text, block, stop, root); !place.file.empty())
            return place;
        if (block == traceStart)
            return {};
        stop = block;
    }
}

} // namespace tamso
