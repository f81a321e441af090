#pragma once
// AssetsScreen: the selected company's fixed-asset register (one card per asset in use with its
// book value, terms and progress), the asset form, the register import and the forced posting of
// last month's depreciation.
#include "core/state/consumer_widget.h"
#include "core/widgets/row_models.h"
#include "features/assets/domain/fixed_asset.h"

#include <QStyledItemDelegate>

class QListView;
class QVBoxLayout;

namespace merivane {

class AppL10n;
class ListOrEmpty;
class PageHeader;

// The register's cards as rows of one list.
class AssetListModel : public RowsModel<FixedAsset> {
    Q_OBJECT
public:
    enum Role { NameRole = Qt::UserRole + 1, BookValueRole, TermsRole, ProgressRole, ShareRole };
    using RowsModel::RowsModel;
    void setAssets(QList<FixedAsset> assets, std::shared_ptr<const AppL10n> l10n) { setRows(std::move(assets), std::move(l10n)); }
    const QList<FixedAsset>& assets() const { return rows(); }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

// Paints one asset card: name and book value, the terms, a progress bar and what was posted.
class AssetCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class AssetsScreen : public ConsumerWidget {
    Q_OBJECT
public:
    explicit AssetsScreen(QWidget* parent = nullptr);
    AssetListModel* model() const { return model_; }

protected:
    void build(WidgetRef& ref) override;

private:
    // Opens the asset form for `asset`, or for a new asset; nothing without a selected company.
    void edit(std::optional<FixedAsset> asset);
    void importList();
    void postLastMonth();
    // The register's writes go through the assets controller.
    void store(FixedAsset asset);
    bool isBusy(WidgetRef& ref);

    QVBoxLayout* column_;
    PageHeader* header_ = nullptr;
    QString headerKey_;
    ListOrEmpty* body_;
    AssetListModel* model_;
    QListView* list_;
    QList<FixedAsset> shownAssets_;
    QString shownLanguage_;
    QDate lastMonth_;
};

} // namespace merivane
