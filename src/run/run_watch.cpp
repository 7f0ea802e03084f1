/*
 * Reports how started runs end by looking for files that share the script's base name. watch()
 * adds a run and has its directory watched; a change there leads to check(), which emits ended()
 * for a run whose ".err" file exists and silently drops one whose ".pid" file came and went
 * without it.
 */
#include "run_watch.h"

#include <QFile>
#include <QFileInfo>

namespace tamso {

namespace {

constexpr qint64 keptBytes = 1 << 20; // as much as the agent keeps

// The copy's text, and the copy gone: nobody else reads it.
QString takeCopy(const QString &path) {
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) {
        if (file.size() > keptBytes)
            file.seek(file.size() - keptBytes);
        bytes = file.read(keptBytes);
    }
    file.remove();
    return QString::fromUtf8(bytes);
}

} // namespace

RunWatch::RunWatch(QObject *parent) : QObject(parent) {
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &RunWatch::check);
}

void RunWatch::watch(const QString &scriptPath, const QString &className,
                     const QString &packageRoot) {
    QString base = scriptPath;
    if (base.endsWith(QStringLiteral(".sh")))
        base.chop(3);
    runs_.append({base, className, packageRoot});
    const QString directory = QFileInfo(scriptPath).absolutePath();
    if (!watcher_.directories().contains(directory))
        watcher_.addPath(directory);
    check(); // a run may have ended before the watch began
}

void RunWatch::check() {
    for (qsizetype i = 0; i < runs_.size();) {
        Run &run = runs_[i];
        const QString copy = run.base + QStringLiteral(".err");
        if (QFileInfo::exists(copy)) {
            // Taken off the list before the signal, so a slot that calls watch() cannot report it
            // twice; `run` dangles from here on.
            const Run ended = runs_.takeAt(i);
            emit this->ended(ended.className, ended.packageRoot, parseRunTrace(takeCopy(copy)));
            continue;
        }
        const bool running = QFileInfo::exists(run.base + QStringLiteral(".pid"));
        // A run just started has no pid file yet, so its absence counts only once it was seen.
        if (run.started && !running) {
            runs_.removeAt(i);
            continue;
        }
        run.started = run.started || running;
        ++i;
    }
    if (runs_.isEmpty() && !watcher_.directories().isEmpty())
        watcher_.removePaths(watcher_.directories());
}

} // namespace tamso
