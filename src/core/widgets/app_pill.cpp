/*
 * Measures and paints a small rounded label, either as a widget or straight onto a caller's
 * painter. The widget holds just its label, tone and icon; its size hint and paint handler pass
 * them to the same static functions a list delegate can call, so both look alike. Measuring and
 * painting share the constants and the font below, and must change together.
 */
#include "core/widgets/app_pill.h"

#include "core/theme/app_theme.h"

#include <QPainter>
#include <QPainterPath>

namespace merivane {

namespace {
constexpr int horizontalPadding = 8;
constexpr int verticalPadding = 3;
constexpr int iconSize = 13;
constexpr int iconGap = 5;

// Used for measuring as well as drawing; a different font in either place would make labels elide
// or leave gaps.
QFont pillFont() { return TextStyle {interFamily(), 12, 500, 0, 1.2, {}}.font(); }
} // namespace

QString toName(PillTone tone)
{
    switch (tone) {
    case PillTone::neutral:
        return QStringLiteral("neutral");
    case PillTone::accent:
        return QStringLiteral("accent");
    case PillTone::success:
        return QStringLiteral("success");
    case PillTone::warning:
        return QStringLiteral("warning");
    case PillTone::danger:
        return QStringLiteral("danger");
    }
    return {};
}

// Compares against the names toName gives, exactly and case-sensitively, so "Success" yields
// nullopt. A new tone must be added to this list as well as to the switch.
std::optional<PillTone> pillToneFromName(const QString& name)
{
    for (PillTone tone : {PillTone::neutral, PillTone::accent, PillTone::success, PillTone::warning, PillTone::danger})
        if (toName(tone) == name)
            return tone;
    return std::nullopt;
}

AppPill::AppPill(const QString& label, PillTone tone, AppIcon icon, QWidget* parent)
    : QWidget(parent)
    , label_(label)
    , tone_(tone)
    , icon_(icon)
{
    setFont(pillFont());
    // The pill may shrink below its hint in width but never grow past it; its height is fixed.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

void AppPill::setLabel(const QString& label)
{
    label_ = label;
    // The hint depends on the label, so the layout has to ask again; a tone change needs just a
    // repaint.
    updateGeometry();
    update();
}

void AppPill::setTone(PillTone tone)
{
    tone_ = tone;
    update();
}

std::pair<QColor, QColor> AppPill::coloursOf(PillTone tone, const AppTheme& theme)
{
    const AppColors& c = theme.colors();
    switch (tone) {
    case PillTone::neutral:
        return {c.surfaceContainerHigh, c.onSurfaceVariant};
    case PillTone::accent:
        return {c.secondaryContainer, c.onSecondaryContainer};
    case PillTone::success:
        return {c.tertiaryContainer, c.onTertiaryContainer};
    case PillTone::warning:
        // This tone takes fixed colours, one pair per brightness, rather than theme roles.
        return theme.isDark() ? std::pair {QColor(0x3A, 0x2A, 0x0C), QColor(0xFB, 0xBF, 0x24)}
                              : std::pair {QColor(0xFF, 0xF1, 0xDB), QColor(0x9A, 0x4B, 0x00)};
    case PillTone::danger:
        return {c.errorContainer, c.onErrorContainer};
    }
    return {c.surfaceContainerHigh, c.onSurfaceVariant};
}

QSize AppPill::sizeFor(const QString& label, AppIcon icon)
{
    const QFontMetrics metrics(pillFont());
    // A label 40 wide gives 40 + 16 + 4 = 60, or 78 with an icon.
    int width = metrics.horizontalAdvance(label) + 2 * horizontalPadding + 4; // slack for rounded advances
    if (icon != AppIcon::none)
        width += iconSize + iconGap;
    return {width, qMax(metrics.height(), iconSize) + 2 * verticalPadding};
}

void AppPill::paint(QPainter& painter, const QRectF& box, const QString& label, PillTone tone, AppIcon icon, const AppTheme& theme)
{
    const auto [background, foreground] = coloursOf(tone, theme);
    // The painter may belong to a delegate, so its pen, brush, font and hints are put back at the
    // end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawRoundedRect(box, 8, 8);
    QRectF content = box.adjusted(horizontalPadding, 0, -horizontalPadding, 0);
    painter.setPen(foreground);
    if (icon != AppIcon::none) {
        painter.setFont(iconFont(iconSize));
        painter.drawText(QRectF(content.left(), content.top(), iconSize, content.height()), Qt::AlignCenter, glyphOf(icon));
        content.setLeft(content.left() + iconSize + iconGap);
    }
    painter.setFont(pillFont());
    // The metrics are those of the painter's current font, so the text font must be set first,
    // after the icon's.
    const QString shown = painter.fontMetrics().elidedText(label, Qt::ElideRight, int(content.width()));
    painter.drawText(content, Qt::AlignLeft | Qt::AlignVCenter, shown);
    painter.restore();
}

QSize AppPill::sizeHint() const { return sizeFor(label_, icon_); }

QSize AppPill::minimumSizeHint() const
{
    const QSize hint = sizeHint();
    // At most 40 wide, so a tight layout can squeeze the pill and the label is elided; shorter
    // pills keep their full width.
    return {qMin(hint.width(), 2 * horizontalPadding + 24), hint.height()};
}

void AppPill::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, QRectF(rect()), label_, tone_, icon_, AppTheme::of(this));
}

} // namespace merivane
