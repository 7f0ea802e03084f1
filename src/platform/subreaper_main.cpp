// tamso-subreaper REPORT-FILE PROGRAM [ARGUMENT...]: a test run's program below a subreaper.
#include "platform/subreaper.h"

#include <cstdio>

int main(int argc, char **argv) {
    if (argc < 3) {
        std::fputs("usage: tamso-subreaper REPORT-FILE PROGRAM [ARGUMENT...]\n", stderr);
        return 127;
    }
    return tamso::platform::runBelowSubreaper(argv + 2, argv[1]);
}
