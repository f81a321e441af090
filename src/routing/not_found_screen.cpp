/*
 * The constructor creates the widgets without texts, and build() fills them in from the
 * localisation it watches. The button leads back through the router.
 */
#include "routing/not_found_screen.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/widgets/empty_state.h"
#include "routing/app_router.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace merivane {

NotFoundScreen::NotFoundScreen(QWidget* parent)
    : ConsumerWidget(parent)
    , home_(new QPushButton(this))
    , state_(new EmptyState(AppIcon::exploreOff, QString(), QString(), home_, this))
{
    setObjectName(QStringLiteral("notFoundScreen"));
    home_->setObjectName(QStringLiteral("goHome"));
    home_->setProperty("variant", QStringLiteral("filled"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(state_);
    // The router is read at the click, and without one the click does nothing. go() replaces the
    // whole stack, so the location that failed is not left behind to return to.
    connect(home_, &QPushButton::clicked, this, [this]() {
        if (auto router = ref().read(goRouterProvider))
            router->go(pathOf(AppRoute::home));
    });
}

void NotFoundScreen::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    state_->setTitle(l10n->translate("NotFoundScreen", "Nothing here"));
    state_->setMessage(l10n->translate("NotFoundScreen", "The address may have changed."));
    home_->setText(l10n->translate("NotFoundScreen", "Back to the dashboard"));
}

} // namespace merivane
