/*
 * Reads and writes a company's car rental settings: classes, locations, extras and price rules,
 * all in one JSON object. RentSettings::fromJson is the entry point; it filters the lists and
 * hands only objects on to RentExtra and PriceRule. Texts and days pass through small helpers that
 * turn unusable values into nothing, while numbers and flags go through ObjectReader. The toJson
 * methods mirror the same keys.
 */
#include "features/companies/domain/rent_settings.h"

#include "core/data/json_fields.h"
#include "core/utils/formats.h"

namespace merivane {

namespace {

constexpr const char* column = "rental_settings";
// Bounds of the stored whole numbers: beyond them a value is a typing slip or a damaged row, and
// kilometres times days must stay far from the end of int.
constexpr int maxRuleDays = 3660;
// With both limits at their highest, 3660 days times 100000 km is 366000000, well below the int
// maximum of 2147483647.
constexpr int maxKmPerDay = 100000;

// The texts of a list; an element that is not text counts by its JSON form, null is skipped.
QStringList textsOf(const nlohmann::ordered_json& value)
{
    // A value that is not a list gives no texts, the same result as an empty list.
    QStringList texts;
    if (!value.is_array())
        return texts;
    for (const auto& element : value) {
        if (!element.is_null())
            texts.append(json_fields::textOf(element));
    }
    return texts;
}

// A stored day: the first ten characters of an ISO-8601 text; anything else is none.
std::optional<QDate> dayOf(const nlohmann::ordered_json& value)
{
    if (!value.is_string())
        return std::nullopt;
    // For a full timestamp only the date part is kept, with no time zone conversion. A well-formed
    // but impossible day, such as 30 February, is invalid and becomes none.
    const QDate day = QDate::fromString(qstringOf(value.get<std::string>()).left(10), Qt::ISODate);
    return day.isValid() ? std::optional<QDate>(day) : std::nullopt;
}

nlohmann::ordered_json jsonOfDay(const std::optional<QDate>& day)
{
    // No day is written as null, which dayOf reads back as none.
    return day ? nlohmann::ordered_json(isoDate(*day).toStdString()) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json jsonOfTexts(const QStringList& texts)
{
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const QString& text : texts)
        array.push_back(text.toStdString());
    return array;
}

} // namespace

RentExtra RentExtra::fromJson(const nlohmann::ordered_json& value)
{
    const json_fields::ObjectReader r(value, column);
    // Filled by position, so the order has to match the struct's members. An extra without
    // "per_day" is charged per day.
    return RentExtra {r.text("name"), r.number("price", 0), r.boolean("per_day", true)};
}

nlohmann::ordered_json RentExtra::toJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["name"] = name.toStdString();
    json["price"] = price;
    json["per_day"] = perDay;
    return json;
}

QString toName(PriceRuleKind kind)
{
    return kind == PriceRuleKind::seasonal ? QStringLiteral("seasonal") : QStringLiteral("discount");
}

PriceRuleKind priceRuleKindFromName(const QString& name)
{
    // Anything but the exact text "seasonal" counts as a discount, unknown and empty names
    // included.
    return name == QLatin1String("seasonal") ? PriceRuleKind::seasonal : PriceRuleKind::discount;
}

PriceRule PriceRule::fromJson(const nlohmann::ordered_json& value)
{
    const json_fields::ObjectReader r(value, column);
    PriceRule rule;
    rule.name = r.text("name");
    // The type is checked first, so a "kind" that is not text becomes a discount without being
    // read as text.
    rule.kind = priceRuleKindFromName(r.value("kind").is_string() ? r.text("kind") : QString());
    // Falls back to 1 day; the accepted range runs from 0 to maxRuleDays.
    rule.minDays = r.wholeWithin("min_days", 1, 0, maxRuleDays);
    rule.from = dayOf(r.value("from"));
    rule.to = dayOf(r.value("to"));
    rule.percentOff = r.number("percent_off", 0);
    rule.dailyRate = r.number("daily_rate", 0);
    rule.vehicleClass = r.text("vehicle_class");
    rule.vehicleId = r.text("vehicle_id");
    rule.active = r.boolean("active", true);
    return rule;
}

nlohmann::ordered_json PriceRule::toJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["name"] = name.toStdString();
    json["kind"] = toName(kind).toStdString();
    json["min_days"] = minDays;
    json["from"] = jsonOfDay(from);
    json["to"] = jsonOfDay(to);
    json["percent_off"] = percentOff;
    json["daily_rate"] = dailyRate;
    json["vehicle_class"] = vehicleClass.toStdString();
    json["vehicle_id"] = vehicleId.toStdString();
    json["active"] = active;
    return json;
}

QStringList RentSettings::defaultClasses()
{
    return {QStringLiteral("Ekonomike"), QStringLiteral("Kompakte"), QStringLiteral("Mesatare"), QStringLiteral("SUV"),
            QStringLiteral("Premium"),   QStringLiteral("Furgon"),   QStringLiteral("Kamper")};
}

// A value that is not an object gives the untouched default settings.
RentSettings RentSettings::fromJson(const nlohmann::ordered_json& value)
{
    RentSettings settings;
    if (!value.is_object())
        return settings;
    const json_fields::ObjectReader r(value, column);
    // An empty or missing list leaves the initial classes in place, so a company cannot store "no
    // classes". Locations have no such fallback and may be empty.
    const QStringList classes = textsOf(r.value("classes"));
    if (!classes.isEmpty())
        settings.classes = classes;
    settings.locations = textsOf(r.value("locations"));
    // Only objects inside the lists count; nlohmann would iterate a lone value as a list of one.
    if (const Row& extras = r.value("extras"); extras.is_array()) {
        for (const auto& extra : extras) {
            if (extra.is_object())
                settings.extras.append(RentExtra::fromJson(extra));
        }
    }
    if (const Row& rules = r.value("rules"); rules.is_array()) {
        for (const auto& rule : rules) {
            if (rule.is_object())
                settings.rules.append(PriceRule::fromJson(rule));
        }
    }
    settings.defaultDeposit = r.number("default_deposit", 0);
    // The fallback is 0, and the upper bound keeps later products with a number of days within
    // int.
    settings.kmPerDay = r.wholeWithin("km_per_day", 0, 0, maxKmPerDay);
    return settings;
}

nlohmann::ordered_json RentSettings::toJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["locations"] = jsonOfTexts(locations);
    // Created before the loop, so that having no extras is stored as an empty list and not as a
    // missing key. The rules below are written the same way.
    json["extras"] = nlohmann::ordered_json::array();
    for (const RentExtra& extra : extras)
        json["extras"].push_back(extra.toJson());
    json["rules"] = nlohmann::ordered_json::array();
    for (const PriceRule& rule : rules)
        json["rules"].push_back(rule.toJson());
    json["classes"] = jsonOfTexts(classes);
    json["default_deposit"] = defaultDeposit;
    json["km_per_day"] = kmPerDay;
    return json;
}

} // namespace merivane
