/*
 * Runs the writes of bank accounts, statement lines and till movements as asynchronous actions and
 * answers each with a success flag. An action takes its repositories from the Ref first, then
 * hands a coroutine lambda to guarded; the lambda calls fail to refuse, and where several rows
 * change together it stages them in a UnitOfWork whose commit comes last. Matching and unmatching
 * also wait for a turn in the shared queue_, keyed by line id, and then work from the stored line
 * instead of the one passed in. Payments and journal entries carry ids tied to their line or
 * movement, which is how a repeat or an undo finds them.
 */
#include "features/bank/actions/bank_controller.h"

#include "core/async/stream.h"
#include "core/data/change_set_committer.h"
#include "core/data/unit_of_work.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/state/loaded_value.h"
#include "core/utils/formats.h"
#include "features/bank/data/bank_repositories.h"
#include "features/bank/domain/bank_match.h"
#include "features/bank/domain/bank_statement.h"
#include "features/companies/data/companies_repository.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/invoices/actions/invoices_controller.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/ledger/data/stored_mapping.h"
#include "features/bank/domain/bank_posting.h"

#include <QSet>

#include <cmath>

namespace merivane {

const NotifierProvider<BankController> bankControllerProvider("bankControllerProvider");

QString bankErrorText(const std::exception_ptr& error, const AppL10n&)
{
    // The actions put translated text into the error when they fail, so the message is read from
    // the error itself. A null error gives an empty string.
    return error ? errorMessageOf(error) : QString();
}

namespace {

template <class T>
using Repository = std::shared_ptr<EntityRepository<T>>;

// Where the actions read and write, taken when an action is asked for.
struct Books {
    Repository<BankAccount> accounts;
    Repository<BankTransaction> lines;
    Repository<CashMovement> movements;
    Repository<JournalEntry> journal;
    Repository<CompanyAccountMapping> mappings;
    Repository<Invoice> invoices;
    // Borrowed, not owned: the container has to outlive any action that still holds these Books.
    ProviderContainer* container = nullptr; // for the invoices controller's staged payments
    std::shared_ptr<ChangeSetCommitter> changeSets;
    std::shared_ptr<const AppL10n> l10n;
};

Books booksOf(Ref& ref)
{
    // The braces fill Books by position, so this order must follow the order of its fields. The
    // values are read once and not watched, and the action keeps the same repositories from start
    // to end.
    return Books {ref.read(bankAccountsRepositoryProvider),  ref.read(bankTransactionsRepositoryProvider),
                  ref.read(cashMovementsRepositoryProvider), ref.read(journalRepositoryProvider),
                  ref.read(accountMappingRepositoryProvider), ref.read(invoicesRepositoryProvider),
                  &ref.container(),                          ref.read(changeSetCommitterProvider),
                  currentAppL10n(ref)};
}

// The action that stores one record.
template <class T>
std::function<QCoro::Task<>()> storing(Repository<T> repository, T item)
{
    // The captures live in the function object and not in the coroutine's frame, so whoever runs
    // this must keep the function alive until its task ends. The record is captured by value, and
    // later changes to the caller's copy do not reach the write.
    return [repository, item]() -> QCoro::Task<> {
        auto writing = repository->upsert(item);
        co_await std::move(writing);
    };
}

QString lineKey(const QString& lineId)
{
    // An id "a1" gives the key "line:a1". Every action that changes a match must build its key
    // here, or it would not wait for the others on that line.
    return QStringLiteral("line:") + lineId;
}

// A line read in its turn: no other action on the same line runs until the turn is dropped.
struct LineInTurn {
    // Held as long as this struct lives. The match actions keep it in a local of their coroutine,
    // so the turn lasts past the commit and ends on a failure too.
    KeyedQueue::Turn turn;
    // The line as stored, which a match changes; the line as given when it is not stored (yet).
    BankTransaction current;
};

// Parameters are taken by value because the coroutine still needs them after it has been
// suspended.
QCoro::Task<LineInTurn> lineInTurn(std::shared_ptr<KeyedQueue> queue, Repository<BankTransaction> lines, BankTransaction line)
{
    // The turn comes before the read. Read first, the line could be changed by the action ahead in
    // the queue, and this one would then decide on an outdated match.
    auto entering = queue->enter(lineKey(line.id));
    KeyedQueue::Turn turn = co_await entering;
    auto reading = lines->getById(line.companyId, line.id);
    const std::optional<BankTransaction> stored = co_await std::move(reading);
    // A line that is not stored falls back to the one given, so matching it also stores it.
    co_return LineInTurn {std::move(turn), stored.value_or(line)};
}

QString matchedAlreadyText(const AppL10n& l10n)
{
    return l10n.translate("BankController", "The line is matched already; unmatch it before matching it again.");
}

// The payment a line matched to an invoice records on it.
Payment linePayment(const BankTransaction& line)
{
    Payment payment;
    // Derived from the line id, so matching the same line again makes a payment with the same id;
    // matchInvoice looks for that id to recognise a repeated request.
    payment.id = bankPaymentIdOf(line.id);
    payment.date = line.date;
    // The sign of the bank line is dropped: a line of -120.50 and one of 120.50 both record a
    // payment of 120.50.
    payment.amount = cents(std::abs(line.amount));
    payment.method = QStringLiteral("bank");
    payment.bankAccountId = line.bankAccountId;
    payment.reference = line.reference;
    return payment;
}

} // namespace

QString skippedLineText(const SkippedLine& line, const AppL10n& l10n)
{
    QString why;
    // There is no default case, so a new StatementSkip value needs its own text here; without one
    // the reason stays empty.
    switch (line.reason) {
    case StatementSkip::fewFields:
        why = l10n.translate("BankController", "it has fewer than three fields");
        break;
    case StatementSkip::date:
        why = l10n.translate("BankController", "its date cannot be read");
        break;
    case StatementSkip::amount:
        why = l10n.translate("BankController", "its amount cannot be read");
        break;
    }
    return l10n.translate("BankController", "line %1: %2").arg(line.line).arg(why);
}

QString statementReportText(const StatementImportReport& report, const AppL10n& l10n)
{
    QString text = l10n.translate("BankController", "%n lines stored", nullptr, report.stored);
    if (report.alreadyStored > 0)
        text += l10n.translate("BankController", "; %n were stored before", nullptr, report.alreadyStored);
    if (report.skipped > 0) {
        text += l10n.translate("BankController", "; %n skipped", nullptr, report.skipped);
        if (report.firstSkipped)
            text += QStringLiteral(" (") + skippedLineText(*report.firstSkipped, l10n) + u')';
    }
    return text + u'.';
}

QCoro::Task<bool> BankController::saveAccount(BankAccount account)
{
    // A single row needs no change set: the upsert either happens or fails as a whole.
    auto guarding = guarded(storing(booksOf(ref()).accounts, account));
    co_return co_await std::move(guarding);
}

QCoro::Task<bool> BankController::addTransaction(BankTransaction line)
{
    auto guarding = guarded(storing(booksOf(ref()).lines, line));
    co_return co_await std::move(guarding);
}

QCoro::Task<bool> BankController::importCsv(QString text, QString bankAccountId, QString companyId)
{
    StagedStatement staged;
    // The limit is checked on the raw text, so an oversized statement is not parsed. The refusal
    // travels in staged.over and is raised by importStatement, where guarded can put it into the
    // state like any other failure.
    if (const std::optional<StatementLimit> over = BankStatement::limitExceeded(text)) {
        staged.companyId = companyId;
        staged.bankAccountId = bankAccountId;
        staged.over = over;
    } else {
        staged = StatementStaging::stage(BankStatement::parse(text), companyId, bankAccountId);
    }
    auto importing = importStatement(std::move(staged));
    const std::optional<StatementImportReport> report = co_await std::move(importing);
    // Having a report is what counts as success, not having stored something: importing a file
    // whose lines are all stored already answers true.
    co_return report.has_value();
}

QCoro::Task<std::optional<StatementImportReport>> BankController::importStatement(StagedStatement staged)
{
    const Books books = booksOf(ref());
    const std::shared_ptr<const AppL10n> l10n = currentAppL10n(ref());
    // Shared between the action and this method. The lambda captures by value, so a plain report
    // would be filled in the lambda's copy and the one returned below would stay at zero.
    auto report = std::make_shared<StatementImportReport>();
    const std::function<QCoro::Task<>()> action = [books, l10n, staged, report]() -> QCoro::Task<> {
        const QString companyId = staged.companyId;
        if (staged.over) {
            // fail leaves the action by throwing, so the message about the number of lines is
            // reached only for a limit other than bytes.
            if (*staged.over == StatementLimit::bytes)
                fail(l10n->translate("BankController", "The statement is larger than 5 MB; nothing was imported."));
            fail(l10n->translate("BankController", "The statement has more than 100,000 lines; nothing was imported."));
        }
        // With no usable line the reason for the first skipped one is appended, which tells the
        // user what is wrong with the format. An empty file has no skipped line and gets the plain
        // message.
        if (staged.lines.isEmpty()) {
            const QString none = l10n->translate("BankController", "No line of the statement could be read; nothing was imported.");
            fail(staged.firstSkipped ? none + u' ' + skippedLineText(*staged.firstSkipped, *l10n) + u'.' : none);
        }
        report->skipped = staged.skipped;
        report->firstSkipped = staged.firstSkipped;
        const int total = int(staged.lines.size());
        // Used for a failed read and for an import that fails before anything is kept, the two
        // cases in which "Nothing was stored" is true.
        const QString unreached = l10n->translate("BankController", "The statement was not imported: the service could not be reached. Nothing was stored.");
        std::optional<BankAccount> account;
        QList<BankTransaction> stored;
        try {
            auto readingAccount = books.accounts->getById(companyId, staged.bankAccountId);
            account = co_await std::move(readingAccount);
            // A line stored already (by an earlier attempt, or an overlapping statement) stays as
            // it is: writing it again would take back a match made meanwhile.
            auto readingLines = firstValueOf(books.lines->watch(companyId));
            stored = co_await std::move(readingLines);
        } catch (...) {
            fail(unreached);
        }
        // Checked after the try block on purpose: inside it, catch (...) would swallow this
        // refusal and report an unreachable service instead.
        if (companyId.isEmpty() || !account || account->companyId != companyId)
            fail(l10n->translate("BankController", "The bank account is not this company's; nothing was imported."));
        // A set keeps the comparison quick for long statements. Lines are compared by id alone, so
        // it relies on staging giving the same booking the same id each time.
        QSet<QString> storedIds;
        for (const BankTransaction& line : stored)
            storedIds.insert(line.id);
        QList<BankTransaction> missing;
        for (const BankTransaction& line : staged.lines)
            if (!storedIds.contains(line.id))
                missing.append(line);
        // Lines that could not be read are not part of total. With 1000 staged lines of which 400
        // are missing, 600 count as stored before.
        report->alreadyStored = total - int(missing.size());
        // One change set per chunk, stored whole or not at all; what a failure keeps is whole
        // chunks, counted here. A chunk's set is made afresh: importing the file again reads what
        // is stored and sends only the lines still missing.
        bool failed = false;
        // mid cuts the last chunk short: if bulkChunkRows were 500, 1200 missing lines would go
        // out as 500, 500 and 200. When nothing is missing the loop does not run and the import
        // succeeds with 0 stored.
        for (qsizetype start = 0; start < missing.size(); start += bulkChunkRows) {
            const QList<BankTransaction> chunk = missing.mid(start, bulkChunkRows);
            try {
                UnitOfWork work(newChangeSetId());
                auto storing = work.stage(books.lines)->upsertMany(chunk);
                co_await std::move(storing);
                auto committing = work.commit(books.changeSets);
                co_await std::move(committing);
            } catch (...) {
                failed = true;
            }
            // Stops at the first failed chunk, so the chunks kept are the first ones in file
            // order.
            if (failed)
                break;
            // Reached only after the commit has returned, so a failed chunk adds nothing to the
            // count.
            report->stored += int(chunk.size());
        }
        if (failed) {
            // Lines from earlier imports count as kept. With 1200 lines, 100 stored before and one
            // chunk of 500 committed ahead of the failure, the message says 600 of 1200.
            const int kept = report->stored + report->alreadyStored;
            fail(kept == 0 ? unreached
                           : l10n->translate("BankController", "The import stopped: %1 of %2 lines are stored, the others are not. Import the same file "
                                        "again: the stored lines are not stored twice.")
                                 .arg(kept)
                                 .arg(total));
        }
    };
    auto guarding = guarded(action);
    const bool done = co_await std::move(guarding);
    // On failure the report is dropped even if some chunks were committed; their number reaches
    // the user through the error text.
    co_return done ? std::optional<StatementImportReport>(*report) : std::nullopt;
}

QCoro::Task<bool> BankController::matchInvoice(BankTransaction line, Invoice invoice)
{
    const Books books = booksOf(ref());
    const std::shared_ptr<const AppL10n> l10n = books.l10n;
    // The lambda gets its own hold on the queue, so it does not need to reach through this once it
    // is running.
    auto queue = queue_;
    // A line can be matched, unmatched and matched again: each request is a set of its own.
    const QString setId = newChangeSetId();
    const std::function<QCoro::Task<>()> action = [books, l10n, queue, setId, line, invoice]() -> QCoro::Task<> {
        // Needs nothing from the store, so it is settled before waiting for a turn.
        if (invoice.companyId != line.companyId)
            fail(l10n->translate("BankController", "The invoice belongs to another company."));
        auto reading = lineInTurn(queue, books.lines, line);
        const LineInTurn read = co_await std::move(reading);
        // Refers into read, which also holds the turn; read must stay in scope until the commit is
        // done.
        const BankTransaction& current = read.current;
        // Matched elsewhere, the line's money is booked already; booking it here too would count it twice.
        if (current.matchedAccount || (current.matchedInvoiceId && *current.matchedInvoiceId != invoice.id))
            fail(matchedAlreadyText(*l10n));
        const Payment payment = linePayment(current);
        if (current.matchedInvoiceId) {
            // Matched to this invoice already (a request sent again after its answer was lost):
            // done when the payment is on it.
            auto readingInvoice = books.invoices->getById(invoice.companyId, invoice.id);
            const std::optional<Invoice> stored = co_await std::move(readingInvoice);
            // If the invoice is not stored or lacks the payment, the code goes on and stages
            // payment and match again, which repairs a half-recorded match.
            if (stored && std::any_of(stored->payments.cbegin(), stored->payments.cend(), [&](const Payment& p) { return p.id == payment.id; }))
                co_return;
        }
        UnitOfWork work(setId);
        try {
            // Stages into the same work as the line below, so neither the payment nor the match is
            // stored until the commit.
            auto paying = InvoicesController::stagePayment(*books.container, work, invoice, payment);
            co_await std::move(paying);
            // Only the invoice id is set. The journalEntryId of the line is left alone, since the
            // booking belongs to the payment; unmatch uses that difference to tell what to take
            // back.
            MatchChange change;
            change.matchedInvoiceId = invoice.id;
            // Built from the stored line, not from the argument, so other fields changed since the
            // caller loaded it are kept.
            auto storing = work.stage(books.lines)->upsert(current.copyWith(change));
            co_await std::move(storing);
            auto committing = work.commit(books.changeSets);
            co_await std::move(committing);
        } catch (...) {
            failUnstored(std::current_exception(), *l10n);
        }
    };
    auto guarding = guarded(action);
    co_return co_await std::move(guarding);
}

QCoro::Task<bool> BankController::matchAccount(BankTransaction line, QString code)
{
    const Books books = booksOf(ref());
    const std::shared_ptr<const AppL10n> l10n = books.l10n;
    ProviderContainer* container = &ref().container();
    auto queue = queue_;
    const QString setId = newChangeSetId();
    const std::function<QCoro::Task<>()> action = [books, l10n, queue, container, setId, line, code]() -> QCoro::Task<> {
        // The accounts as loaded: a list still loading would not know the line's account.
        auto loading = loadedValueOf(*container, bankAccountsStreamProvider);
        const QList<BankAccount> loaded = co_await std::move(loading);
        const auto account = std::find_if(loaded.cbegin(), loaded.cend(), [&](const BankAccount& a) {
            return a.id == line.bankAccountId && a.companyId == line.companyId;
        });
        if (account == loaded.cend())
            fail(l10n->translate("BankController", "The line's bank account was not found."));
        const BankAccount bankAccount = *account;
        auto reading = lineInTurn(queue, books.lines, line);
        const LineInTurn read = co_await std::move(reading);
        const BankTransaction& current = read.current;
        // Only an invoice match is refused. A line matched to an account may be matched to another
        // one: the entry id is fixed by the line, so the new entry takes the place of the old.
        if (current.matchedInvoiceId)
            fail(matchedAlreadyText(*l10n));
        // The account goes onto the line first because the posting takes it from there. The
        // entry's id is known only after that, hence the second change below, which is applied to
        // matched so that both fields are stored.
        MatchChange toAccount;
        toAccount.matchedAccount = code;
        const BankTransaction matched = current.copyWith(toAccount);
        const JournalEntry entry = Posting::forBankLine(matched, bankAccount);
        MatchChange withEntry;
        withEntry.journalEntryId = entry.id;
        UnitOfWork work(setId);
        try {
            auto posting = work.stage(books.journal)->upsert(entry);
            co_await std::move(posting);
            auto storing = work.stage(books.lines)->upsert(matched.copyWith(withEntry));
            co_await std::move(storing);
            auto committing = work.commit(books.changeSets);
            co_await std::move(committing);
        } catch (...) {
            failUnstored(std::current_exception(), *l10n);
        }
    };
    auto guarding = guarded(action);
    co_return co_await std::move(guarding);
}

QCoro::Task<bool> BankController::unmatch(BankTransaction line)
{
    const Books books = booksOf(ref());
    const std::shared_ptr<const AppL10n> l10n = books.l10n;
    auto queue = queue_;
    const QString setId = newChangeSetId();
    const std::function<QCoro::Task<>()> action = [books, l10n, queue, setId, line]() -> QCoro::Task<> {
        auto reading = lineInTurn(queue, books.lines, line);
        const LineInTurn read = co_await std::move(reading);
        const BankTransaction& current = read.current;
        // Stays empty for an account match, and also when the invoice is no longer stored; the
        // match is then cleared without touching a payment.
        std::optional<Invoice> invoice;
        if (current.matchedInvoiceId) {
            auto readingInvoice = books.invoices->getById(current.companyId, *current.matchedInvoiceId);
            invoice = co_await std::move(readingInvoice);
        }
        // No value when the invoice does not hold a payment for this line, for example because it
        // was removed there. Unmatching still succeeds.
        const std::optional<QString> payment = invoice ? matchedPaymentOf(*invoice, current) : std::nullopt;
        MatchChange clear;
        clear.clearMatch = true;
        UnitOfWork work(setId);
        try {
            // Present after matchAccount, which stores the entry id on the line. A line without
            // any match passes both conditions by and is just stored again with its match fields
            // cleared.
            if (current.journalEntryId) {
                auto removing = work.stage(books.journal)->deleteIn(current.companyId, *current.journalEntryId);
                co_await std::move(removing);
            }
            // A payment can only be found on an invoice that was read, so invoice-> is valid here.
            if (payment) {
                auto removing = InvoicesController::stagePaymentRemoval(*books.container, work, current.companyId, invoice->id, *payment);
                co_await std::move(removing);
            }
            auto storing = work.stage(books.lines)->upsert(current.copyWith(clear));
            co_await std::move(storing);
            auto committing = work.commit(books.changeSets);
            co_await std::move(committing);
        } catch (...) {
            failUnstored(std::current_exception(), *l10n);
        }
    };
    auto guarding = guarded(action);
    co_return co_await std::move(guarding);
}

QCoro::Task<bool> BankController::addCashMovement(CashMovement movement)
{
    const Books books = booksOf(ref());
    const std::function<QCoro::Task<>()> action = [books, movement]() -> QCoro::Task<> {
        // The entry needs the company's mapping, so it is read before anything is staged; if the
        // read throws, nothing has been written.
        auto readingMapping = storedMappingOf(books.mappings, movement.companyId);
        const AccountMapping mapping = co_await std::move(readingMapping);
        const JournalEntry entry = Posting::forCashMovement(movement, mapping);
        // The same movement sent again (its answer was lost) is the same set, answered as stored.
        const Row row = books.movements->codec()->toRow(movement);
        // The whole row is part of the id, so the same movement with a changed amount makes a
        // different set and is not taken for a repeat.
        UnitOfWork work(changeSetIdOf(QStringLiteral("cash.add"), {movement.companyId, movement.id, QString::fromStdString(row.dump())}));
        try {
            auto storing = work.stage(books.movements)->upsert(movement);
            co_await std::move(storing);
            auto posting = work.stage(books.journal)->upsert(entry);
            co_await std::move(posting);
            auto committing = work.commit(books.changeSets);
            co_await std::move(committing);
        } catch (...) {
            failUnstored(std::current_exception(), *books.l10n);
        }
    };
    auto guarding = guarded(action);
    co_return co_await std::move(guarding);
}

QCoro::Task<bool> BankController::deleteCashMovement(CashMovement movement)
{
    const Books books = booksOf(ref());
    const std::function<QCoro::Task<>()> action = [books, movement]() -> QCoro::Task<> {
        UnitOfWork work(changeSetIdOf(QStringLiteral("cash.delete"), {movement.companyId, movement.id}));
        try {
            auto removing = work.stage(books.movements)->deleteIn(movement.companyId, movement.id);
            co_await std::move(removing);
            // The entry id is worked out from the movement id, so the journal need not be
            // searched. It must stay the id that Posting::forCashMovement gives the entry, or the
            // entry would outlive its movement.
            auto removingEntry = work.stage(books.journal)->deleteIn(movement.companyId, JournalEntryIds::forCashMovement(movement.id));
            co_await std::move(removingEntry);
            auto committing = work.commit(books.changeSets);
            co_await std::move(committing);
        } catch (...) {
            failUnstored(std::current_exception(), *books.l10n);
        }
    };
    auto guarding = guarded(action);
    co_return co_await std::move(guarding);
}

} // namespace merivane
