/*
 * Builds the form for one item, fills it from the stored item or from defaults, and turns it back
 * into an item on saving. The texts of the price and stock fields are remembered at opening, so
 * that an untouched field returns the exact stored number and not its rounded display. Saving
 * checks the form, writes through the repository and calls the saved callback only on success. The
 * function at the end gathers company, language and repository from the page's container, shows
 * the form in a sheet and hands the saved item to its caller.
 */
#include "features/items/presentation/item_editor.h"

#include "core/async/errors.h"
#include "core/data/merged_update.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/state/consumer_widget.h"
#include "core/utils/formats.h"
#include "core/utils/validators.h"
#include "core/widgets/controls.h"
#include "core/widgets/form_save.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "features/companies/data/companies_repository.h"
#include "features/law/domain/atk_units.h"
#include "features/items/domain/item_codec.h"
#include "features/items/data/item_repositories.h"
#include "features/items/domain/item_barcodes.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace merivane {

namespace {

// A labelled drop-down in the form's look.
QWidget* choice(const QString& label, QComboBox* combo, QWidget* parent, QLabel* note = nullptr)
{
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(styledLabel(label, "labelMedium", "muted", box));
    // Adding the widgets to this layout makes them children of the box, whatever parent they were
    // created with, so the caller places only the box.
    column->addWidget(combo);
    if (note)
        column->addWidget(note);
    return box;
}

// The stored value when the text is the one the form opened with, else what the text reads.
double numberOf(const QString& text, const QString& shown, double stored)
{
    // The display can hold fewer decimals than the stored value. A stored price of 1.27118 opens
    // as 1,2712; left alone it is saved as 1.27118, while a typed 1,27 is read as 1.27.
    return text.trimmed() == shown.trimmed() ? stored : parseAmount(text);
}

} // namespace

QString editorNumber(double value, int least, int most)
{
    // Tries the smallest number of decimals first and stops when rounding to it loses nothing.
    // With 0 to 3 decimals, 2.4 fails at 0 (2 differs from 2.4) and passes at 1. With 2 to 4,
    // 1.1017 fails at 2 and 3 and falls through to 4.
    for (int decimals = least; decimals < most; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        // The tolerance is needed because decimal fractions are rarely exact in binary; a test for
        // equality could add a needless decimal.
        if (std::abs(std::round(value * scale) / scale - value) < 1e-9)
            return formatNumber(value, decimals);
    }
    return formatNumber(value, most);
}

// An empty `item` means a new one: the title, the starting values, the id and the way of storing
// all follow from that. The fields are created first and filled by setDraft at the end.
ItemEditor::ItemEditor(std::optional<Item> item, QString companyId, std::shared_ptr<const AppL10n> l10n,
                       std::shared_ptr<EntityRepository<Item>> repository,
                       std::function<std::optional<double>(QString)> currentStock, std::function<void(Item)> onSaved,
                       QWidget* parent)
    : QWidget(parent)
    , item_(std::move(item))
    , companyId_(std::move(companyId))
    , l10n_(std::move(l10n))
    , repository_(std::move(repository))
    , currentStock_(std::move(currentStock))
    , onSaved_(std::move(onSaved))
{
    setObjectName(QStringLiteral("itemEditor"));
    const AppL10n& t = *l10n_;
    const Validators validators(l10n_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* title = styledLabel(item_ ? item_->name : t.translate("ItemEditor", "New item"), "titleLarge", nullptr, this);
    title->setObjectName(QStringLiteral("editorTitle"));
    title->setWordWrap(true);
    column->addWidget(title);

    name_ = textFormField(QStringLiteral("name"), t.translate("ItemEditor", "Name"), this);
    // The check keeps its own copy of the validators, since it is called long after this local
    // variable is gone.
    name_->setCheck([validators](const QString& text) { return validators.required(text); });
    code_ = textFormField(QStringLiteral("code"), t.translate("ItemEditor", "Code"), this);
    column->addLayout(fieldRow({{name_, 3}, {code_, 1}}));

    barcodes_ = textFormField(QStringLiteral("barcodes"), t.translate("ItemEditor", "Other barcodes"), this);
    barcodes_->setHint(t.translate("ItemEditor", "Separate with commas. For a pack: 6*code (scanning adds 6)."));
    column->addWidget(barcodes_);

    category_ = textFormField(QStringLiteral("category"), t.translate("ItemEditor", "Group in the till"), this);
    category_->setHint(t.translate("ItemEditor", "Coffee, Drinks, Pizza… the till's buttons"));
    station_ = new QComboBox(this);
    station_->setObjectName(QStringLiteral("station"));
    // The text is translated, the data is what the item stores. The first row stores an empty
    // string, and draft() reads the data and never the text.
    station_->addItem(t.translate("ItemEditor", "Nowhere (sold as is)"), QString());
    station_->addItem(t.translate("ItemEditor", "Kitchen"), QStringLiteral("kitchen"));
    station_->addItem(t.translate("ItemEditor", "Bar"), QStringLiteral("bar"));
    column->addLayout(fieldRow({{category_, 1}, {choice(t.translate("ItemEditor", "Prepared at"), station_, this), 1}}));

    salePrice_ = textFormField(QStringLiteral("salePrice"), t.translate("ItemEditor", "Sale price"), this);
    salePrice_->input()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    salePrice_->setCheck([validators](const QString& text) { return validators.amount(text); });
    purchasePrice_ = textFormField(QStringLiteral("purchasePrice"), t.translate("ItemEditor", "Purchase price"), this);
    purchasePrice_->input()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    unit_ = textFormField(QStringLiteral("unit"), t.translate("ItemEditor", "Unit"), this);
    unit_->setFixedWidth(100);
    // Keeps the note under the ATK unit in step with typing; setDraft refreshes it itself after
    // filling the field.
    connect(unit_, &TextFormField::textEdited, this, [this] { showAtkNote(); });
    column->addLayout(fieldRow({{salePrice_, 1}, {purchasePrice_, 1}, {unit_, 0}}));

    atkUnit_ = new QComboBox(this);
    atkUnit_->setObjectName(QStringLiteral("atkUnit"));
    atkUnit_->addItem(t.translate("ItemEditor", "From the unit word"), QString());
    for (const AtkUnit& unit : AtkUnits::units())
        atkUnit_->addItem(unit.code + QStringLiteral(" · ") + unit.label, unit.code);
    atkNote_ = styledLabel({}, "bodySmall", "muted", this);
    atkNote_->setObjectName(QStringLiteral("atkNote"));
    atkCategory_ = new QComboBox(this);
    atkCategory_->setObjectName(QStringLiteral("atkCategory"));
    // The category "TT" is the default and is stored as an empty string. It is put in the first
    // row, and the loop below skips it so that it is not listed twice.
    const std::optional<AtkCategory> other = AtkUnits::categoryByCode(QStringLiteral("TT"));
    atkCategory_->addItem(other ? other->toString() : QStringLiteral("TT"), QString());
    for (const AtkCategory& category : AtkUnits::categories()) {
        if (category.code != QLatin1String("TT"))
            atkCategory_->addItem(category.toString(), category.code);
    }
    column->addLayout(fieldRow({{choice(t.translate("ItemEditor", "ATK unit"), atkUnit_, this, atkNote_), 1},
                                {choice(t.translate("ItemEditor", "ATK category"), atkCategory_, this), 1}}));

    vatRate_ = new QComboBox(this);
    vatRate_->setObjectName(QStringLiteral("vatRate"));
    // The enum goes into the combo as an int, and draft() casts it back, so both places must use
    // the same conversion.
    for (const VatRate rate : {VatRate::standard, VatRate::reduced, VatRate::zero, VatRate::exempt})
        vatRate_->addItem(labelOf(rate), int(rate));
    column->addWidget(choice(t.translate("ItemEditor", "VAT rate"), vatRate_, this));

    // The value is set before showKind() runs, because showKind() reads the toggle to decide which
    // rows are visible.
    service_ = new AppToggleRow(t.translate("ItemEditor", "Service"), QString(), false, [this](bool on) {
        service_->setValue(on);
        showKind();
    }, true, this);
    service_->setObjectName(QStringLiteral("service"));
    column->addWidget(service_);
    tracksStock_ = new AppToggleRow(t.translate("ItemEditor", "Track stock"), QString(), false, [this](bool on) {
        tracksStock_->setValue(on);
        showKind();
    }, true, this);
    tracksStock_->setObjectName(QStringLiteral("tracksStock"));
    column->addWidget(tracksStock_);
    stock_ = textFormField(QStringLiteral("stock"), t.translate("ItemEditor", "Stock"), this);
    stock_->input()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    column->addWidget(stock_);

    formSave_ = addSaveFooter(this, column, t.translate("ItemEditor", "Save"), [this] { save(); });

    // Has to come after all the fields exist, since it writes to each of them and also runs
    // showKind() and showAtkNote().
    setDraft(item_.value_or(Item {}));
    // The zero timer lets the constructor return and the event loop run before the focus is set.
    // The field may be gone by then, hence the guarded pointer.
    QTimer::singleShot(0, name_->input(), [input = QPointer<QLineEdit>(name_->input())] {
        if (input)
            input->setFocus();
    });
}

void ItemEditor::setDraft(const Item& item)
{
    name_->setText(item.name);
    code_->setText(item.code);
    barcodes_->setText(formatBarcodes(item.barcodes));
    category_->setText(item.category);
    // findData gives -1 for a value the list does not know, and qMax turns that into the first
    // row. The same holds for the three drop-downs below; a stored category "TT" lands on its
    // empty-data row this way.
    station_->setCurrentIndex(qMax(0, station_->findData(item.station)));
    // These texts must be exactly the ones put into the fields, as draft() compares against them.
    // Prices show two to four decimals, stock none to three.
    shownSalePrice_ = editorNumber(item.salePrice, 2, 4);
    shownPurchasePrice_ = editorNumber(item.purchasePrice, 2, 4);
    shownStock_ = editorNumber(item.stock, 0, 3);
    salePrice_->setText(shownSalePrice_);
    purchasePrice_->setText(shownPurchasePrice_);
    unit_->setText(item.unit);
    atkUnit_->setCurrentIndex(qMax(0, atkUnit_->findData(item.atkUnit)));
    atkCategory_->setCurrentIndex(qMax(0, atkCategory_->findData(item.atkCategory)));
    vatRate_->setCurrentIndex(qMax(0, vatRate_->findData(int(item.vatRate))));
    service_->setValue(item.isService);
    tracksStock_->setValue(item.tracksStock);
    stock_->setText(shownStock_);
    // Both calls read the widgets filled above, so they stay last.
    showKind();
    showAtkNote();
}

void ItemEditor::showKind()
{
    // A service hides both stock rows, and goods without tracking hide only the amount. Hiding
    // clears nothing: switching Service on and off again brings back the earlier choice and
    // amount.
    const bool service = service_->toggle()->value();
    tracksStock_->setVisible(!service);
    stock_->setVisible(!service && tracksStock_->toggle()->value());
}

void ItemEditor::showAtkNote()
{
    // Derived from the text in the unit field, the word that the first row of the ATK unit
    // drop-down refers to.
    atkNote_->setText(l10n_->translate("ItemEditor", "On the coupon: ") + AtkUnits::codeFor(unit_->text()));
}

Item ItemEditor::draft() const
{
    // The result starts from a default Item, not from the stored one. A field of Item that the
    // form does not show must be copied over here explicitly, as isArchived is, or it goes out
    // with its default.
    const Item stored = item_.value_or(Item {});
    Item item;
    item.id = item_ ? item_->id : QString();
    item.companyId = companyId_;
    item.name = name_->text().trimmed();
    item.code = code_->text().trimmed();
    item.unit = unit_->text().trimmed();
    item.salePrice = numberOf(salePrice_->text(), shownSalePrice_, stored.salePrice);
    item.purchasePrice = numberOf(purchasePrice_->text(), shownPurchasePrice_, stored.purchasePrice);
    // The stock shown when the form opened may be old by now: a sale or purchase saved meanwhile
    // moved it, and an untouched field must not undo that.
    double stock = stored.stock;
    // The lookup may be missing, or may find nothing when the page is closed or the item is not in
    // the list; the stock from opening is used then.
    if (item_ && currentStock_) {
        if (const std::optional<double> latest = currentStock_(item_->id))
            stock = *latest;
    }
    // Example: opened at 10, two sold meanwhile. An untouched field gives the latest 8, a field
    // changed to 12 gives 12.
    item.stock = numberOf(stock_->text(), shownStock_, stock);
    item.vatRate = VatRate(vatRate_->currentData().toInt());
    item.isService = service_->toggle()->value();
    // The hidden tracking toggle can still be on for a service, so the kind has the last word.
    item.tracksStock = tracksStock_->toggle()->value() && !item.isService;
    // Both accounts follow the kind alone: switching goods to a service moves them from 7000 and
    // 5000 to 7100 and 5700.
    item.revenueAccount = item.isService ? QStringLiteral("7100") : QStringLiteral("7000");
    item.expenseAccount = item.isService ? QStringLiteral("5700") : QStringLiteral("5000");
    item.isArchived = item_ && item_->isArchived;
    item.category = category_->text().trimmed();
    item.station = station_->currentData().toString();
    item.atkUnit = atkUnit_->currentData().toString();
    item.atkCategory = atkCategory_->currentData().toString();
    item.barcodes = parseBarcodes(barcodes_->text());
    return item;
}

void ItemEditor::save()
{
    // A second press while a save is running does nothing. The name and sale price checks run only
    // when no save is under way.
    if (formSave_->isBusy() || !validateAll({name_, salePrice_}))
        return;
    Item item = draft();
    // The id is made here and not in draft(), so the draft of a new item has an empty id.
    if (item.id.isEmpty())
        item.id = newId();
    // Shared between the write and the callback below. For an edited item the write replaces it
    // with the merged result, so the caller gets what was stored and not merely what was typed.
    auto stored = std::make_shared<Item>(item);
    // An item being edited stores only the fields changed in the form, on the item as stored now:
    // its stock moves with every sale and purchase, and those moves stay. A field changed both
    // here and elsewhere refuses the save.
    const FormSave::Store write = [repository = repository_, opened = item_, item, stored, l10n = l10n_]() -> QCoro::Task<std::optional<QString>> {
        // Works on captured copies and shared pointers only and does not touch the form's widgets,
        // whose contents may change while it waits.
        try {
            if (opened) {
                // The item as it was at opening is the base that tells which fields the form
                // changed.
                auto updating = updateMerged<Item>(repository, std::make_shared<ItemCodec>(), *opened, item);
                *stored = co_await std::move(updating);
            } else {
                // A new item has no earlier state to merge with and is written whole.
                auto writing = repository->upsert(item);
                co_await std::move(writing);
            }
        } catch (...) {
            // A returned text means failure and becomes the message to show; an empty optional
            // means success.
            co_return userMessageOf(std::current_exception(), *l10n);
        }
        co_return std::nullopt;
    };
    const QString notSaved = l10n_->translate("ItemEditor", "The item was not saved: ");
    // With the editor as context the callback is dropped if the editor is destroyed first. After a
    // failure onSaved_ is not called, so the sheet is not closed from here.
    QCoro::connect(formSave_->run(write, notSaved), this, [this, stored](bool saved) {
        if (saved)
            onSaved_(*stored);
    });
}

QCoro::Task<std::optional<Item>> showItemEditor(QWidget* context, std::optional<Item> item)
{
    // Without a widget, or a container found from it, the task completes at once with nothing.
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return std::nullopt;
    const std::optional<QString> companyId = container->read(selectedCompanyIdProvider);
    if (!companyId)
        co_return std::nullopt;
    const auto l10n = container->read(appL10nProvider);
    const auto repository = container->read(itemsRepositoryProvider);
    const QString id = *companyId;
    const QPointer<QWidget> page(context);
    // Read at the moment of saving, not at opening. The page is checked before the container is
    // used, because the container is held here as a plain pointer.
    const auto currentStock = [container, page](const QString& itemId) -> std::optional<double> {
        if (!page)
            return std::nullopt;
        // A list that is not loaded counts as empty, so the search ends with nothing and draft()
        // falls back to the stock from opening.
        const QList<Item> items = container->read(itemsStreamProvider).valueOr({});
        for (const Item& latest : items) {
            if (latest.id == itemId)
                return latest.stock;
        }
        return std::nullopt;
    };
    // Captures by value, so the builder does not depend on the locals of this function.
    FormBuilder builder = [item, id, l10n, repository, currentStock](FormSheet& sheet) {
        // Saving closes the sheet with the stored item, and that becomes the result of the task
        // awaited below.
        const auto closeWith = sheetCloser(sheet);
        return new ItemEditor(item, id, l10n, repository, currentStock, [closeWith](Item saved) { closeWith(std::move(saved)); });
    };
    QCoro::Task<std::optional<Item>> closing = showFormSheet<Item>(context, 600, std::move(builder));
    co_return co_await closing;
}

} // namespace merivane
