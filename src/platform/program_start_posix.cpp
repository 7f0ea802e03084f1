#include "program_start.h"

#include <QFile>
#include <QProcessEnvironment>

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tamso::platform {

namespace {

std::vector<char *> pointersTo(std::vector<QByteArray> &texts) {
    std::vector<char *> pointers;
    for (QByteArray &text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// What exec said, or 0 when the pipe closed because the program runs.
int statusFrom(int fd) {
    int error = 0;
    ssize_t n = 0;
    while ((n = ::read(fd, &error, sizeof error)) < 0 && errno == EINTR) {
    }
    return n == sizeof error ? error : 0;
}

} // namespace

PreparedExec::PreparedExec(const QString &program, const QStringList &arguments,
                           const QStringList &environment) {
    const QByteArray name = QFile::encodeName(program);
    searched_ = !name.isEmpty() && !name.contains('/');
    if (!searched_)
        paths_.push_back(name);
    else
        for (const QByteArray &folder : qgetenv("PATH").split(':'))
            if (!folder.isEmpty()) // an empty entry would mean the working directory
                paths_.push_back(folder + '/' + name);
    words_.push_back(name);
    for (const QString &argument : arguments)
        words_.push_back(argument.toLocal8Bit());
    for (const QString &variable : environment)
        variables_.push_back(variable.toLocal8Bit());
    argv_ = pointersTo(words_);
    envp_ = pointersTo(variables_);
}

// Also run after a vfork, on the parent's stack: no sanitizer poison may stay behind there.
__attribute__((no_sanitize("address"))) int PreparedExec::exec() const noexcept {
    int failure = ENOENT;
    for (const QByteArray &path : paths_) {
        ::execve(path.constData(), argv_.data(), envp_.data());
        if (!searched_ || (errno != ENOENT && errno != ENOTDIR && errno != EACCES))
            return errno;
        if (errno == EACCES)
            failure = EACCES;
    }
    return failure;
}

// Two forks, as a detached start needs: the middle child ends at once and is reaped here, so the
// program becomes init's. Its exec's errno comes back through a pipe that closes on success.
int startDetached(const QString &program, const QStringList &arguments) {
    const PreparedExec call(program, arguments,
                            QProcessEnvironment::systemEnvironment().toStringList());
    int status[2];
    if (::pipe2(status, O_CLOEXEC) != 0)
        return errno;
    const pid_t middle = ::fork();
    if (middle == 0) {
        ::setsid();
        const pid_t child = ::fork();
        const int error = child == 0 ? call.exec() : child < 0 ? errno : 0;
        if (error != 0)
            (void)!::write(status[1], &error, sizeof error);
        ::_exit(error == 0 ? 0 : 127);
    }
    const int forkError = middle < 0 ? errno : 0;
    ::close(status[1]);
    if (middle > 0)
        while (::waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
        }
    const int error = forkError != 0 ? forkError : statusFrom(status[0]);
    ::close(status[0]);
    return error;
}

} // namespace tamso::platform
