/*
 * Converts business units to and from JSON, singly or as lists. listFrom() and listTo() build on
 * fromJson() and toJson() and both leave out units for which isEmpty() holds, so blank entries are
 * neither loaded nor saved.
 */
#include "features/business_units/domain/business_unit.h"

#include "core/data/json_fields.h"

namespace merivane {

// Text of spaces alone counts as empty, but activities go by their number, so even one blank
// activity makes the unit non-empty.
bool BusinessUnit::isEmpty() const
{
    return name.trimmed().isEmpty() && city.trimmed().isEmpty() && address.trimmed().isEmpty()
        && number.trimmed().isEmpty() && activities.isEmpty();
}

// City, address and number may be missing.
bool BusinessUnit::isComplete() const
{
    return !name.trimmed().isEmpty() && !activities.isEmpty();
}

BusinessUnit BusinessUnit::fromJson(const nlohmann::ordered_json& value)
{
    BusinessUnit unit;
    // Anything but an object gives a blank unit, which listFrom() then drops.
    if (!value.is_object())
        return unit;
    const json_fields::ObjectReader r(value, "units");
    unit.name = r.text("name");
    unit.city = r.text("city");
    unit.address = r.text("address");
    unit.number = r.text("number");
    const Row& activities = r.value("activities");
    // Null passes as no activities.
    if (!activities.is_null() && !activities.is_array())
        r.fail("activities", QStringLiteral("not a list"));
    if (activities.is_array()) {
        for (const auto& activity : activities) {
            // Other elements are skipped: ["a", 5, "b"] gives two activities.
            if (activity.is_string())
                unit.activities.append(qstringOf(activity.get<std::string>()));
        }
    }
    return unit;
}

nlohmann::ordered_json BusinessUnit::toJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["name"] = name.toStdString();
    json["city"] = city.toStdString();
    json["address"] = address.toStdString();
    json["number"] = number.toStdString();
    // Set before the loop so that a unit without activities still writes an empty list.
    json["activities"] = nlohmann::ordered_json::array();
    for (const QString& activity : activities)
        json["activities"].push_back(activity.toStdString());
    return json;
}

QList<BusinessUnit> BusinessUnit::listFrom(const nlohmann::ordered_json& value)
{
    QList<BusinessUnit> units;
    if (!value.is_array())
        return units;
    for (const auto& element : value) {
        BusinessUnit unit = fromJson(element);
        if (!unit.isEmpty())
            units.append(std::move(unit));
    }
    return units;
}

nlohmann::ordered_json BusinessUnit::listTo(const QList<BusinessUnit>& units)
{
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const BusinessUnit& unit : units) {
        if (!unit.isEmpty())
            array.push_back(unit.toJson());
    }
    return array;
}

} // namespace merivane
