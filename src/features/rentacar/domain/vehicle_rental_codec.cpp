/*
 * Maps a rental to its row and back, column by column. fromRow and toRow name the same columns, so
 * a new field has to be added to both or it is lost on the next save. Absent values are null in
 * the row for moments, kilometres, customer and sale. The status travels by its name through
 * toName and parseRentalStatus, and the booked extras as a nested array of objects.
 */
#include "features/rentacar/domain/vehicle_rental_codec.h"

#include "core/data/row_reading.h"

namespace merivane {

namespace {

// Always the UTC form, also for a local midnight (which isoOf would write as a bare day).
Row momentText(const std::optional<QDateTime>& moment)
{
    if (!moment)
        return nullptr;
    return textOrNull(isoOf(std::optional<QDateTime>(moment->toUTC())));
}

Row kmText(const std::optional<int>& km)
{
    return km ? Row(*km) : Row(nullptr);
}

// Keeps a missing reading apart from 0, which is a valid one; overKmLimit and the driven distance
// depend on that difference.
std::optional<int> kmOf(const RowReader& r, const char* column)
{
    if (r.value(column).is_null())
        return std::nullopt;
    return wholeIntOf(r, column);
}

} // namespace

VehicleRental VehicleRentalCodec::fromRow(const Row& row) const
{
    const RowReader r(row, table());
    VehicleRental v;
    v.id = r.requiredText("id");
    v.companyId = r.requiredText("company_id");
    v.number = r.text("number");
    v.assetId = r.requiredText("asset_id");
    v.partnerId = r.text("partner_id");
    v.partnerName = r.text("partner_name");
    v.idNumber = r.text("id_number");
    v.driverLicense = r.text("driver_license");
    v.phone = r.text("phone");
    // Pickup and due time are read as required because days(), and with it each amount, is counted
    // from them.
    v.pickedAt = r.requiredDate("picked_at");
    v.dueAt = r.requiredDate("due_at");
    v.returnedAt = r.date("returned_at");
    v.dailyRate = r.number("daily_rate");
    v.deposit = r.number("deposit");
    v.extras = r.number("extras");
    v.extrasNote = r.text("extras_note");
    v.kmOut = kmOf(r, "km_out");
    v.kmIn = kmOf(r, "km_in");
    v.kmLimit = kmOf(r, "km_limit");
    v.fuelOut = r.text("fuel_out");
    v.fuelIn = r.text("fuel_in");
    v.pickupPlace = r.text("pickup_place");
    v.returnPlace = r.text("return_place");
    v.conditionOut = r.text("condition_out");
    v.conditionIn = r.text("condition_in");
    v.abroadAllowed = r.boolean("abroad_allowed", false);
    // Read as optional so that a missing status reaches parseRentalStatus, which takes it as open.
    // Writing such a rental back then stores "open".
    v.status = parseRentalStatus(r.optionalText("status"));
    v.paymentMethod = r.text("payment_method", QStringLiteral("cash"));
    v.invoiceId = r.optionalText("invoice_id");
    v.note = r.text("note");
    v.discountPercent = r.number("discount_percent");
    v.discountNote = r.text("discount_note");
    // Elements that are not objects are skipped, not fatal: the list is a convenience of the editor.
    for (const Row& element : r.list("extras_items")) {
        if (!element.is_object())
            continue;
        // Each element gets a reader of its own, under a name that tells it apart from the
        // rental's row.
        const RowReader line(element, table() + QStringLiteral(".extras_items"));
        v.extrasItems.append({line.text("name"), line.number("amount")});
    }
    v.secondDriver = r.text("second_driver");
    return v;
}

Row VehicleRentalCodec::toRow(const VehicleRental& v) const
{
    // Made an array at once, so a rental without booked extras is written as an empty list; a
    // default Row would stay null when nothing is pushed.
    Row extras = Row::array();
    for (const ExtraLine& line : v.extrasItems)
        extras.push_back(Row {{"name", jsonOf(line.name)}, {"amount", line.amount}});
    Row row = Row::object();
    row["id"] = jsonOf(v.id);
    row["company_id"] = jsonOf(v.companyId);
    row["number"] = jsonOf(v.number);
    row["asset_id"] = jsonOf(v.assetId);
    // No customer is an empty text in the rental but null in the row, so that the column never
    // holds an empty id.
    row["partner_id"] = v.partnerId.isEmpty() ? Row(nullptr) : jsonOf(v.partnerId);
    row["partner_name"] = jsonOf(v.partnerName);
    row["id_number"] = jsonOf(v.idNumber);
    row["driver_license"] = jsonOf(v.driverLicense);
    row["phone"] = jsonOf(v.phone);
    row["picked_at"] = momentText(v.pickedAt);
    row["due_at"] = momentText(v.dueAt);
    row["returned_at"] = momentText(v.returnedAt);
    row["daily_rate"] = v.dailyRate;
    row["deposit"] = v.deposit;
    row["extras"] = v.extras;
    row["extras_note"] = jsonOf(v.extrasNote);
    row["km_out"] = kmText(v.kmOut);
    row["km_in"] = kmText(v.kmIn);
    row["km_limit"] = kmText(v.kmLimit);
    row["fuel_out"] = jsonOf(v.fuelOut);
    row["fuel_in"] = jsonOf(v.fuelIn);
    row["pickup_place"] = jsonOf(v.pickupPlace);
    row["return_place"] = jsonOf(v.returnPlace);
    row["condition_out"] = jsonOf(v.conditionOut);
    row["condition_in"] = jsonOf(v.conditionIn);
    row["abroad_allowed"] = v.abroadAllowed;
    row["status"] = jsonOf(toName(v.status));
    row["payment_method"] = jsonOf(v.paymentMethod);
    row["invoice_id"] = textOrNull(v.invoiceId);
    row["note"] = jsonOf(v.note);
    row["discount_percent"] = v.discountPercent;
    row["discount_note"] = jsonOf(v.discountNote);
    // The array is moved, not copied; it must not be read after this line.
    row["extras_items"] = std::move(extras);
    row["second_driver"] = jsonOf(v.secondDriver);
    return row;
}

} // namespace merivane
