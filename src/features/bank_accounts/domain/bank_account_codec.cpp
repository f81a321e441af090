/*
 * Converts a BankAccount to and from a stored row. Both directions use the same column names, so a
 * column renamed on one side only would no longer survive a round trip.
 */
#include "features/bank_accounts/domain/bank_account_codec.h"

namespace merivane {

BankAccount BankAccountCodec::fromRow(const Row& row) const
{
    const RowReader r(row, table());
    BankAccount account;
    account.id = r.requiredText("id");
    account.companyId = r.requiredText("company_id");
    account.name = r.requiredText("name");
    account.bankName = r.text("bank_name");
    account.iban = r.text("iban");
    account.isCash = r.boolean("is_cash", false);
    // The fallback repeats the default of BankAccount::ledgerAccount; change both together, or new
    // accounts and rows without this column will post differently.
    account.ledgerAccount = r.text("ledger_account", QStringLiteral("1100"));
    account.openingBalance = r.number("opening_balance");
    return account;
}

Row BankAccountCodec::toRow(const BankAccount& account) const
{
    Row row = Row::object();
    row["id"] = jsonOf(account.id);
    row["company_id"] = jsonOf(account.companyId);
    row["name"] = jsonOf(account.name);
    row["bank_name"] = jsonOf(account.bankName);
    row["iban"] = jsonOf(account.iban);
    row["is_cash"] = account.isCash;
    row["ledger_account"] = jsonOf(account.ledgerAccount);
    row["opening_balance"] = account.openingBalance;
    return row;
}

} // namespace merivane
