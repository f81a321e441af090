/*
 * Lays a frameless, translucent dialog over its host window and paints scrim and panel itself. The
 * host's move and resize events arrive through an event filter and lead to place(), which takes
 * the host's rectangle and has the subclass position the panel; painting and the press test both
 * read the panel's geometry from there.
 */
#include "core/widgets/window_overlay.h"

#include "core/theme/app_theme.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace merivane {

WindowOverlay::WindowOverlay(QWidget* window, const QString& objectName, const QString& panelName)
    : QDialog(window, Qt::Dialog | Qt::FramelessWindowHint)
    , window_(window)
{
    setObjectName(objectName);
    setAttribute(Qt::WA_TranslucentBackground);
    setModal(true);
    panel_ = new QWidget(this);
    panel_->setObjectName(panelName);
    // The first place() is left to later code, because placePanel() is still pure virtual while
    // this constructor runs.
    window->installEventFilter(this);
}

void WindowOverlay::place()
{
    coverWindow();
    placePanel();
}

void WindowOverlay::coverWindow()
{
    if (window_)
        setGeometry(QRect(window_->mapToGlobal(QPoint(0, 0)), window_->size()));
}

void WindowOverlay::setPanelFills(bool fills)
{
    fills_ = fills;
    update();
}

bool WindowOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        place();
    return false;
}

void WindowOverlay::resizeEvent(QResizeEvent*) { placePanel(); }

void WindowOverlay::paintEvent(QPaintEvent*)
{
    const AppTheme theme = AppTheme::of(this);
    const AppColors& c = theme.colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), c.scrim);
    painter.setPen(fills_ ? Qt::NoPen : QPen(c.outline, 1));
    painter.setBrush(c.surfaceContainerLowest);
    // The half-pixel inset centres the 1-pixel outline on whole pixels: a panel 100 wide at x 10
    // is stroked from 10.5 to 109.5.
    const QRectF area = QRectF(panel_->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (fills_)
        painter.drawRect(area);
    else
        painter.drawRoundedRect(area, 22, 22);
}

void WindowOverlay::mousePressEvent(QMouseEvent* event)
{
    if (!panel_->geometry().contains(event->position().toPoint())) {
        reject();
        return;
    }
    QDialog::mousePressEvent(event);
}

} // namespace merivane
