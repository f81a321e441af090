/*
 * Draws icons as text: an icon's value becomes a one-character string, which the icon font paints
 * either into a new pixmap for a QIcon or straight onto the caller's painter.
 */
#include "core/theme/app_icons.h"

#include "core/theme/app_theme.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

namespace merivane {

QString glyphOf(AppIcon icon)
{
    // The enum value is itself the UTF-16 code unit, so it must fit 16 bits; `none` draws nothing.
    return icon == AppIcon::none ? QString() : QString(QChar(char16_t(icon)));
}

QFont iconFont(double pixels)
{
    QFont font(iconFamily());
    font.setPointSizeF(pointsForPixels(pixels));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QIcon iconOf(AppIcon icon, const QColor& colour, int pixels)
{
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // Sized in device pixels: 16 at ratio 2 gives 32x32, while painting below still uses 0 to 16.
    QPixmap pixmap(QSize(pixels, pixels) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(colour);
    painter.setFont(iconFont(pixels));
    painter.drawText(QRectF(0, 0, pixels, pixels), Qt::AlignCenter, glyphOf(icon));
    painter.end();
    return QIcon(pixmap);
}

// Leaves its pen, brush and font set on the caller's painter.
void paintCheckDisc(QPainter& painter, const QRectF& disc, const QColor& fill, const QColor& ink, double pixels)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(disc);
    painter.setFont(iconFont(pixels));
    painter.setPen(ink);
    painter.drawText(disc, Qt::AlignCenter, glyphOf(AppIcon::check));
}

} // namespace merivane
