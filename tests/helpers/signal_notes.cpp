// A stand-in for java in the Stop tests: notes SIGINT and SIGUSR1 in arrival order and goes on.
//   signal_notes PATH     writes its pid to PATH.ready once both are held for it, then appends
//                         "INT" or "USR1" to PATH.signals, a line each, for every one taken
// Held signals are taken lowest number first, so an INT sent before a USR1 is always noted first.
#include <csignal>
#include <cstdio>
#include <string>
#include <unistd.h>

int main(int argc, char *argv[]) {
    if (argc < 2)
        return 2;
    const std::string path = argv[1];
    sigset_t held;
    sigemptyset(&held);
    sigaddset(&held, SIGINT);
    sigaddset(&held, SIGUSR1);
    sigprocmask(SIG_BLOCK, &held, nullptr);
    const std::string made = path + ".new";
    if (FILE *ready = std::fopen(made.c_str(), "w")) {
        std::fprintf(ready, "%d\n", int(getpid()));
        std::fclose(ready);
    }
    std::rename(made.c_str(), (path + ".ready").c_str());
    for (;;) {
        const int number = sigwaitinfo(&held, nullptr);
        if (number < 0)
            continue;
        if (FILE *notes = std::fopen((path + ".signals").c_str(), "a")) {
            std::fputs(number == SIGINT ? "INT\n" : "USR1\n", notes);
            std::fclose(notes);
        }
    }
}
