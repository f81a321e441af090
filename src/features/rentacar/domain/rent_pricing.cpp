/*
 * Prices a rental from the settings' rules and extras, and numbers new contracts. quote() keeps
 * the rules that appliesTo() accepts, lets one BestRule per kind choose among them, and then fills
 * in the daily rate, the discount and the extra lines. It returns these parts without multiplying
 * the rate by the days or taking the discount off.
 */
#include "features/rentacar/domain/rent_pricing.h"

#include "core/utils/formats.h"

#include <algorithm>
#include <limits>

namespace merivane {

namespace {

// A rule for one car is more specific than one for a class, which is more specific than one for
// every car.
int specificityOf(const PriceRule& rule)
{
    // A rule naming both a car and a class counts as a car rule.
    if (!rule.vehicleId.isEmpty())
        return 3;
    if (!rule.vehicleClass.isEmpty())
        return 2;
    return 1;
}

// The best rule of one kind so far; a later rule of equal specificity replaces it.
struct BestRule {
    const PriceRule* rule = nullptr;
    int specificity = 0;

    void offer(const PriceRule& candidate)
    {
        const int s = specificityOf(candidate);
        // Only specificity and order decide, not the price: of a class rule, a rule for every car
        // and a second class rule, in that order, the second class rule wins.
        if (s >= specificity) {
            rule = &candidate;
            specificity = s;
        }
    }
};

std::optional<ExtraLine> extraLineOf(const QString& name, const RentSettings& settings, int days)
{
    // The first extra of that name is used; a name missing from the settings gives no line.
    for (const RentExtra& extra : settings.extras) {
        if (extra.name != name)
            continue;
        if (!extra.perDay)
            return ExtraLine {extra.name, cents(extra.price)};
        // One .arg call with all three values, so a "%1" inside the name is left alone.
        const QString text = QStringLiteral("%1 · %2 × %3").arg(extra.name, QString::number(days), formatMoney(extra.price));
        // At 7.50 a day for 3 days the amount is 22.50.
        return ExtraLine {text, cents(extra.price * days)};
    }
    return std::nullopt;
}

} // namespace

bool appliesTo(const PriceRule& rule, const FixedAsset& vehicle, const QDateTime& pickup, int days)
{
    // Each condition left empty sets no limit, and those that are set must all hold.
    if (!rule.active || days < rule.minDays)
        return false;
    if (!rule.vehicleId.isEmpty() && rule.vehicleId != vehicle.id)
        return false;
    if (!rule.vehicleClass.isEmpty() && rule.vehicleClass != vehicle.vehicleClass)
        return false;
    const QDate day = pickup.toLocalTime().date();
    // Both ends are inclusive and only the local pickup day is tested, so a 10-day rental picked
    // up on the last day of a season gets the seasonal rate throughout.
    return (!rule.from || day >= *rule.from) && (!rule.to || day <= *rule.to);
}

RentQuote RentPricing::quote(const FixedAsset& vehicle, int days, const QDateTime& pickup, const RentSettings& settings,
                             std::optional<double> baseRate, const QStringList& chosen)
{
    BestRule seasonal;
    BestRule discount;
    for (const PriceRule& rule : settings.rules) {
        if (!appliesTo(rule, vehicle, pickup, days))
            continue;
        (rule.kind == PriceRuleKind::seasonal ? seasonal : discount).offer(rule);
    }

    RentQuote quote;
    // A given base rate, even 0, beats any seasonal rule and leaves seasonalRule unset; the
    // discount below applies either way.
    if (baseRate) {
        quote.rate = *baseRate;
    } else if (seasonal.rule) {
        quote.rate = seasonal.rule->dailyRate;
        quote.seasonalRule = seasonal.rule->name;
    } else {
        quote.rate = vehicle.dailyRate;
    }
    if (discount.rule) {
        quote.discountPercent = discount.rule->percentOff;
        quote.discountRule = discount.rule->name;
    }
    for (const QString& name : chosen) {
        if (const std::optional<ExtraLine> line = extraLineOf(name, settings, days))
            quote.extras.append(*line);
    }
    return quote;
}

QString RentalRules::nextNumber(const QList<VehicleRental>& rentals, const QDateTime& pickup)
{
    // The sequence starts again for each local pickup year, as other years' numbers lack this
    // prefix.
    const QString prefix = QStringLiteral("QV-%1-").arg(pickup.toLocalTime().date().year(), 4, 10, QChar(u'0'));
    qint64 highest = 0;
    for (const VehicleRental& rental : rentals) {
        if (!rental.number.startsWith(prefix))
            continue;
        bool isNumber = false;
        // A tail that is not a whole number is ignored.
        const qint64 sequence = QStringView(rental.number).mid(prefix.size()).toLongLong(&isNumber);
        // The greatest 64-bit number would overflow when one is added.
        if (isNumber && sequence < std::numeric_limits<qint64>::max())
            highest = std::max(highest, sequence);
    }
    // Gaps are not refilled: after 00007 and 00009 comes 00010, and without earlier numbers 00001.
    // Five digits is a minimum width, so 99999 is followed by 100000.
    return prefix + QStringLiteral("%1").arg(highest + 1, 5, 10, QChar(u'0'));
}

} // namespace merivane
