/*
 * Paints a circular progress gauge with its count and percent in the centre. The setters store new
 * numbers and ask for a repaint, and the paint handler takes the arc's length, its colour and the
 * percent from one clamped share, so they agree. The count text shows the stored numbers
 * unclamped.
 */
#include "features/firm/presentation/ring.h"

#include "core/theme/app_theme.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace merivane {

Ring::Ring(int done, int total, int size, QWidget* parent)
    : QWidget(parent)
    , done_(done)
    , total_(total)
    , size_(size)
{
    setObjectName(QStringLiteral("ring"));
    setFixedSize(size_, size_);
}

void Ring::setCounts(int done, int total)
{
    if (done == done_ && total == total_)
        return;
    done_ = done;
    total_ = total;
    update();
}

void Ring::setDiameter(int size)
{
    if (size == size_)
        return;
    size_ = size;
    setFixedSize(size_, size_);
    update();
}

// The cast keeps the division fractional: 3 of 8 gives 0.375, where integers would give 0. The
// clamp holds 9 of 8 at 1.
double Ring::value() const
{
    if (total_ <= 0)
        return 0;
    return std::clamp(double(done_) / total_, 0.0, 1.0);
}

QColor Ring::arcColour() const { return value() >= 1 ? doneColour : progressColour; }

void Ring::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is 10 wide and centred on its path, so an inset of 5 keeps the whole stroke inside
    // the widget.
    const QRectF square = QRectF(0, 0, size_, size_).adjusted(5, 5, -5, -5);
    QColor track(Qt::white);
    track.setAlphaF(0.10f);
    painter.setPen(QPen(track, 10));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(square);
    const double v = value();
    // A share of 0.375 sweeps 0.375 * 360 * 16 = 2160 units, which is 135 degrees.
    if (v > 0) {
        QPen arc(arcColour(), 10);
        arc.setCapStyle(Qt::RoundCap);
        painter.setPen(arc);
        // Qt counts angles anticlockwise from three o'clock in sixteenths of a degree: start at the
        // top (90°) and sweep clockwise (negative).
        painter.drawArc(square, 90 * 16, -int(std::lround(v * 360 * 16)));
    }
    const AppTheme theme = AppTheme::of(this);
    QFont counts = MonoTextStyle::monoStrong(theme.text()).withSize(size_ >= 130 ? 18 : 15).font();
    QFont percent = theme.text().labelSmall.font();
    const QFontMetrics countMetrics(counts);
    const QFontMetrics percentMetrics(percent);
    const int block = countMetrics.height() + percentMetrics.height();
    const int top = (size_ - block) / 2;
    painter.setFont(counts);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, top, size_, countMetrics.height()), Qt::AlignCenter,
                     QStringLiteral("%1/%2").arg(done_).arg(total_));
    painter.setFont(percent);
    QColor faint(Qt::white);
    faint.setAlphaF(0.7f);
    painter.setPen(faint);
    // Rounding can show 100% early: 299 of 300 gives 99.67, shown as 100%, while the arc still has
    // the progress colour.
    painter.drawText(QRect(0, top + countMetrics.height(), size_, percentMetrics.height()), Qt::AlignCenter,
                     QString::number(std::lround(v * 100)) + QLatin1Char('%'));
}

} // namespace merivane
