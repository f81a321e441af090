#pragma once
// What the assets page shows of a register: the assets in use in name order, the month the
// depreciation button posts, how many assets still wait for it, the texts of a card, and the asset
// the form stores. Pure, so the page only presents.
#include "features/assets/domain/fixed_asset.h"

#include <QDate>
#include <QList>

#include <optional>

namespace merivane {

class AppL10n;

// The assets not disposed of, by name in plain character order (capitals before small letters).
QList<FixedAsset> registerOf(const QList<FixedAsset>& assets);
// The first day of the month before `today`'s month.
QDate lastMonthBefore(QDate today);
// The assets that posting `lastMonth` would post (FixedAsset::isDueFor), so a post button never
// offers what posting then skips.
int dueCount(const QList<FixedAsset>& listed, QDate lastMonth);
// The yearly rate shown on a card: 100 / useful life, to the nearest whole number; 0 without a life.
int yearlyRatePercent(const FixedAsset& asset);

// The category's name in the user's language, with its rate.
QString categoryLabel(const AppL10n& l10n, AssetCategory category);
// The card's line of terms: purchase date, cost, category, life, rate, monthly charge and account.
QString assetTermsLine(const AppL10n& l10n, const FixedAsset& asset);
// The card's line of progress: what has been posted and, once something has, through which month.
QString assetProgressLine(const AppL10n& l10n, const FixedAsset& asset);
// How far the asset is depreciated, 0 to 1 (0 when it has no cost).
double depreciatedShare(const FixedAsset& asset);

// The asset form's fields as typed.
struct AssetFormValues {
    QString name;
    QDate purchaseDate;
    AssetCategory category = AssetCategory::other;
    QString cost;
    QString usefulLife;
    QString account;
};
// The form's fields for an asset, or for a new one bought on `today`.
AssetFormValues formValuesOf(const std::optional<FixedAsset>& asset, QDate today);
// Picking a category sets its useful life, and for a new asset also its account.
AssetFormValues withCategory(AssetFormValues values, AssetCategory category, bool isNew);
// The asset the form stores: a new one starts with nothing posted; an edited one keeps every field
// the form does not show (residual value, what was posted, vehicle, sale and service fields).
FixedAsset assetFromForm(const AssetFormValues& values, const std::optional<FixedAsset>& existing,
                         const QString& companyId, const QString& freshId);

} // namespace merivane
