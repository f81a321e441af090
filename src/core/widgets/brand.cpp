/*
 * Draws a logo from fixed shapes and sets it in a row with the product name. The drawing is a
 * static function that needs just a painter and an area, so it works outside a widget too; the
 * widget's paint event hands it its own rectangle. The row takes its measures from one size and
 * recolours the name when the palette or the parent changes.
 */
#include "core/widgets/brand.h"

#include "core/theme/app_theme.h"
#include "core/widgets/text_style.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace merivane {

BrandMark::BrandMark(double size, QWidget* parent)
    : QWidget(parent)
    , size_(size)
{
    // A fractional size is rounded up, so 28.5 gives a widget of 29 pixels. paintEvent passes the
    // whole rectangle on, and the mark then fills all 29.
    setFixedSize(qCeil(size), qCeil(size));
    setAttribute(Qt::WA_TranslucentBackground);
}

QSize BrandMark::sizeHint() const { return {qCeil(size_), qCeil(size_)}; }

void BrandMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, rect());
}

void BrandMark::paint(QPainter& painter, const QRectF& area)
{
    // In an area of 40 by 60 one unit is 0.4 pixels, so the point (30, 6) lands 12 pixels right of
    // and 2.4 below the top left corner.
    const double u = qMin(area.width(), area.height()) / 100.0;
    auto at = [&](double x, double y) { return QPointF(area.left() + x * u, area.top() + y * u); };
    auto polygon = [&](std::initializer_list<std::pair<double, double>> points, QRgb colour) {
        QPolygonF shape;
        for (const auto& [x, y] : points)
            shape << at(x, y);
        painter.setBrush(QColor::fromRgba(colour));
        painter.drawPolygon(shape);
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    polygon({{30, 6}, {38, 6}, {38, 66}, {30, 66}}, BrandColors::gold);
    polygon({{38, 6}, {92, 38}, {38, 52}}, BrandColors::gold);
    polygon({{46, 50}, {92, 42}, {92, 66}, {46, 94}}, BrandColors::gold);
    // The dark band overlaps the gold shapes, so it has to be drawn after them.
    polygon({{38, 50}, {92, 36}, {92, 42}, {46, 55}}, BrandColors::dark);
    painter.setBrush(QColor::fromRgba(BrandColors::gold));
    painter.drawRoundedRect(QRectF(at(12, 34), at(36, 48)), 5 * u, 5 * u);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor::fromRgba(BrandColors::dark), 2.2 * u));
    painter.drawEllipse(at(22, 41), 4 * u, 4 * u);
    painter.restore();
}

BrandLockup::BrandLockup(double size, bool onDark, QWidget* parent)
    : QWidget(parent)
    , onDark_(onDark)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // For a size of 40 the gap is 12 pixels, the mark 38 and the text size 20.
    row->setSpacing(qRound(0.3 * size));
    row->addWidget(new BrandMark(0.95 * size, this));
    name_ = new ElidedLabel(productName(), this);
    name_->setObjectName(QStringLiteral("productName"));
    name_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    TextStyle style {interFamily(), 0.5 * size, 800, 0.07 * size, 1.0, {}};
    name_->setFont(style.font());
    row->addWidget(name_, 1);
    applyColours();
}

QString BrandLockup::productName() const { return QStringLiteral("MERIVANE"); }

void BrandLockup::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The theme is looked up from this widget, so a new parent can mean another text colour.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
        applyColours();
}

void BrandLockup::applyColours()
{
    const QColor colour = onDark_ ? AppTheme::dark().colors().onSurface : AppTheme::of(this).colors().onSurface;
    QPalette p = name_->palette();
    // An unchanged colour leaves the label's palette alone, which spares a palette change and
    // repaint on each such event.
    if (p.color(QPalette::WindowText) == colour)
        return;
    p.setColor(QPalette::WindowText, colour);
    name_->setPalette(p);
}

} // namespace merivane
