/*
 * Converts fixed assets to and from database rows. Reading and writing list the same columns
 * separately, so a new field has to be added to both or it is lost on the way through storage.
 * Optional values travel as null, which keeps "not set" apart from zero in both directions.
 * Odometer and seats go through a stricter conversion than the other numbers because they end up
 * as int.
 */
#include "features/assets/domain/fixed_asset_codec.h"

#include "core/data/row_reading.h"
#include "core/utils/formats.h"

#include <cmath>
#include <limits>

namespace merivane {

namespace {

// Shared by the codec's table name and the row reader, so both refer to the same table.
const QString assetsTable = QStringLiteral("fixed_assets");

// An absent day becomes a null value, not an empty string.
Row dayOrNull(const std::optional<QDate>& day)
{
    return day ? jsonOf(isoDate(*day)) : Row();
}

// Serves the optional int and double fields; a stored 0 stays 0 and only an empty optional becomes
// null.
template <class T>
Row valueOrNull(const std::optional<T>& value)
{
    return value ? Row(*value) : Row();
}

// Odometer readings and seat counts are whole; a stored fraction is dropped, not refused.
std::optional<int> truncatedOf(const RowReader& reader, const char* column)
{
    // Null is tested first so that an unknown reading stays unknown and does not turn into a
    // number.
    if (reader.value(column).is_null())
        return std::nullopt;
    // Truncation goes toward zero: 120000.7 gives 120000.
    const double number = std::trunc(reader.number(column));
    // The range is checked before the cast, since converting a double that int cannot hold is
    // undefined. Comparing the absolute value makes the limits symmetric, so -2147483648 also
    // counts as out of range.
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<int>::max())
        reader.failAt(column, QStringLiteral("not a whole number in range"));
    return static_cast<int>(number);
}

} // namespace

QString FixedAssetCodec::table() const
{
    return assetsTable;
}

QString FixedAssetCodec::id(const FixedAsset& asset) const
{
    return asset.id;
}

QString FixedAssetCodec::companyId(const FixedAsset& asset) const
{
    return asset.companyId;
}

// Starts from a default asset and assigns each column in turn.
FixedAsset FixedAssetCodec::fromRow(const Row& row) const
{
    const RowReader reader(row, assetsTable);
    FixedAsset asset;
    asset.id = reader.requiredText("id");
    asset.companyId = reader.requiredText("company_id");
    asset.name = reader.requiredText("name");
    asset.purchaseDate = reader.requiredDate("purchase_date").date();
    asset.cost = reader.number("cost");
    asset.usefulLifeYears = reader.integer("useful_life_years", 5);
    asset.category = AssetCategory::parse(reader.optionalText("category"));
    asset.account = reader.text("account", QStringLiteral("0300"));
    asset.residualValue = reader.number("residual_value");
    asset.depreciatedThrough = localDayOf(reader, "depreciated_through");
    asset.accumulated = reader.number("accumulated");
    asset.isDisposed = reader.boolean("is_disposed", false);
    asset.plate = reader.text("plate");
    asset.vin = reader.text("vin");
    asset.odometer = truncatedOf(reader, "odometer");
    asset.soldOn = localDayOf(reader, "sold_on");
    // The optional is assigned only for a non-null column, so an asset without a sale price
    // differs from one sold for 0.
    if (!reader.value("sold_price").is_null())
        asset.soldPrice = reader.number("sold_price");
    asset.soldTo = reader.text("sold_to");
    asset.note = reader.text("note");
    asset.vehicleClass = reader.text("vehicle_class");
    asset.dailyRate = reader.number("daily_rate");
    asset.fuelType = reader.text("fuel_type");
    asset.gearbox = reader.text("gearbox");
    asset.seats = truncatedOf(reader, "seats");
    asset.serviceUntil = localDayOf(reader, "service_until");
    asset.serviceNote = reader.text("service_note");
    return asset;
}

// Every column is written on each call, with null for empty optionals, so the row has the same
// keys whatever the asset holds.
Row FixedAssetCodec::toRow(const FixedAsset& asset) const
{
    Row row = Row::object();
    row["id"] = jsonOf(asset.id);
    row["company_id"] = jsonOf(asset.companyId);
    row["name"] = jsonOf(asset.name);
    row["purchase_date"] = jsonOf(isoDate(asset.purchaseDate));
    row["cost"] = asset.cost;
    row["useful_life_years"] = asset.usefulLifeYears;
    // The category is stored by name and read back through `AssetCategory::parse`, so a changed
    // name affects rows already stored.
    row["category"] = jsonOf(asset.category.name());
    row["account"] = jsonOf(asset.account);
    row["residual_value"] = asset.residualValue;
    row["depreciated_through"] = dayOrNull(asset.depreciatedThrough);
    row["accumulated"] = asset.accumulated;
    row["is_disposed"] = asset.isDisposed;
    row["plate"] = jsonOf(asset.plate);
    row["vin"] = jsonOf(asset.vin);
    row["odometer"] = valueOrNull(asset.odometer);
    row["sold_on"] = dayOrNull(asset.soldOn);
    row["sold_price"] = valueOrNull(asset.soldPrice);
    row["sold_to"] = jsonOf(asset.soldTo);
    row["note"] = jsonOf(asset.note);
    row["vehicle_class"] = jsonOf(asset.vehicleClass);
    row["daily_rate"] = asset.dailyRate;
    row["fuel_type"] = jsonOf(asset.fuelType);
    row["gearbox"] = jsonOf(asset.gearbox);
    row["seats"] = valueOrNull(asset.seats);
    row["service_until"] = dayOrNull(asset.serviceUntil);
    row["service_note"] = jsonOf(asset.serviceNote);
    return row;
}

} // namespace merivane
