#pragma once
// RentSettings: a rent-a-car company's pickup places, vehicle classes, bookable extras, price rules,
// default deposit and kilometres per day, stored as one JSON object in the company row.
#include <QDate>
#include <QList>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>

namespace merivane {

// An extra a customer can book.
struct RentExtra {
    QString name;
    double price = 0;
    bool perDay = true; // the price is per rental day, else once per rental

    static RentExtra fromJson(const nlohmann::ordered_json& value);
    nlohmann::ordered_json toJson() const;

    bool operator==(const RentExtra&) const = default;
};

// A discount rule takes a percentage off the rental amount; a seasonal rule sets the daily rate.
enum class PriceRuleKind { discount, seasonal };

QString toName(PriceRuleKind kind);
// The kind with that name; discount for a missing or unknown name.
PriceRuleKind priceRuleKindFromName(const QString& name);

struct PriceRule {
    QString name;
    PriceRuleKind kind = PriceRuleKind::discount;
    int minDays = 1;
    std::optional<QDate> from; // first pickup day the rule applies, inclusive; none is open
    std::optional<QDate> to;   // last pickup day, inclusive; none is open
    double percentOff = 0;
    double dailyRate = 0;
    QString vehicleClass; // empty: every class
    QString vehicleId;    // empty: every car
    bool active = true;

    static PriceRule fromJson(const nlohmann::ordered_json& value);
    nlohmann::ordered_json toJson() const;

    bool operator==(const PriceRule&) const = default;
};

struct RentSettings {
    QStringList locations;
    QList<RentExtra> extras;
    QList<PriceRule> rules;
    QStringList classes = defaultClasses();
    double defaultDeposit = 0;
    int kmPerDay = 0; // 0: unlimited

    // The seven vehicle classes every company starts with.
    static QStringList defaultClasses();
    // Anything but an object is the default settings.
    static RentSettings fromJson(const nlohmann::ordered_json& value);
    nlohmann::ordered_json toJson() const;

    bool operator==(const RentSettings&) const = default;
};

} // namespace merivane
