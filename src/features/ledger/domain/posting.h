#pragma once
// Posting: the rules that turn one business document (an invoice, a payment) into one journal
// entry under a composed id (invoices, payments, payroll months, depreciation months, disposals of
// assets, lease months, matched bank statement lines), and UnbalancedEntryError, the refusal of an entry whose debits and
// credits differ. Every rule is pure: the caller upserts the entry it returns.
#include "core/async/errors.h"
#include "core/l10n/app_l10n.h"
#include "features/assets/domain/fixed_asset.h"
#include "features/bank/domain/bank_records.h"
#include "features/invoices/domain/invoice.h"
#include "features/ledger/domain/account_mapping.h"
#include "features/ledger/domain/journal_entry.h"
#include "features/payroll/domain/payslip.h"
#include "features/rent/domain/rent_contract.h"

#include <optional>

namespace merivane {

// A rule built an entry whose totals differ by half a cent or more. Nothing may write such an
// entry; message() is an English description for the log, unbalancedEntryMessage the user's text.
class UnbalancedEntryError : public AppException {
public:
    UnbalancedEntryError(QString entryId, double totalDebit, double totalCredit);
    QString entryId() const { return entryId_; }
    double totalDebit() const { return totalDebit_; }
    double totalCredit() const { return totalCredit_; }

private:
    QString entryId_;
    double totalDebit_;
    double totalCredit_;
};

QString unbalancedEntryMessage(const UnbalancedEntryError& error, const AppL10n& l10n);

// The entry itself when it balances; else throws UnbalancedEntryError.
JournalEntry requireBalanced(JournalEntry entry);

class Posting {
public:
    // The entry "je-inv-<invoice id>" of an issued document; none for drafts, cancelled documents
    // and the types that do not post. Accounts come from `map` by purpose, after a line's own
    // account and the document type's default account. Throws UnbalancedEntryError when the
    // document's figures cannot give a balanced entry.
    static std::optional<JournalEntry> forInvoice(const Invoice& invoice,
                                                  const AccountMapping& map = AccountMapping::empty());

    // The entry "je-pay-<payment id>" of a payment on a sale (money in against the receivable) or on
    // a purchase (the payable against money out). The money account is the ledger account of `via`,
    // the bank or till account the money went through, when one is given and set; else the cash
    // account for a payment made in cash and the bank account for any other.
    static JournalEntry forPayment(const Invoice& invoice, const Payment& payment,
                                   const AccountMapping& map = AccountMapping::empty(),
                                   const std::optional<BankAccount>& via = std::nullopt);

    // The payroll of one company's month ("je-pay-<year>-<month>-<company>", dated the month's last
    // day) from its payslips, which must not be empty: gross pay and the employer's pension as
    // expenses against net pay, wage tax, both pensions and any deductions withheld from pay.
    static JournalEntry forPayroll(const QList<Payslip>& payslips, const QString& companyId,
                                   const AccountMapping& map = AccountMapping::empty());

    // The month's depreciation of an asset ("je-dep-<asset>-<year>-<month>", dated the month's last
    // day): "5800" debited and "0900" credited by the schedule's amount, 0 included.
    static JournalEntry forDepreciation(const FixedAsset& asset, QDate month);
    // Takes a sold or scrapped asset off the books at its cost ("je-disp-<asset>"): the accumulated
    // depreciation and the remaining book value (an expense) against the asset's own account. The
    // sale price is invoiced separately.
    static JournalEntry forDisposal(const FixedAsset& asset, QDate date);

    // A month's rent of a lease ("je-rent-<lease>-<year>-<month>", dated the month's last day): the
    // lease's expense account against the landlord ("2000") and, when the lease withholds, the 9 %
    // withholding tax ("2500").
    static JournalEntry forRent(const RentContract& contract, QDate month);
    // A statement line matched to a chart account ("je-bank-<line id>"): money in debits the bank
    // account's ledger account, money out credits it. The line must carry its matched account.
    static JournalEntry forBankLine(const BankTransaction& line, const BankAccount& bankAccount);
    // Money put into the till from the bank ("in": cash debited, bank credited) or taken from it
    // to the bank ("out": the reverse), "je-cash-<movement id>", between the mapping's cash and
    // bank accounts.
    static JournalEntry forCashMovement(const CashMovement& movement, const AccountMapping& map = AccountMapping::empty());
};

} // namespace merivane
