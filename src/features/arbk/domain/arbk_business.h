#pragma once
// ArbkBusiness: one entry of the Kosovo business register (ARBK) as the name lookup offers it.
#include "core/data/row.h"

#include <QString>

namespace merivane {

struct ArbkBusiness {
    QString nui;
    QString name;
    QString kind; // the legal form as the register writes it: "B.I.", "SH.P.K."...
    QString status;
    QString municipality;

    bool operator==(const ArbkBusiness&) const = default;

    // Registered and working: no status, or one that starts with "aktiv" or "regjistruar" in any case.
    bool isActive() const;
    // Status, kind and municipality, those not empty, joined by " · "; empty when all three are.
    QString caption() const;
    // An entry of the lookup's answer. Each of "nui", "name", "trade_name", "kind", "status" and
    // "municipality" holds text or null (null: empty text); anything else is refused with an
    // AppException that names the key. "trade_name" is read and not kept.
    static ArbkBusiness fromRow(const Row& row);
};

} // namespace merivane
