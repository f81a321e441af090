#pragma once
// BusinessUnit: one business unit of a company as the tax authority lists it, and the modules a new
// company starts with from its units' activities.
#include "features/companies/domain/company_module.h"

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

// The modules a company starts with from its units' activities: accounting, then pos, rest, clinic
// and sef, each when an activity calls for it. No activity leads to agent or rent.
QList<CompanyModule> modulesFor(const QList<BusinessUnit>& units);

} // namespace merivane
