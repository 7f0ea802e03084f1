// The signals that ask a desktop program to end (a logout, a closed terminal), as a Qt signal.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace tamso::platform {

class TerminationSignals final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TerminationSignals)
public:
    /// Catches SIGTERM and SIGHUP from now on, one object at a time; each arrival is reported by
    /// received() from the event loop, however early it came. A SIGHUP ignored until now (nohup)
    /// is caught and dropped: Tamso goes on, the programs it starts get the default. With no
    /// descriptor left for its pipe, it catches nothing.
    explicit TerminationSignals(QObject *parent = nullptr);
    /// Gives both signals their former handling back.
    ~TerminationSignals() override;

signals:
    /// SIGTERM or SIGHUP arrived.
    void received(int signalNumber);

private:
    void drain();

    int pipe_[2] = {-1, -1};
    QSocketNotifier *notifier_ = nullptr;
};

} // namespace tamso::platform
