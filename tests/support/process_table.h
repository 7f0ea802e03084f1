// The machine's processes as /proc shows them, for tests that look for what a run left behind.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tamso::test {

/// The text of /proc/PID/cmdline with its NULs as blanks; empty once the process is gone.
QByteArray commandLineOf(const QString &pid);
/// The parent's pid, or 0 once the process is gone.
int parentOf(const QString &pid);
/// The processes but this one whose command line holds `text`.
QStringList processesWith(const QByteArray &text);
/// Those of them whose parent is `parent`: other tests may run the same program at the same time.
QStringList childrenWith(const QByteArray &text, int parent);

} // namespace tamso::test
