/*
 * Converts an export sale's shipment data between the typed struct and the flat keys in the
 * invoice's `extra`. Reading goes through the extra_fields helpers, so a missing key gives an
 * empty or zero field, while a text field holding another type fails. fromExtra and toExtra must
 * use the same key names, or a value would be lost on the way back.
 */
#include "features/invoices/domain/export_shipment.h"

#include "core/utils/formats.h"
#include "features/invoices/domain/extra_fields.h"

#include <cmath>
#include <limits>

namespace merivane {

namespace {

// A count stored as any number or numeric text, rounded to whole (halves away from zero).
int wholeNumberAt(const nlohmann::ordered_json& extra, const char* key)
{
    const double value = extra_fields::numberAt(extra, key, 0);
    const double rounded = std::round(value);
    // Checked before the cast, because converting a double outside the int range is undefined in
    // C++. A count of 3000000000 therefore reads as 0, and 2.5 as 3.
    if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(rounded);
}

} // namespace

ExportShipment ExportShipment::fromExtra(const nlohmann::ordered_json& extra)
{
    ExportShipment shipment;
    shipment.dudNumber = extra_fields::textAt(extra, "dudNumber");
    shipment.dudDate = extra_fields::dayAt(extra, "dudDate");
    shipment.netWeight = extra_fields::numberAt(extra, "netWeight", 0);
    shipment.grossWeight = extra_fields::numberAt(extra, "grossWeight", 0);
    shipment.packages = wholeNumberAt(extra, "packages");
    shipment.plate = extra_fields::textAt(extra, "plate");
    shipment.container = extra_fields::textAt(extra, "container");
    return shipment;
}

nlohmann::ordered_json ExportShipment::toExtra() const
{
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    // Empty texts and zeros are written as well, so a cleared field replaces its older value in a
    // merge.
    out["dudNumber"] = dudNumber.toStdString();
    if (dudDate)
        out["dudDate"] = isoDate(*dudDate).toStdString();
    out["netWeight"] = netWeight;
    out["grossWeight"] = grossWeight;
    out["packages"] = packages;
    out["plate"] = plate.toStdString();
    out["container"] = container.toStdString();
    return out;
}

} // namespace merivane
