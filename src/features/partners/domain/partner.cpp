/*
 * Turns a partner's role into its stored name, back again and into a label in the user's language,
 * and makes changed copies of a partner.
 */
#include "features/partners/domain/partner.h"

namespace merivane {

QString toName(PartnerKind kind)
{
    switch (kind) {
    case PartnerKind::customer:
        return QStringLiteral("customer");
    case PartnerKind::supplier:
        return QStringLiteral("supplier");
    case PartnerKind::both:
        return QStringLiteral("both");
    }
    // Reached only by a value outside the enumerators, which then counts as both.
    return QStringLiteral("both");
}

std::optional<PartnerKind> partnerKindFromName(const QString& name)
{
    // Searching through toName keeps one set of names for both directions. The match is exact, so
    // "Customer" finds nothing.
    for (const PartnerKind kind : {PartnerKind::customer, PartnerKind::supplier, PartnerKind::both})
        if (toName(kind) == name)
            return kind;
    return std::nullopt;
}

QString labelOf(PartnerKind kind, const AppL10n& l10n)
{
    switch (kind) {
    case PartnerKind::customer:
        return l10n.translate("Partner", "Customer");
    case PartnerKind::supplier:
        return l10n.translate("Partner", "Supplier");
    case PartnerKind::both:
        break;
    }
    return l10n.translate("Partner", "Both");
}

Partner Partner::copyWith(const PartnerChange& change) const
{
    Partner copy = *this;
    // An unset change keeps the old text, but one set to an empty text clears the field.
    copy.email = change.email.value_or(email);
    copy.idNumber = change.idNumber.value_or(idNumber);
    copy.licenseNumber = change.licenseNumber.value_or(licenseNumber);
    copy.phone = change.phone.value_or(phone);
    return copy;
}

} // namespace merivane
