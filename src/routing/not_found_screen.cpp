#include "routing/not_found_screen.h"

#include "core/l10n/app_l10n_provider.h"
#include "routing/app_router.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace merivane {

NotFoundScreen::NotFoundScreen(QWidget* parent)
    : ConsumerWidget(parent)
    , title_(new QLabel(this))
    , message_(new QLabel(this))
    , home_(new QPushButton(this))
{
    setObjectName(QStringLiteral("notFoundScreen"));
    title_->setObjectName(QStringLiteral("title"));
    message_->setObjectName(QStringLiteral("message"));
    home_->setObjectName(QStringLiteral("goHome"));
    QFont font = title_->font();
    font.setPointSizeF(font.pointSizeF() * 1.4);
    font.setBold(true);
    title_->setFont(font);
    title_->setAlignment(Qt::AlignCenter);
    message_->setAlignment(Qt::AlignCenter);
    home_->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(title_);
    layout->addWidget(message_);
    layout->addSpacing(16);
    layout->addWidget(home_, 0, Qt::AlignHCenter);
    layout->addStretch(1);

    connect(home_, &QPushButton::clicked, this, [this]() {
        if (auto router = ref().read(goRouterProvider))
            router->go(pathOf(AppRoute::home));
    });
}

void NotFoundScreen::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    title_->setText(l10n->pick("Asgjë këtu", "Nothing here", "Ništa ovde"));
    message_->setText(l10n->pick("Adresa mund të ketë ndryshuar.", "The address may have changed.",
                                 "Adresa je možda promenjena."));
    home_->setText(l10n->pick("Kthehu te paneli", "Back to the dashboard", "Nazad na panel"));
}

} // namespace merivane
