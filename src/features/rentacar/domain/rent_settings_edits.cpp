/*
 * Applies one edit of the settings page to a copy of the settings and returns that copy. The
 * settings come in by value, so the caller's own object stays as it was until it takes over the
 * result. Additions return nothing when refused, whereas a removal or switch with an index outside
 * the list returns the settings unchanged.
 */
#include "features/rentacar/domain/rent_settings_edits.h"

#include "core/utils/formats.h"

namespace merivane::rent_settings_edits {

namespace {

// The whole trimmed text has to be an integer: " 250 " gives 250, while "7 days", "2,5" and an
// empty text give none, and the caller picks the fallback. A minus sign is accepted.
std::optional<int> integerOf(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

template <class List>
void removeAt(List& list, int index)
{
    // QList requires a valid index, so -1 or a stale position past the end is ignored here.
    if (index >= 0 && index < list.size())
        list.removeAt(index);
}

} // namespace

RentSettings withDeposit(RentSettings settings, const QString& depositText)
{
    settings.defaultDeposit = parseAmount(depositText);
    return settings;
}

RentSettings withKmPerDay(RentSettings settings, const QString& kmText)
{
    settings.kmPerDay = integerOf(kmText).value_or(0);
    return settings;
}

RentSettings withDefaults(RentSettings settings, const QString& depositText, const QString& kmText)
{
    return withKmPerDay(withDeposit(std::move(settings), depositText), kmText);
}

std::optional<RentSettings> withLocation(RentSettings settings, const QString& text)
{
    const QString place = text.trimmed();
    // Case counts: with "Airport" stored, "airport" is still added, but " Airport " is refused
    // because it is trimmed first.
    if (place.isEmpty() || settings.locations.contains(place, Qt::CaseSensitive))
        return std::nullopt;
    settings.locations.append(place);
    return settings;
}

RentSettings withoutLocation(RentSettings settings, int index)
{
    removeAt(settings.locations, index);
    return settings;
}

std::optional<RentSettings> withExtra(RentSettings settings, const QString& name, const QString& priceText, bool perDay)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    settings.extras.append(RentExtra {trimmed, parseAmount(priceText), perDay});
    return settings;
}

RentSettings withoutExtra(RentSettings settings, int index)
{
    removeAt(settings.extras, index);
    return settings;
}

std::optional<RentSettings> withRule(RentSettings settings, const RuleForm& form)
{
    const QString name = form.name.trimmed();
    if (name.isEmpty())
        return std::nullopt;
    PriceRule rule;
    rule.name = name;
    rule.kind = form.kind;
    // An unreadable minimum becomes 1, so the rule then holds from the first day on.
    rule.minDays = integerOf(form.minDaysText).value_or(1);
    rule.from = form.from;
    rule.to = form.to;
    rule.percentOff = parseAmount(form.percentText);
    rule.dailyRate = parseAmount(form.priceText);
    rule.vehicleClass = form.vehicleClass;
    rule.vehicleId = form.vehicleId;
    rule.active = true;
    settings.rules.append(rule);
    return settings;
}

RentSettings withRuleActive(RentSettings settings, int index, bool active)
{
    if (index >= 0 && index < settings.rules.size())
        settings.rules[index].active = active;
    return settings;
}

RentSettings withoutRule(RentSettings settings, int index)
{
    removeAt(settings.rules, index);
    return settings;
}

} // namespace merivane::rent_settings_edits
