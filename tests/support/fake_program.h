// Programs that stand in for the ones Tamso starts: shell scripts that log each call beside them.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tamso::test {

/// Writes the program `text` (a script with its #! line) at `path`, folders made; with the run
/// bit unless `runnable` is false. Returns `path`.
QString writeProgram(const QString &path, const QByteArray &text, bool runnable = true);

/// A script at `path` that appends its arguments to `path.log` on every call, then runs `then`
/// (which may use "$@"). The log is the sentinel that shows whether and how it ran.
class FakeProgram {
public:
    explicit FakeProgram(const QString &path, const QByteArray &then = {});
    QString path() const { return path_; }
    QString log() const { return path_ + QStringLiteral(".log"); }
    /// Every call so far, each with its arguments in order.
    QList<QStringList> calls() const;
    /// The arguments of call `index` (0 the first), empty when there was no such call.
    QStringList call(qsizetype index = 0) const { return calls().value(index); }

private:
    QString path_;
};

} // namespace tamso::test
