/*
 * Paints a three-quarter arc whose start follows an endless animation from 0 to 360 degrees. The
 * animation starts when the widget is shown and stops when it is hidden, so showing and hiding are
 * all a caller needs to do. Each new value asks for a repaint, and the paint event reads the angle
 * from the animation.
 */
#include "core/widgets/button_spinner.h"

#include "core/theme/app_theme.h"

#include <QPainter>
#include <QVariantAnimation>

namespace merivane {

ButtonSpinner::ButtonSpinner(QWidget* parent, int size, const QColor& colour)
    : QWidget(parent)
    , colour_(colour)
    , turn_(new QVariantAnimation(this))
{
    setFixedSize(size, size);
    setAttribute(Qt::WA_TranslucentBackground);
    turn_->setStartValue(0.0);
    turn_->setEndValue(360.0);
    turn_->setDuration(900);
    turn_->setLoopCount(-1);
    connect(turn_, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

bool ButtonSpinner::isSpinning() const { return turn_->state() == QAbstractAnimation::Running; }

void ButtonSpinner::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    turn_->start();
}

void ButtonSpinner::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    turn_->stop();
}

void ButtonSpinner::paintEvent(QPaintEvent*)
{
    const QColor colour = colour_.isValid() ? colour_ : AppTheme::of(this).colors().onPrimary;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap));
    // The inset of 1 is half the pen's width and keeps the stroke inside the widget.
    const QRectF circle = QRectF(rect()).adjusted(1, 1, -1, -1);
    // Qt counts arc angles in sixteenths of a degree, counterclockwise. The minus sign makes the
    // turn clockwise: at 90 degrees the start is -1440.
    const int start = int(-turn_->currentValue().toDouble() * 16);
    painter.drawArc(circle, start, 270 * 16);
}

} // namespace merivane
