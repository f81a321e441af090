/*
 * Watches the application's events for menus being shown and pulls one that overhangs its window
 * back to the left. The filter returns false in each case, so the show goes on as usual.
 */
#include "core/widgets/menu_placement.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QPointer>

namespace merivane {

namespace {

class MenuPlacement : public QObject {
public:
    explicit MenuPlacement(QWidget* window)
        : QObject(window)
        , window_(window)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* menu = qobject_cast<QMenu*>(watched);
        QWidget* opener = menu ? menu->parentWidget() : nullptr;
        if (!opener || qobject_cast<QMenu*>(opener) || !window_ || opener->window() != window_)
            return false;
        const QRect frame(window_->mapToGlobal(QPoint(0, 0)), window_->size());
        const QRect at = menu->geometry();
        // QRect::right() is left + width - 1, hence the + 1: in a frame from 0 to 999, a menu 200
        // wide moves to 800. A menu wider than the window starts at its left edge.
        if (at.right() > frame.right())
            menu->move(std::max(frame.left(), frame.right() + 1 - at.width()), at.top());
        return false;
    }

private:
    QPointer<QWidget> window_;
};

} // namespace

void keepMenusInside(QWidget* window)
{
    qApp->installEventFilter(new MenuPlacement(window));
}

} // namespace merivane
