/*
 * Decides whether a list of units may be sent and supplies the activity codes with their labels.
 * The functions keep no state; a code becomes text through a table of member functions called on
 * the given translations.
 */
#include "features/business_units/domain/business_units.h"

#include <algorithm>

namespace merivane {

bool unitsAreValid(const QList<BusinessUnit>& units)
{
    // Stays false for an empty list, so no units at all is as invalid as blank ones: [blank,
    // complete] gives true, [complete, name only] gives false.
    bool anyFilled = false;
    for (const BusinessUnit& unit : units) {
        if (unit.isEmpty())
            continue;
        if (!unit.isComplete())
            return false;
        anyFilled = true;
    }
    return anyFilled;
}

QStringList activityCodes()
{
    return {QStringLiteral("retail"),   QStringLiteral("market"),   QStringLiteral("wholesale"),    QStringLiteral("catering"),
            QStringLiteral("services"), QStringLiteral("beauty"),   QStringLiteral("clinic"),       QStringLiteral("pharmacy"),
            QStringLiteral("construction"), QStringLiteral("vehicles"), QStringLiteral("parts"), QStringLiteral("warehouse")};
}

QString activityLabel(const AppL10n& l10n, const QString& code)
{
    using Label = QString (AppL10n::*)() const;
    // "warehouse" has no row here: it gets its label from the fallback below, as an unknown code
    // does.
    static const std::pair<const char*, Label> labels[] = {
        {"retail", &AppL10n::actRetail},     {"market", &AppL10n::actMarket},     {"wholesale", &AppL10n::actWholesale},
        {"catering", &AppL10n::actCatering}, {"services", &AppL10n::actServices}, {"beauty", &AppL10n::actBeauty},
        {"clinic", &AppL10n::actClinic},     {"pharmacy", &AppL10n::actPharmacy}, {"construction", &AppL10n::actConstruction},
        {"vehicles", &AppL10n::actVehicles}, {"parts", &AppL10n::actParts}};
    const auto it = std::find_if(std::begin(labels), std::end(labels), [&code](const auto& entry) { return code == QLatin1String(entry.first); });
    return it == std::end(labels) ? l10n.actWarehouse() : (l10n.*(it->second))();
}

} // namespace merivane
