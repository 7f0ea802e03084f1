// Windows that repaint but take no input while Tamso waits for an outside program.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

namespace tamso {

/// From its making until release(), every input event (keys, shortcuts, mouse, wheel, touch) is
/// dropped, and a close that the desktop asks of a window is held back; release() delivers the
/// held closes, so that a close sent during a wait is never lost.
class InputPause final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InputPause)
public:
    InputPause();

    /// A window was asked to close meanwhile.
    bool closeHeld() const { return !held_.isEmpty(); }
    /// Takes input again and delivers the held closes, each to its window.
    void release();

signals:
    /// A first close is held.
    void closeRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QPointer<QObject>> held_;
};

} // namespace tamso
