#pragma once
// The changes the rent-a-car settings page makes, each a new RentSettings built from the given one
// with one list or value changed; none where the change adds nothing (a blank name, a location
// that is there already). Typed numbers that do not read are 0 (amounts, km) or 1 (minimum days).
#include "features/companies/domain/rent_settings.h"

#include <QDate>
#include <QString>

#include <optional>

namespace merivane::rent_settings_edits {

// The deposit and the kilometres per day as typed ("1.500,50", "250"), alone or both.
RentSettings withDeposit(RentSettings settings, const QString& depositText);
RentSettings withKmPerDay(RentSettings settings, const QString& kmText);
RentSettings withDefaults(RentSettings settings, const QString& depositText, const QString& kmText);

// The trimmed text appended, unless it is blank or stored already exactly as written.
std::optional<RentSettings> withLocation(RentSettings settings, const QString& text);
RentSettings withoutLocation(RentSettings settings, int index);

// A new extra of that trimmed name at the end; names may repeat.
std::optional<RentSettings> withExtra(RentSettings settings, const QString& name, const QString& priceText, bool perDay);
RentSettings withoutExtra(RentSettings settings, int index);

// A new rule as its form holds it; both amounts are read whatever the kind.
struct RuleForm {
    QString name;
    PriceRuleKind kind = PriceRuleKind::discount;
    QString minDaysText = QStringLiteral("7");
    std::optional<QDate> from;
    std::optional<QDate> to;
    QString percentText = QStringLiteral("10");
    QString priceText;
    QString vehicleClass; // empty: all
    QString vehicleId;    // empty: all
};
// The rule appended, active, unless its trimmed name is blank.
std::optional<RentSettings> withRule(RentSettings settings, const RuleForm& form);
RentSettings withRuleActive(RentSettings settings, int index, bool active);
RentSettings withoutRule(RentSettings settings, int index);

} // namespace merivane::rent_settings_edits
