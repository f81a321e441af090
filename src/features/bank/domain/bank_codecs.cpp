/*
 * Translates statement lines and till movements between the records the app works with and the
 * rows they are stored as. Reading goes through a RowReader that is given the table name, and
 * writing fills a row object column by column. Both directions spell out the column names, so a
 * name changed in one must change in the other.
 */
#include "features/bank/domain/bank_codecs.h"

namespace merivane {

BankTransaction BankTransactionCodec::fromRow(const Row& row) const
{
    const RowReader r(row, table());
    BankTransaction line;
    line.id = r.requiredText("id");
    line.companyId = r.requiredText("company_id");
    line.bankAccountId = r.requiredText("bank_account_id");
    line.date = r.requiredDate("date");
    line.amount = r.number("amount");
    line.description = r.text("description");
    line.counterparty = r.text("counterparty");
    line.reference = r.text("reference");
    // These three must stay unset rather than become empty text, because isMatched() asks only
    // whether a value is present.
    line.matchedInvoiceId = r.optionalText("matched_invoice_id");
    line.matchedAccount = r.optionalText("matched_account");
    line.journalEntryId = r.optionalText("journal_entry_id");
    return line;
}

Row BankTransactionCodec::toRow(const BankTransaction& line) const
{
    Row row = Row::object();
    row["id"] = jsonOf(line.id);
    row["company_id"] = jsonOf(line.companyId);
    row["bank_account_id"] = jsonOf(line.bankAccountId);
    row["date"] = dateOrNull(line.date);
    // Signed euros here, while the column of the same name in "cash_movements" holds whole cents.
    row["amount"] = line.amount;
    row["description"] = jsonOf(line.description);
    row["counterparty"] = jsonOf(line.counterparty);
    row["reference"] = jsonOf(line.reference);
    // An unset match is written as a null, not left out, so a match emptied by copyWith can
    // replace the one stored before.
    row["matched_invoice_id"] = textOrNull(line.matchedInvoiceId);
    row["matched_account"] = textOrNull(line.matchedAccount);
    row["journal_entry_id"] = textOrNull(line.journalEntryId);
    return row;
}

CashMovement CashMovementCodec::fromRow(const Row& row) const
{
    const RowReader r(row, table());
    CashMovement movement;
    movement.id = r.requiredText("id");
    movement.companyId = r.requiredText("company_id");
    movement.date = r.requiredDate("date");
    // The fallback is the same direction the record itself starts with.
    movement.kind = r.text("kind", QStringLiteral("in"));
    movement.amountCents = r.truncated("amount");
    movement.description = r.text("description");
    movement.cashier = r.text("cashier");
    movement.createdAt = r.date("created_at");
    return movement;
}

Row CashMovementCodec::toRow(const CashMovement& movement) const
{
    Row row = Row::object();
    row["id"] = jsonOf(movement.id);
    row["company_id"] = jsonOf(movement.companyId);
    row["date"] = dateOrNull(movement.date);
    row["kind"] = jsonOf(movement.kind);
    row["amount"] = static_cast<std::int64_t>(movement.amountCents);
    row["description"] = jsonOf(movement.description);
    row["cashier"] = jsonOf(movement.cashier);
    return row;
}

} // namespace merivane
