// Starting a program by Tamso's own fork and exec, so that a failed start gives its real errno.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace tamso::platform {

/// A program call made ready before a fork: the child then needs no memory of its own.
class PreparedExec {
    Q_DISABLE_COPY_MOVE(PreparedExec)
public:
    /// `program` a path, or a bare name searched on PATH; `environment` as NAME=VALUE lines.
    PreparedExec(const QString &program, const QStringList &arguments,
                 const QStringList &environment);
    ~PreparedExec() = default;

    /// In a child between fork and exec (async-signal-safe): becomes the program, or returns the
    /// errno of the failed exec (of a PATH search: EACCES if any candidate said so, as sh does).
    int exec() const noexcept;

private:
    std::vector<QByteArray> paths_;
    bool searched_ = false;
    std::vector<QByteArray> words_;
    std::vector<QByteArray> variables_;
    std::vector<char *> argv_;
    std::vector<char *> envp_;
};

/// Starts the program in a session of its own with Tamso's environment and returns at once,
/// leaving nothing to reap: 0 once it runs, else the errno of the failed start.
int startDetached(const QString &program, const QStringList &arguments);

} // namespace tamso::platform
