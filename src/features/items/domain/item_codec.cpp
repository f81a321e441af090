/*
 * Maps items to stored rows and back, one column per field, with the barcodes as a nested list.
 * Both directions must use the same column names, and the fallbacks in fromRow repeat the defaults
 * of Item, so a change to one belongs in the other. Neither direction touches the item's version.
 */
#include "features/items/domain/item_codec.h"

namespace merivane {

namespace {

const QString tableName = QStringLiteral("items");

ItemBarcode barcodeOf(const Row& object)
{
    // The longer name makes a failure point at the nested list instead of the item's own columns.
    const RowReader r(object, tableName + QStringLiteral(".barcodes"));
    if (!object.is_object())
        r.failAt("barcode", QStringLiteral("not an object"));
    // A null quantity counts as a single piece.
    return {r.text("code"), r.value("qty").is_null() ? 1.0 : r.number("qty")};
}

} // namespace

Item ItemCodec::fromRow(const Row& row) const
{
    const RowReader r(row, tableName);
    Item item;
    item.id = r.requiredText("id");
    item.companyId = r.requiredText("company_id");
    item.name = r.requiredText("name");
    item.code = r.text("code");
    item.unit = r.text("unit", QStringLiteral("copë"));
    item.salePrice = r.number("sale_price");
    item.purchasePrice = r.number("purchase_price");
    const QString rate = r.text("vat_rate", QStringLiteral("standard"));
    const std::optional<VatRate> vatRate = vatRateFromName(rate);
    // A rate without a value falls back to standard, but an unknown name is refused. failAt must
    // not return here, because the optional is dereferenced next.
    if (!vatRate)
        r.failAt("vat_rate", QStringLiteral("unknown VAT treatment: ") + rate);
    item.vatRate = *vatRate;
    item.isService = r.boolean("is_service", false);
    item.tracksStock = r.boolean("tracks_stock", false);
    item.stock = r.number("stock");
    item.revenueAccount = r.text("revenue_account", QStringLiteral("7000"));
    item.expenseAccount = r.text("expense_account", QStringLiteral("5000"));
    item.isArchived = r.boolean("is_archived", false);
    item.category = r.text("category");
    item.station = r.text("station");
    for (const Row& barcode : r.list("barcodes"))
        item.barcodes.append(barcodeOf(barcode));
    item.atkUnit = r.text("atk_unit");
    item.atkCategory = r.text("atk_category");
    return item;
}

Row ItemCodec::toRow(const Item& item) const
{
    // Starts as an array so that an item without barcodes is stored as an empty list, not as null.
    Row barcodes = Row::array();
    // A pack of six with code 777 becomes an object with code "777" and qty 6.
    for (const ItemBarcode& barcode : item.barcodes)
        barcodes.push_back(Row {{"code", jsonOf(barcode.code)}, {"qty", barcode.qty}});
    Row row = Row::object();
    row["id"] = jsonOf(item.id);
    row["company_id"] = jsonOf(item.companyId);
    row["name"] = jsonOf(item.name);
    row["code"] = jsonOf(item.code);
    row["unit"] = jsonOf(item.unit);
    row["sale_price"] = item.salePrice;
    row["purchase_price"] = item.purchasePrice;
    // Stored by name; vatRateFromName has to know each name written here, or the row can't be read
    // again.
    row["vat_rate"] = jsonOf(toName(item.vatRate));
    row["is_service"] = item.isService;
    row["tracks_stock"] = item.tracksStock;
    row["stock"] = item.stock;
    row["revenue_account"] = jsonOf(item.revenueAccount);
    row["expense_account"] = jsonOf(item.expenseAccount);
    row["is_archived"] = item.isArchived;
    row["category"] = jsonOf(item.category);
    row["station"] = jsonOf(item.station);
    row["barcodes"] = std::move(barcodes);
    row["atk_unit"] = jsonOf(item.atkUnit);
    row["atk_category"] = jsonOf(item.atkCategory);
    return row;
}

} // namespace merivane
