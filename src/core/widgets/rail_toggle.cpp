/*
 * Builds a round arrow button whose icon, tooltip and colours are chosen once, in the constructor,
 * from the collapsed flag and the parent's theme. It stores no state and a click only runs the
 * callback, so nothing here turns the arrow afterwards.
 */
#include "core/widgets/rail_toggle.h"

#include "core/l10n/widget_l10n.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"

namespace merivane {

RailToggle::RailToggle(bool collapsed, std::function<void()> onToggle, QWidget* parent)
    : QToolButton(parent)
{
    setObjectName(QStringLiteral("railToggle"));
    const auto l10n = l10nFor(parent);
    const AppTheme theme = AppTheme::of(parent);
    const AppColors& c = theme.colors();
    setFixedSize(26, 26);
    setCursor(Qt::PointingHandCursor);
    setIcon(iconOf(collapsed ? AppIcon::chevronRight : AppIcon::chevronLeft, c.onSurfaceVariant, 18));
    setIconSize(QSize(18, 18));
    setToolTip(collapsed ? l10n->translate("RailToggle", "Expand menu")
                         : l10n->translate("RailToggle", "Collapse menu"));
    // The radius is half the fixed side of 26, which makes the square a circle.
    setStyleSheet(QStringLiteral("QToolButton { background: %1; border: 1px solid %2; border-radius: 13px; padding: 0; }"
                                 "QToolButton:hover { background: %3; }")
                      .arg(c.surfaceContainerHigh.name(), c.outlineVariant.name(), c.surfaceContainerHighest.name()));
    connect(this, &QToolButton::clicked, this, [onToggle] { onToggle(); });
}

} // namespace merivane
