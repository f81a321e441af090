/*
 * Collects pointer strokes, shows them and renders them to PNG. Pointer events on the pad call
 * start and extend on the controller, whose changed signal makes the pad repaint from the current
 * strokes. Screen and PNG go through the same SignaturePainter, so the curves match; only the
 * colour differs, theme on screen and fixed ink in the picture. The pad reports its size on every
 * resize, and toPng gives no picture until that size is non-empty.
 */
#include "features/capture/presentation/signature_pad.h"

#include "core/theme/app_theme.h"

#include <QBuffer>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTabletEvent>

#include <cmath>

namespace merivane {

void SignatureController::start(QPointF point)
{
    strokes_.append(std::make_shared<const QList<QPointF>>(QList<QPointF> {point}));
    Q_EMIT changed();
}

void SignatureController::extend(QPointF point)
{
    if (strokes_.isEmpty()) {
        start(point);
        return;
    }
    // The points are copied and the stroke replaced, because lists handed out by strokes() share
    // the old one and must keep what they had.
    QList<QPointF> points = *strokes_.last();
    points.append(point);
    strokes_.last() = std::make_shared<const QList<QPointF>>(std::move(points));
    Q_EMIT changed();
}

void SignatureController::undo()
{
    if (strokes_.isEmpty())
        return;
    strokes_.removeLast();
    Q_EMIT changed();
}

void SignatureController::clear()
{
    strokes_.clear();
    Q_EMIT changed();
}

QCoro::Task<std::optional<QByteArray>> SignatureController::toPng() const
{
    // The strokes are taken before anything else, so a later change does not reach this picture.
    const QList<SignatureStroke> strokes = strokes_;
    // The canvas size only decides whether there is a picture; its dimensions come from the
    // strokes. Past this check the first stroke and its first point exist.
    if (strokes.isEmpty() || canvasSize_.isEmpty())
        co_return std::nullopt;
    double minX = strokes.first()->first().x(), maxX = minX, minY = strokes.first()->first().y(), maxY = minY;
    for (const SignatureStroke& stroke : strokes)
        for (const QPointF& point : *stroke) {
            minX = std::min(minX, point.x());
            maxX = std::max(maxX, point.x());
            minY = std::min(minY, point.y());
            maxY = std::max(maxY, point.y());
        }
    // Points from x 10 to 110 give (100 + 24) * 2 = 248 pixels; a single dot gives 48 by 48.
    const int width = int(std::ceil((maxX - minX + 2 * pngMargin) * pngScale));
    const int height = int(std::ceil((maxY - minY + 2 * pngMargin) * pngScale));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels.
    image.fill(Qt::transparent);
    {
        // The block ends the painter before the image is converted and saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(pngScale, pngScale);
        // Set after the scale, so the shift is in stroke units: the leftmost point lands at 12,
        // which is pixel 24.
        painter.translate(pngMargin - minX, pngMargin - minY);
        SignaturePainter::draw(painter, strokes, QColor::fromRgba(inkColour));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG") || bytes.isEmpty())
        co_return std::nullopt;
    co_return bytes;
}

void SignaturePainter::draw(QPainter& painter, const QList<SignatureStroke>& strokes, const QColor& colour)
{
    painter.save();
    const QPen pen(colour, strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (const SignatureStroke& stroke : strokes) {
        const QList<QPointF>& points = *stroke;
        // The dot's radius is half the stroke width, so a tap is as thick as a line.
        if (points.size() == 1) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawEllipse(points.first(), dotRadius, dotRadius);
            continue;
        }
        // Each sample is the control point of a curve that ends midway to the next, so consecutive
        // samples join smoothly; the last half segment is straight.
        QPainterPath path(points.first());
        // For (0,0), (10,0), (10,10) the curves end at (5,0) and (10,5), then a line reaches
        // (10,10).
        for (qsizetype i = 1; i < points.size(); ++i)
            path.quadTo(points[i - 1], (points[i - 1] + points[i]) / 2);
        path.lineTo(points.last());
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    painter.restore();
}

SignaturePad::SignaturePad(SignatureController* controller, int height, QString hint, QWidget* parent)
    : QWidget(parent)
    , controller_(controller)
    , hint_(std::move(hint))
{
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::CrossCursor);
    // Pen moves now arrive while hovering too, which is why tabletEvent checks the buttons before
    // extending.
    setAttribute(Qt::WA_TabletTracking);
    connect(controller_, &SignatureController::changed, this, qOverload<>(&QWidget::update));
}

QSize SignaturePad::sizeHint() const { return {480, height()}; }

void SignaturePad::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    controller_->setCanvasSize(QSizeF(width(), height()));
}

void SignaturePad::paintEvent(QPaintEvent*)
{
    const AppTheme theme = AppTheme::of(this);
    const AppColors& c = theme.colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards, so the one-pixel outline stays inside the widget.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(frame, 12, 12);
    painter.fillPath(shape, c.surfaceContainerLowest);
    painter.save();
    painter.setClipPath(shape);
    SignaturePainter::draw(painter, controller_->strokes(), c.onSurface);
    if (controller_->isEmpty()) {
        painter.setFont(theme.text().bodySmall.font());
        painter.setPen(c.onSurfaceVariant);
        painter.drawText(rect(), Qt::AlignCenter, hint_);
    }
    // Drops the clip before the outline is drawn; it would cut off the outer half of the line.
    painter.restore();
    painter.setPen(QPen(c.outline, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
}

void SignaturePad::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        controller_->start(event->position());
}

void SignaturePad::mouseMoveEvent(QMouseEvent* event)
{
    // A move event carries the held buttons in buttons(); its button() is always NoButton.
    if (event->buttons() & Qt::LeftButton)
        controller_->extend(event->position());
}

void SignaturePad::tabletEvent(QTabletEvent* event)
{
    if (event->type() == QEvent::TabletPress)
        controller_->start(event->position());
    else if (event->type() == QEvent::TabletMove && event->buttons() != Qt::NoButton)
        controller_->extend(event->position());
    // An ignored tablet event makes Qt send a mouse event as well, which would record the same
    // stroke twice.
    event->accept();
}

} // namespace merivane
