#include "subreaper.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tamso::platform {

namespace {

volatile sig_atomic_t parentEnded = 0;

void noteParentEnded(int) { parentEnded = 1; }

// Reaps on the way the orphans that end meanwhile: a warm runner ends what each run left.
pid_t waitFor(pid_t pid, int *status) {
    for (;;) {
        int ended = 0;
        const pid_t got = ::waitpid(-1, &ended, 0);
        if (got == pid) {
            *status = ended;
            return got;
        }
        if (got < 0 && (errno != EINTR || parentEnded))
            return got;
    }
}

// The pids whose parent is this process, from /proc.
std::set<pid_t> children() {
    std::set<pid_t> found;
    const pid_t self = ::getpid();
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return found;
    while (const dirent *entry = ::readdir(proc)) {
        char path[300];
        std::snprintf(path, sizeof path, "/proc/%s/stat", entry->d_name);
        FILE *stat =
            entry->d_name[0] >= '1' && entry->d_name[0] <= '9' ? std::fopen(path, "re") : nullptr;
        if (!stat)
            continue;
        int pid = 0, parent = 0;
        // "PID (NAME) STATE PPID": the name may hold anything, so read after its last ')'.
        char line[512];
        if (std::fgets(line, sizeof line, stat)) {
            const char *close = std::strrchr(line, ')');
            if (close && std::sscanf(line, "%d", &pid) == 1 &&
                std::sscanf(close + 1, " %*c %d", &parent) == 1 && parent == self)
                found.insert(pid);
        }
        std::fclose(stat);
    }
    ::closedir(proc);
    return found;
}

// Kills every process left below this one until none is: each one's orphans come here in turn.
int endDescendants() {
    std::set<pid_t> ended;
    for (std::set<pid_t> left = children(); !left.empty(); left = children()) {
        for (const pid_t pid : left) {
            ::kill(pid, SIGKILL);
            ended.insert(pid);
        }
        while (::waitpid(-1, nullptr, WNOHANG) > 0) {
        }
        ::usleep(1000);
    }
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    return int(ended.size());
}

void appendCount(const char *reportFile, int ended) {
    if (!reportFile || !*reportFile)
        return;
    const int fd = ::open(reportFile, O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        return;
    char line[32];
    const int n = std::snprintf(line, sizeof line, "ended\t%d\n", ended);
    (void)!::write(fd, line, size_t(n));
    ::close(fd);
}

// Exits as `status` says the program ended: its exit status, or its signal.
[[noreturn]] void endAs(int status) {
    if (WIFSIGNALED(status)) {
        std::signal(WTERMSIG(status), SIG_DFL);
        ::raise(WTERMSIG(status));
    }
    ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
}

// In the watcher: out of the group, told when the first process ends, the reaper of orphans.
[[noreturn]] void watch(char **argv, const char *reportFile, pid_t first, pid_t group) {
    struct sigaction action {};
    action.sa_handler = noteParentEnded;
    ::sigaction(SIGTERM, &action, nullptr);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    ::setpgid(0, 0);
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    if (::getppid() != first)
        parentEnded = 1;
    const pid_t program = parentEnded ? -1 : ::fork();
    if (program == 0) {
        ::setpgid(0, group);
        std::signal(SIGTERM, SIG_DFL);
        ::execvp(argv[0], argv);
        std::perror(argv[0]);
        ::_exit(127);
    }
    int status = 0;
    if (program < 0 || waitFor(program, &status) != program) {
        status = W_EXITCODE(0, SIGKILL);
        if (program > 0)
            ::kill(program, SIGKILL);
    }
    appendCount(reportFile, endDescendants());
    endAs(status);
}

} // namespace

int runBelowSubreaper(char **argv, const char *reportFile) {
    const pid_t self = ::getpid();
    const pid_t watcher = ::fork();
    if (watcher < 0) {
        std::perror("fork");
        return 127;
    }
    if (watcher == 0)
        watch(argv, reportFile, self, ::getpgrp());
    int status = 0;
    while (::waitpid(watcher, &status, 0) < 0 && errno == EINTR) {
    }
    endAs(status);
}

} // namespace tamso::platform
