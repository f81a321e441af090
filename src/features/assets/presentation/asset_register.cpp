/*
 * Prepares assets for the register list and holds the form's logic without any widgets. The list
 * side filters and sorts the assets, counts those with depreciation due and composes their text
 * lines. The form side is a round trip: an asset becomes form values, a category choice may alter
 * them, and saving merges them into a copy of the original. None of the functions changes the
 * assets passed in, so storing a result is left to the caller.
 */
#include "features/assets/presentation/asset_register.h"

#include "core/l10n/app_l10n.h"
#include "core/utils/formats.h"

#include <algorithm>
#include <cmath>

namespace merivane {

// Names compare by character code, so "Zyra" comes before "banka". Assets with equal names keep
// their incoming order.
QList<FixedAsset> registerOf(const QList<FixedAsset>& assets)
{
    QList<FixedAsset> listed;
    for (const FixedAsset& asset : assets)
        if (!asset.isDisposed)
            listed.append(asset);
    std::stable_sort(listed.begin(), listed.end(), [](const FixedAsset& a, const FixedAsset& b) { return a.name < b.name; });
    return listed;
}

// Goes to day 1 before stepping back: 15 January 2025 gives 1 December 2024.
QDate lastMonthBefore(QDate today) { return QDate(today.year(), today.month(), 1).addMonths(-1); }

// Counts assets, not months: one that is three months behind adds 1.
int dueCount(const QList<FixedAsset>& listed, QDate lastMonth)
{
    return int(std::count_if(listed.begin(), listed.end(), [&](const FixedAsset& asset) { return asset.isDueFor(lastMonth); }));
}

// Rounded to a whole percent, halves upward: 3 years give 33 and 8 years give 13 (12.5). A life of
// 0 or less gives 0 and avoids the division.
int yearlyRatePercent(const FixedAsset& asset)
{
    return asset.usefulLifeYears > 0 ? int(std::lround(100.0 / asset.usefulLifeYears)) : 0;
}

QString categoryLabel(const AppL10n& t, AssetCategory category)
{
    switch (category.value()) {
    case AssetCategory::buildings: return t.translate("AssetRegister", "Buildings and structures (5 %)");
    case AssetCategory::machinery: return t.translate("AssetRegister", "Plant and machinery (10 %)");
    case AssetCategory::vehicles: return t.translate("AssetRegister", "Vehicles (20 %)");
    case AssetCategory::equipment: return t.translate("AssetRegister", "Computers and equipment (20 %)");
    case AssetCategory::furniture: return t.translate("AssetRegister", "Furniture (20 %)");
    case AssetCategory::land: return t.translate("AssetRegister", "Land (not depreciated)");
    case AssetCategory::other: return t.translate("AssetRegister", "Other (20 %)");
    }
    // Reached only by a value outside the listed cases. Without a `default`, compilers can warn
    // when a new category has no label.
    return {};
}

// "1 vit", "5 vjet"; "1 year", "5 years"; "1 godina", "3 godine", "5 godina".
static QString yearsText(const AppL10n& t, int years)
{
    return t.translate("AssetRegister", "%n years", nullptr, years);
}

// The percentage comes from the asset's own life, so it can differ from the one in the category
// label: a vehicle with 4 years shows 25 beside "(20 %)".
QString assetTermsLine(const AppL10n& t, const FixedAsset& asset)
{
    const QStringList pieces {
        formatDate(asset.purchaseDate),
        t.translate("AssetRegister", "Cost") + QLatin1Char(' ') + formatMoney(asset.cost),
        categoryLabel(t, asset.category),
        yearsText(t, asset.usefulLifeYears),
        QString::number(yearlyRatePercent(asset)) + t.translate("AssetRegister", " % a year"),
        t.translate("AssetRegister", "Monthly").toLower() + QLatin1Char(' ') + formatMoney(asset.monthly()),
        t.translate("AssetRegister", "Account") + QLatin1Char(' ') + asset.account,
    };
    return pieces.join(QStringLiteral(" · "));
}

QString assetProgressLine(const AppL10n& t, const FixedAsset& asset)
{
    QString line = t.translate("AssetRegister", "Accumulated") + QLatin1Char(' ') + formatMoney(asset.accumulated);
    if (asset.depreciatedThrough)
        line += QStringLiteral(" · ") + formatMonth(*asset.depreciatedThrough, t.localeName());
    return line;
}

// Measured against the full cost, not the depreciable base: cost 1000 with residual value 100 ends
// at 0.9. A zero cost gives 0 instead of a division by zero.
double depreciatedShare(const FixedAsset& asset)
{
    return asset.cost == 0 ? 0 : std::clamp(asset.accumulated / asset.cost, 0.0, 1.0);
}

AssetFormValues formValuesOf(const std::optional<FixedAsset>& asset, QDate today)
{
    if (!asset)
        return {QString(), today, AssetCategory::other, formatNumber(0), QStringLiteral("5"), QStringLiteral("0300")};
    return {asset->name, asset->purchaseDate, asset->category, formatNumber(asset->cost), QString::number(asset->usefulLifeYears),
            asset->account};
}

// The life is always replaced, even one typed by hand, whereas an existing asset keeps the account
// it may already have postings on.
AssetFormValues withCategory(AssetFormValues values, AssetCategory category, bool isNew)
{
    values.category = category;
    values.usefulLife = QString::number(category.years());
    if (isNew)
        values.account = category.account();
    return values;
}

FixedAsset assetFromForm(const AssetFormValues& values, const std::optional<FixedAsset>& existing, const QString& companyId,
                         const QString& freshId)
{
    FixedAsset asset;
    if (existing) {
        // Copying first keeps what the form does not show, such as posted depreciation, residual
        // value and vehicle fields. Changing cost, date or life here leaves `accumulated` as it
        // was, which `hasDrifted` can then detect.
        asset = *existing;
    } else {
        asset.id = freshId;
        asset.companyId = companyId;
    }
    asset.name = values.name.trimmed();
    asset.purchaseDate = values.purchaseDate;
    asset.cost = parseAmount(values.cost);
    bool whole = false;
    const int years = values.usefulLife.trimmed().toInt(&whole);
    // Empty text or "5.5" is not a whole number and falls back to 5. A typed 0 is kept and means
    // the asset is never depreciated.
    asset.usefulLifeYears = whole ? years : 5;
    asset.category = values.category;
    asset.account = values.account.trimmed();
    return asset;
}

} // namespace merivane
