/*
 * Describes BankAccount to code that works on entities in general: which table holds it, which
 * fields carry its id and its company, and how it becomes a row and back.
 */
#pragma once
// The codec of "bank_accounts".
#include "core/data/entity_codec.h"
#include "features/bank_accounts/domain/bank_account.h"

namespace merivane {

class BankAccountCodec : public EntityCodec<BankAccount> {
public:
    QString table() const override { return QStringLiteral("bank_accounts"); }
    QString id(const BankAccount& account) const override { return account.id; }
    QString companyId(const BankAccount& account) const override { return account.companyId; }
    BankAccount fromRow(const Row& row) const override;
    Row toRow(const BankAccount& account) const override;
};

} // namespace merivane
