// The runs this Tamso started, watched in the private directory until each one ends.
#pragma once

#include "run_trace.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

namespace tamso {

class RunWatch final : public QObject {
    Q_OBJECT
public:
    explicit RunWatch(QObject *parent = nullptr);

    /// Watches the run of `scriptPath` ("run-XXXXXX.sh") until the agent's copy of its standard
    /// error ("run-XXXXXX.err") appears, or its pid file goes without one (a killed runtime).
    void watch(const QString &scriptPath, const QString &className, const QString &packageRoot);
    qsizetype watchedCount() const { return runs_.size(); }

signals:
    /// The run's end, with the last trace its standard error held (none: an empty trace).
    void ended(const QString &className, const QString &packageRoot, const tamso::RunTrace &trace);

private:
    struct Run {
        QString base; // the script's path without ".sh"
        QString className;
        QString packageRoot;
        bool started = false; // its pid file was seen
    };
    void check();

    QList<Run> runs_;
    QFileSystemWatcher watcher_; // the directory, only while a run is watched
};

} // namespace tamso
