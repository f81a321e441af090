#pragma once
// BankController: every write of the bank and the till, with the journal kept in step: accounts,
// statement lines typed in or imported, a line's match to an invoice (a payment of it) or to a
// chart account (an entry "je-bank-<line>"), and till movements (an entry "je-cash-<movement>").
// Its state is only the progress of the last action: loading, done, or its error.
#include "core/async/errors.h"
#include "core/async/keyed_queue.h"
#include "core/state/action_controller.h"
#include "features/bank/domain/bank_records.h"
#include "features/bank/domain/bank_statement.h"
#include "features/invoices/domain/invoice.h"

#include <memory>

namespace merivane {

class AppL10n;

// The text a user reads for the controller's error.
QString bankErrorText(const std::exception_ptr& error, const AppL10n& l10n);

// What a statement import did.
struct StatementImportReport {
    int stored = 0;        // lines this import wrote
    int alreadyStored = 0; // lines of the file that an earlier import or attempt had stored
    int skipped = 0;       // lines that could not be read
    std::optional<SkippedLine> firstSkipped;
};

// "998 lines stored; 2 skipped (line 14: no date that can be read)." in the user's language.
QString statementReportText(const StatementImportReport& report, const AppL10n& l10n);
// Why a line was skipped, as "line 14: no date that can be read".
QString skippedLineText(const SkippedLine& line, const AppL10n& l10n);

class BankController : public ActionController {
public:
    // Every action answers whether it worked and never throws: a failure is the answer false and
    // the error in the state. An action that writes several rows stores them in one change set:
    // all of them, or none (a statement import stores each chunk of lines so). Matching and
    // unmatching one line run one after another, each on the line as the one before it left it.

    QCoro::Task<bool> saveAccount(BankAccount account);
    QCoro::Task<bool> addTransaction(BankTransaction line);
    // Stores the bookings of a statement text (BankStatement) as new unmatched lines of the
    // company's account, in file order: importStatement of the text staged.
    QCoro::Task<bool> importCsv(QString text, QString bankAccountId, QString companyId);
    // Stores the staged lines that are not stored yet, in chunks of bulkChunkRows, each chunk one
    // change set, under the ids they were staged with: importing the same file again after a
    // failure, or at all, adds only what is missing and leaves the stored lines (and their matches)
    // as they are. Refused, with nothing written, when the file is over the statement limits, no
    // line of it can be read, or the account is not the company's. A failure says how many lines
    // were kept. None on failure.
    QCoro::Task<std::optional<StatementImportReport>> importStatement(StagedStatement staged);
    // Records the line as a payment "bank-<line id>" of the invoice through the line's bank account,
    // with its entry, and marks the line matched, in one change set. Refused when the invoice is
    // another company's or the line is matched to something else; a line matched to this invoice
    // whose payment is stored is answered as done.
    QCoro::Task<bool> matchInvoice(BankTransaction line, Invoice invoice);
    // Posts the line against the chart account `code` ("je-bank-<line id>") and marks it matched,
    // in one change set. The line's bank account must be among the selected company's loaded
    // accounts.
    QCoro::Task<bool> matchAccount(BankTransaction line, QString code);
    // Takes the match back in one change set: the entry of an account match, or the payment an
    // invoice match recorded (with its entry), and the line's three match fields. A failure keeps
    // the match whole.
    QCoro::Task<bool> unmatch(BankTransaction line);
    // Stores the movement with its entry "je-cash-<movement id>" between the mapping's cash and
    // bank accounts, in one change set.
    QCoro::Task<bool> addCashMovement(CashMovement movement);
    // Deletes the movement and its entry in one change set: both, or neither.
    QCoro::Task<bool> deleteCashMovement(CashMovement movement);

private:
    std::shared_ptr<KeyedQueue> queue_ = std::make_shared<KeyedQueue>();
};

// Released when nothing watches it; a running action keeps it until the action ends.
extern const NotifierProvider<BankController> bankControllerProvider;

} // namespace merivane
