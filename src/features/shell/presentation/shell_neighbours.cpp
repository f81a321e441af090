/*
 * Builds the assistant button in one of two shapes fixed at construction, and opens the assistant
 * on each click.
 */
#include "features/shell/presentation/shell_neighbours.h"

#include "core/l10n/widget_l10n.h"
#include "features/assistant/presentation/assistant_panel.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "features/shell/presentation/nav_item.h"
#include "routing/app_route.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace merivane {

AssistantFab::AssistantFab(bool extended, QWidget* parent)
    : QWidget(parent)
    , button_(new QToolButton(this))
{
    setObjectName(QStringLiteral("assistantFab"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(button_);
    const auto l10n = l10nFor(this);
    const QString label = l10n->translate("ShellNeighbours", "Ask the accountant");
    const AppTheme theme = AppTheme::of(this);
    const AppColors& c = theme.colors();
    button_->setObjectName(QStringLiteral("assistantButton"));
    button_->setCursor(Qt::PointingHandCursor);
    button_->setIcon(iconOf(AppIcon::autoAwesome, c.onPrimaryContainer, 20));
    button_->setIconSize(QSize(20, 20));
    // The wide shape shows the label beside the icon and fixes only its height, so a longer
    // translation can widen it; the compact one has no room for text and keeps the same label as
    // its tooltip.
    if (extended) {
        button_->setText(label);
        button_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button_->setFixedHeight(48);
    } else {
        button_->setToolTip(label);
        button_->setFixedSize(48, 48);
    }
    // The radius follows the shape: 24 is half of the compact button's 48, which makes it a
    // circle, while 16 on the 48 high wide button leaves rounded corners with straight sides.
    button_->setStyleSheet(QStringLiteral("QToolButton { background: %1; color: %2; border: none; border-radius: %3px;"
                                          " padding: 0 16px; font-weight: 600; }")
                               .arg(c.primaryContainer.name(), c.onPrimaryContainer.name())
                               .arg(extended ? 16 : 24));
    adjustSize();
    connect(button_, &QToolButton::clicked, this, [this] { QCoro::connect(showAssistant(this), this, [] {}); });
}

} // namespace merivane
