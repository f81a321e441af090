#pragma once
// The codecs of "bank_transactions" and "cash_movements"; that of "bank_accounts" is the company's.
#include "core/data/entity_codec.h"
#include "features/bank/domain/bank_records.h"
#include "features/bank_accounts/domain/bank_account_codec.h"

namespace merivane {

class BankTransactionCodec : public EntityCodec<BankTransaction> {
public:
    QString table() const override { return QStringLiteral("bank_transactions"); }
    QString id(const BankTransaction& line) const override { return line.id; }
    QString companyId(const BankTransaction& line) const override { return line.companyId; }
    BankTransaction fromRow(const Row& row) const override;
    Row toRow(const BankTransaction& line) const override;
};

// "amount" holds whole cents; a stored fraction is cut toward zero. "created_at" is the backend's.
class CashMovementCodec : public EntityCodec<CashMovement> {
public:
    QString table() const override { return QStringLiteral("cash_movements"); }
    QString id(const CashMovement& movement) const override { return movement.id; }
    QString companyId(const CashMovement& movement) const override { return movement.companyId; }
    CashMovement fromRow(const Row& row) const override;
    Row toRow(const CashMovement& movement) const override;
};

} // namespace merivane
