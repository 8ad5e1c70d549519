#include "first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace tavrin {

namespace {

class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(QWidget *window, QObject *context, std::function<void()> then)
        : QObject(context)
        , m_then(std::move(then))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                m_then();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> m_then;
};

} // namespace

void whenFirstPainted(QWidget *window, QObject *context, std::function<void()> then)
{
    new FirstPaintWatch(window, context, std::move(then));
}

} // namespace tavrin
