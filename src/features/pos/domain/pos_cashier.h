#pragma once
// PosCashier: one person who works a company's till, with the hash of a four-digit PIN (the PIN
// itself is never stored), and the codec of the table "pos_cashiers".
#include "core/data/entity_codec.h"

#include <QString>

#include <optional>

namespace merivane {

struct PosCashier {
    QString id;
    QString companyId;
    QString name;
    std::optional<QString> employeeId; // the payroll employee the cashier was picked from
    QString pinHash;
    bool isActive = true;

    PosCashier copyWith(bool active) const;

    // The lower-case hex SHA-256 of prefix + id + ":" + PIN: every till that checks PINs uses the
    // same prefix (a setting), and the id makes one PIN hash apart for each cashier.
    static QString hashPin(const QString& prefix, const QString& id, const QString& pin);
    // The same with the prefix of this installation's settings.
    static QString hashPin(const QString& id, const QString& pin);

    bool operator==(const PosCashier&) const = default;
};

// One or two initials of a name: the first letters of its first two words, upper-cased; "?" for a
// blank name.
QString initialsOf(const QString& name);

// A PIN is exactly four digits.
bool isValidPin(const QString& pin);

class PosCashierCodec : public EntityCodec<PosCashier> {
public:
    QString table() const override { return QStringLiteral("pos_cashiers"); }
    QString id(const PosCashier& cashier) const override { return cashier.id; }
    QString companyId(const PosCashier& cashier) const override { return cashier.companyId; }
    // id, company_id, name, pin_hash, is_active, employee_id.
    Row toRow(const PosCashier& cashier) const override;
    PosCashier fromRow(const Row& row) const override;
};

} // namespace merivane
