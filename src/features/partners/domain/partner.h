#pragma once
// Partner: a customer or supplier of one company (also a landlord or a rental customer), and
// PartnerKind, its role.
#include "core/data/row_version.h"
#include "core/l10n/app_l10n.h"

#include <QString>

#include <optional>

namespace merivane {

enum class PartnerKind { customer, supplier, both };
QString toName(PartnerKind kind);
// The kind with exactly this name; none for any other text.
std::optional<PartnerKind> partnerKindFromName(const QString& name);
// "Blerës" / "Customer" / "Kupac" and the others, in the user's language.
QString labelOf(PartnerKind kind, const AppL10n& l10n);

// What Partner::copyWith replaces; unset fields keep the partner's value.
struct PartnerChange {
    std::optional<QString> email;
    std::optional<QString> idNumber;
    std::optional<QString> licenseNumber;
    std::optional<QString> phone;
};

struct Partner {
    QString id;
    QString companyId;
    QString name;
    PartnerKind kind = PartnerKind::both;
    QString nui; // business register number; none for a private person
    QString fiscalNumber;
    QString vatNumber; // empty when not VAT-registered
    QString address;
    QString city;
    QString country = QStringLiteral("Kosovë");
    QString email;
    QString phone;
    int paymentTermDays = 30;
    bool isIndividual = false;
    bool isArchived = false; // left out of lists and pickers
    QString idNumber;        // identity card of a buyer or rental customer
    QString licenseNumber;   // weapons or driving licence
    QString documentNote;    // documents the buyer showed

    Partner copyWith(const PartnerChange& change) const;

    RowVersion version; // the stored version it was read at (not part of its value)

    bool operator==(const Partner&) const = default;
};

} // namespace merivane
