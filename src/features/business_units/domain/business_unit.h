#pragma once
// BusinessUnit: one business unit of a company as the tax authority lists it.
#include <QList>
#include <QStringList>

#include <nlohmann/json.hpp>

namespace merivane {

struct BusinessUnit {
    QString name;
    QString city;
    QString address;
    QString number;
    // Activity codes: "retail", "market", "wholesale", "catering", "services", "beauty", "clinic",
    // "pharmacy", "construction", "vehicles", "parts", "warehouse".
    QStringList activities;

    // Blank texts and no activities: a unit the user left untouched.
    bool isEmpty() const;
    // A name and at least one activity.
    bool isComplete() const;

    // Anything but an object is an empty unit; non-text activities are skipped.
    static BusinessUnit fromJson(const nlohmann::ordered_json& value);
    nlohmann::ordered_json toJson() const;
    // The units of a stored array, empty ones dropped; anything but an array is no units.
    static QList<BusinessUnit> listFrom(const nlohmann::ordered_json& value);
    // The array that is stored: every unit that is not empty.
    static nlohmann::ordered_json listTo(const QList<BusinessUnit>& units);

    bool operator==(const BusinessUnit&) const = default;
};

} // namespace merivane
