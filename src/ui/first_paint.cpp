#include "first_paint.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace tamso {

namespace {

class FirstPaintWatch final : public QObject {
public:
    // Owned by the window, so that a program that ends before the first paint frees it too.
    FirstPaintWatch(QWidget *window, std::function<void()> work)
        : QObject(window), window_(window), work_(std::move(work)) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (done_)
            return false;
        switch (event->type()) {
        case QEvent::Paint:
            if (watched == window_) {
                done_ = true;
                // Queued, so that the painted frame reaches the screen first.
                QTimer::singleShot(0, this, [this] { finish(); });
            }
            break;
        case QEvent::Show:
            // Another window first, such as a warning at start-up: it gets the icon too.
            if (watched != window_ && watched->isWidgetType() &&
                static_cast<QWidget *>(watched)->isWindow()) {
                done_ = true;
                finish();
            }
            break;
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            done_ = true;
            finish();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void finish() {
        qApp->removeEventFilter(this);
        work_();
        deleteLater();
    }

    QWidget *window_;
    std::function<void()> work_;
    bool done_ = false;
};

} // namespace

void runAfterFirstPaint(QWidget *window, std::function<void()> work) {
    new FirstPaintWatch(window, std::move(work));
}

} // namespace tamso
