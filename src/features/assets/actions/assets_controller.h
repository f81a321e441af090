#pragma once
// AssetsController: every change to the selected company's asset register (saving, importing,
// posting depreciation, repairing drifted amounts); autoDepreciationProvider: keeps the register
// and the journal up to date whenever the asset list changes.
#include "core/state/providers.h"
#include "features/assets/domain/fixed_asset.h"

#include <QDate>
#include <QList>

namespace merivane {

// The state carries no data: done (idle or the last action succeeded), loading, or the last error.
// Actions never throw: they return whether they worked and leave any error in the state. Each
// action stores its entries and the assets they move on in one change set, all or none; entries
// carry composed ids, so running an action again replaces them instead of adding more.
class AssetsController : public Notifier<AsyncValue<Void>> {
public:
    AsyncValue<Void> build() override;

    QCoro::Task<bool> save(FixedAsset asset);
    // Stores imported assets. An imported asset whose name (trimmed, case ignored) matches a
    // stored asset updates that asset's purchase date, cost, life, account and residual value;
    // the n-th imported row of a name updates the n-th stored asset of that name, and rows beyond
    // the stored ones are added as new assets. Every row is stored, or none.
    QCoro::Task<bool> importAssets(QList<FixedAsset> imported);
    // Posts every stored asset of the selected company through `month`: each month not yet posted
    // up to it, and always that month itself (an entry of 0 for an asset without depreciation).
    QCoro::Task<bool> postMonth(QDate month);
    // Posts every month still due up to `lastMonth`, of the stored assets.
    QCoro::Task<bool> postPending(QDate lastMonth);
    // Moves each drifted asset's accumulated amount back onto its schedule and re-posts the months
    // it has posted, so that the journal holds exactly the schedule through depreciatedThrough.
    QCoro::Task<bool> repair(QList<FixedAsset> assets);
};

// Disposed when nothing watches it; a running action keeps it until the action ends.
extern const NotifierProvider<AssetsController> assetsControllerProvider;

// Installs the automatic depreciation for the whole run: on every value of the selected company's
// asset list it repairs drifted assets, or else posts every month due up to the end of last month.
// The current month is never posted automatically. A busy flag keeps runs from overlapping; the
// changes a run writes itself are ignored while it lasts.
extern const Provider<Void> autoDepreciationProvider;

} // namespace merivane
