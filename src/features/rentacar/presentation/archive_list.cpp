/*
 * Shows the sold cars as cards, or an empty state when there are none. build() reads the assets,
 * the rentals and the selected company, lets vehicle_archive::soldCars choose, sum and sort, and
 * then replaces the whole content of the layout. cardOf only formats one finished entry; the one
 * judgement it makes is whether the result counts as a gain. No card is kept or updated between
 * builds.
 */
#include "features/rentacar/presentation/archive_list.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_card.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/text_style.h"
#include "features/assets/data/assets_repositories.h"
#include "features/companies/data/companies_repository.h"
#include "features/rentacar/data/rental_repositories.h"
#include "features/rentacar/domain/vehicle_archive.h"
#include "features/rentacar/presentation/rent_shared.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace merivane {

namespace {

const QColor gold(0xE6, 0xB4, 0x22);

// Builds the card from the inside out: body starts without a parent and goes into the AppCard at
// the end, so the theme for the icon is taken from the parent.
QWidget* cardOf(const AppL10n& t, const vehicle_archive::SoldCar& sold, QWidget* parent)
{
    const FixedAsset& car = sold.car;
    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* icon = new QLabel(body);
    icon->setPixmap(iconOf(AppIcon::inventory2, AppTheme::of(parent).colors().onSurfaceVariant, 22).pixmap(22, 22));
    row->addWidget(icon, 0, Qt::AlignTop);

    auto* text = new QVBoxLayout;
    text->setSpacing(4);
    auto* title = styledLabel(car.title(), "titleSmall", nullptr, body);
    title->setObjectName(QStringLiteral("archiveTitle"));
    text->addWidget(title);
    QStringList facts;
    // The sale line, buyer included, stands only with a known sale date; the facts after it are
    // shown for each car.
    if (car.soldOn)
        facts << t.translate("ArchiveList", "Sold %1 to %2").arg(formatDate(*car.soldOn), car.soldTo);
    facts << t.translate("ArchiveList", "Purchase date") + QLatin1Char(' ') + formatDate(car.purchaseDate)
          << t.translate("ArchiveList", "Cost") + QLatin1Char(' ') + formatMoney(car.cost)
          << t.translate("ArchiveList", "Accumulated") + QLatin1Char(' ') + formatMoney(car.accumulated)
          << t.translate("ArchiveList", "Book value") + QLatin1Char(' ') + formatMoney(sold.bookValue)
          << t.translate("ArchiveList", "%n days", nullptr, sold.rentedDays)
          << t.translate("ArchiveList", "Earned") + QLatin1Char(' ') + formatMoney(sold.earned);
    auto* factLine = styledLabel(facts.join(QStringLiteral(" · ")), "bodySmall", "muted", body);
    factLine->setObjectName(QStringLiteral("archiveFacts"));
    factLine->setWordWrap(true);
    text->addWidget(factLine);
    row->addLayout(text, 1);

    auto* figures = new QVBoxLayout;
    figures->setSpacing(4);
    auto* price = styledLabel(formatMoney(sold.price), "monoStrong", nullptr, body);
    price->setObjectName(QStringLiteral("archivePrice"));
    price->setAlignment(Qt::AlignRight);
    figures->addWidget(price);
    // Half a cent of tolerance keeps rounding noise from turning a zero result into a loss: 0 and
    // -0.004 count as a gain, -0.01 does not.
    const bool gain = sold.result >= -0.005;
    auto* result = styledLabel(t.translate("ArchiveList", "Result of the sale") + QLatin1Char(' ')
                                   + signedMoney(sold.result),
                               "bodySmall", gain ? nullptr : "error", body);
    result->setObjectName(QStringLiteral("archiveResult"));
    result->setProperty("gain", gain);
    // A gain gets no tone from styledLabel and takes its colour here; a loss keeps the error tone.
    if (gain)
        result->setStyleSheet(QStringLiteral("color: %1;").arg(gold.name()));
    result->setAlignment(Qt::AlignRight);
    figures->addWidget(result);
    row->addLayout(figures, 0);

    auto* card = new AppCard(body, parent);
    card->setObjectName(QStringLiteral("archiveCard"));
    return card;
}

} // namespace

ArchiveList::ArchiveList(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("archiveList"));
    // The rent-a-car page scrolls as one list, so the cards stand in it directly.
    cards_ = new QVBoxLayout(this);
    cards_->setContentsMargins(0, 0, 0, 0);
    cards_->setSpacing(8);
}

void ArchiveList::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    // A list without a value yet counts as empty, so the empty state can stand here until the data
    // arrives.
    const QList<FixedAsset> assets = ref.watch(assetsStreamProvider).valueOr({});
    const QList<VehicleRental> rentals = ref.watch(rentalsStreamProvider).valueOr({});
    const std::optional<Company> company = ref.watch(selectedCompanyProvider);
    // With no company selected the price is taken whole, as for one that is not VAT-registered.
    const QList<vehicle_archive::SoldCar> sold = vehicle_archive::soldCars(assets, rentals, company && company->isVatRegistered);

    // takeAt gives up the layout item but not its widget, which still belongs to this list, so
    // both are deleted; otherwise old cards would remain beside the new ones. The closing stretch
    // has no widget, and deleting null does nothing.
    while (QLayoutItem* item = cards_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    QWidget* content = this;
    if (sold.isEmpty()) {
        auto* empty = new EmptyState(AppIcon::inventory2, l10n->translate("ArchiveList", "Nothing sold yet"), QString(),
                                     nullptr, content);
        empty->setObjectName(QStringLiteral("archiveEmpty"));
        cards_->addWidget(empty);
    }
    for (const vehicle_archive::SoldCar& car : sold)
        cards_->addWidget(cardOf(*l10n, car, content));
    // Takes up spare height, so that few cards stay at the top instead of spreading out. The loop
    // above removes it again on the next build.
    cards_->addStretch(1);
}

} // namespace merivane
