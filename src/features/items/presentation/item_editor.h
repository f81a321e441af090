#pragma once
// The item editor: name and code, barcodes, till group and station, prices and unit, the tax
// authority's unit and category, VAT, and for goods whether and how much stock is kept. Save
// checks the form and stores the item; a failed save keeps the form as typed and tells why.
#include "core/data/entity_repository.h"
#include "features/items/domain/item.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;

namespace merivane {

class AppL10n;
class AppToggleRow;
class FormSave;
class TextFormField;

class ItemEditor : public QWidget {
    Q_OBJECT
public:
    // `currentStock` gives the item's stock as the latest list holds it, read when saving.
    ItemEditor(std::optional<Item> item, QString companyId, std::shared_ptr<const AppL10n> l10n,
               std::shared_ptr<EntityRepository<Item>> repository, std::function<std::optional<double>(QString id)> currentStock,
               std::function<void(Item)> onSaved, QWidget* parent = nullptr);

    // The item the form describes now. Prices and stock whose text was not changed keep the
    // stored value, and an untouched stock follows the latest list (sales saved meanwhile).
    Item draft() const;
    void save();

private:
    void setDraft(const Item& item);
    void showKind();
    void showAtkNote();

    std::optional<Item> item_;
    QString companyId_;
    std::shared_ptr<const AppL10n> l10n_;
    std::shared_ptr<EntityRepository<Item>> repository_;
    std::function<std::optional<double>(QString)> currentStock_;
    std::function<void(Item)> onSaved_;
    FormSave* formSave_;
    // The texts the number fields opened with, to tell a change from a redisplay.
    QString shownSalePrice_;
    QString shownPurchasePrice_;
    QString shownStock_;

    TextFormField* name_;
    TextFormField* code_;
    TextFormField* barcodes_;
    TextFormField* category_;
    QComboBox* station_;
    TextFormField* salePrice_;
    TextFormField* purchasePrice_;
    TextFormField* unit_;
    QComboBox* atkUnit_;
    QLabel* atkNote_;
    QComboBox* atkCategory_;
    QComboBox* vatRate_;
    AppToggleRow* service_;
    AppToggleRow* tracksStock_;
    TextFormField* stock_;
};

// "1,0169", "0,90", "2,4": a number in the editor's form with `least` to `most` decimals, as many
// as the value holds.
QString editorNumber(double value, int least, int most);

// Opens the editor for `item`, or a new item, in a sheet at most 600 wide; completes when it
// closes, with the stored item or nothing. Does nothing without a selected company.
QCoro::Task<std::optional<Item>> showItemEditor(QWidget* context, std::optional<Item> item = std::nullopt);

} // namespace merivane
