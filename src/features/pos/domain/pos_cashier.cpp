/*
 * Implements the cashier value: the hash its PIN is stored as, the PIN's format check, the
 * initials for display, and the mapping to and from a table row.
 */
#include "features/pos/domain/pos_cashier.h"

#include "core/config/deployment_settings.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace merivane {

// Changes the active flag alone; id, PIN hash and employee link are carried over, so the cashier's
// PIN still matches afterwards.
PosCashier PosCashier::copyWith(bool active) const
{
    PosCashier copy = *this;
    copy.isActive = active;
    return copy;
}

// Prefix "ab", id "7" and PIN "1234" hash the text "ab7:1234" into 64 hex digits. A different
// prefix or id gives a different hash, so changing either makes stored hashes stop matching.
QString PosCashier::hashPin(const QString& prefix, const QString& id, const QString& pin)
{
    const QByteArray text = (prefix + id + u':' + pin).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex());
}

// "ana de luca" gives "AD": words beyond the second are ignored, and a single word gives one
// letter.
QString initialsOf(const QString& name)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList parts = name.trimmed().split(blanks, Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return QStringLiteral("?");
    QString initials;
    for (const QString& part : parts.mid(0, 2))
        initials += part.left(1).toUpper();
    return initials;
}

QString PosCashier::hashPin(const QString& id, const QString& pin)
{
    return hashPin(DeploymentSettings::posPinPrefix(), id, pin);
}

// The PIN stays text, so leading zeros count: "0042" is valid, "42" is not.
bool isValidPin(const QString& pin)
{
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    return fourDigits.match(pin).hasMatch();
}

Row PosCashierCodec::toRow(const PosCashier& cashier) const
{
    Row row = Row::object();
    row["id"] = jsonOf(cashier.id);
    row["company_id"] = jsonOf(cashier.companyId);
    row["name"] = jsonOf(cashier.name);
    row["pin_hash"] = jsonOf(cashier.pinHash);
    row["is_active"] = cashier.isActive;
    row["employee_id"] = textOrNull(cashier.employeeId);
    return row;
}

// Id and company are read as required. A row without is_active counts as active.
PosCashier PosCashierCodec::fromRow(const Row& row) const
{
    const RowReader r(row, table());
    PosCashier cashier;
    cashier.id = r.requiredText("id");
    cashier.companyId = r.requiredText("company_id");
    cashier.name = r.text("name");
    cashier.employeeId = r.optionalText("employee_id");
    cashier.pinHash = r.text("pin_hash");
    cashier.isActive = r.boolean("is_active", true);
    return cashier;
}

} // namespace merivane
