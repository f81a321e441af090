/*
 * Carries out the writing actions on bank accounts, statement lines and till movements, and words
 * their outcomes for the user. The controller's methods gather the repositories and texts they
 * need, build a coroutine action and run it through guarded, whose outcome they pass on. Matching
 * and unmatching first take the line's turn in a shared queue and read the line again, then change
 * the invoice or the journal, and store the line last. An import compares the staged ids with the
 * stored ones and writes just the missing lines, in chunks.
 */
#include "features/bank/presentation/bank_controller.h"

#include "core/async/stream.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/state/loaded_value.h"
#include "core/utils/formats.h"
#include "features/bank/data/bank_repositories.h"
#include "features/bank/domain/bank_match.h"
#include "features/bank/domain/bank_statement.h"
#include "features/companies/data/companies_repository.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/invoices/presentation/invoices_controller.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/ledger/data/stored_mapping.h"
#include "features/bank/domain/bank_posting.h"

#include <QSet>

#include <cmath>

namespace merivane {

const NotifierProvider<BankController> bankControllerProvider("bankControllerProvider");

// The reason is kept apart from the fixed base text so that bankErrorText can put it after a
// sentence in the user's language. It may be empty.
PaymentFailedError::PaymentFailedError(QString reason)
    : AppException(QStringLiteral("payment failed"))
    , reason_(std::move(reason))
{
}

// An exception_ptr can be inspected only by throwing it again, hence the rethrow into typed
// handlers. A failed payment gets its own sentence with the reason behind it; other errors take
// their text from errorMessageOf. A null pointer gives an empty text, and must be caught first
// because rethrowing null is undefined.
QString bankErrorText(const std::exception_ptr& error, const AppL10n& l10n)
{
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const PaymentFailedError& failed) {
        const QString text = l10n.pick("Pagesa nuk u regjistrua.", "The payment was not recorded.", "Plaćanje nije evidentirano.");
        return failed.reason().isEmpty() ? text : text + u' ' + failed.reason();
    } catch (...) {
        return errorMessageOf(std::current_exception());
    }
}

namespace {

template <class T>
using Repository = std::shared_ptr<EntityRepository<T>>;

// Where the actions read and write, taken when an action is asked for.
struct Books {
    // The repositories are held by shared pointers, so an action that captured a copy of this
    // struct keeps them alive while it is suspended. The container below is a plain pointer and is
    // not kept alive by it.
    Repository<BankAccount> accounts;
    Repository<BankTransaction> lines;
    Repository<CashMovement> movements;
    Repository<JournalEntry> journal;
    Repository<CompanyAccountMapping> mappings;
    Repository<Invoice> invoices;
    ProviderContainer* container = nullptr; // for the invoices controller, which records payments
};

Books booksOf(Ref& ref)
{
    // The values are given by position, so a field added to the struct needs its place here in the
    // same order.
    return Books {ref.read(bankAccountsRepositoryProvider), ref.read(bankTransactionsRepositoryProvider),
                  ref.read(cashMovementsRepositoryProvider), ref.read(journalRepositoryProvider),
                  ref.read(accountMappingRepositoryProvider), ref.read(invoicesRepositoryProvider), &ref.container()};
}

// The action that stores one record.
template <class T>
std::function<QCoro::Task<>()> storing(Repository<T> repository, T item)
{
    // The captures live in the returned function object and not in the coroutine's frame, so
    // whoever runs it must keep that object until the task has ended. The same holds for the
    // action lambdas below, which stay in a local variable across the co_await.
    return [repository, item]() -> QCoro::Task<> {
        auto writing = repository->upsert(item);
        co_await std::move(writing);
    };
}

// The prefix marks the key as a line's: the id "abc" gives "line:abc". Actions on one line have to
// build the key here, or they would not wait for each other.
QString lineKey(const QString& lineId)
{
    return QStringLiteral("line:") + lineId;
}

// A line read in its turn: no other action on the same line runs until the turn is dropped.
struct LineInTurn {
    // Held as a member so that the turn lasts as long as the caller's LineInTurn, which is up to
    // the end of its action, also when that ends by an exception.
    KeyedQueue::Turn turn;
    // The line as stored, which a match changes; the line as given when it is not stored (yet).
    BankTransaction current;
};

// The turn is taken before the line is read. Read the other way round, the line could be changed
// by the action ahead in the queue, and the caller would decide on an outdated match. The
// parameters are taken by value because the coroutine outlives the call that started it.
QCoro::Task<LineInTurn> lineInTurn(std::shared_ptr<KeyedQueue> queue, Repository<BankTransaction> lines, BankTransaction line)
{
    auto entering = queue->enter(lineKey(line.id));
    KeyedQueue::Turn turn = co_await entering;
    auto reading = lines->getById(line.companyId, line.id);
    const std::optional<BankTransaction> stored = co_await std::move(reading);
    co_return LineInTurn {std::move(turn), stored.value_or(line)};
}

QString matchedAlreadyText(const AppL10n& l10n)
{
    return l10n.pick("Rreshti është i lidhur tashmë; hiqni lidhjen para se ta lidhni sërish.",
                     "The line is matched already; unmatch it before matching it again.",
                     "Stavka je već povezana; uklonite vezu pre novog povezivanja.");
}

// The error the invoices controller ended its last action with, or an empty text.
QString invoicesErrorOf(ProviderContainer* container)
{
    const AsyncValue<Void> state = container->read(invoicesControllerProvider);
    return state.hasError() ? state.errorMessage() : QString();
}

// The direction of the money is dropped: a line of -64 is recorded as a payment of 64, dated with
// the line's day. The payment's id is derived from the line's id, so a second attempt for the same
// line asks for the same payment id.
QCoro::Task<> recordLinePayment(ProviderContainer* container, BankTransaction line, Invoice invoice)
{
    // Watched while the payment is recorded, so that its outcome can still be read afterwards.
    ProviderSubscription keep = container->listen(invoicesControllerProvider, [](const AsyncValue<Void>&) {});
    InvoicesController& invoices = container->notifier(invoicesControllerProvider);
    auto recording = invoices.recordPayment(invoice, cents(std::abs(line.amount)), line.date, QStringLiteral("bank"),
                                            line.bankAccountId, line.reference, bankPaymentIdOf(line.id));
    // The controller reports failure as false and not as an exception. Throwing here is what stops
    // matchInvoice before it stores a match without a payment.
    if (!co_await std::move(recording))
        throw PaymentFailedError(invoicesErrorOf(container));
}

// Counterpart of recordLinePayment. It returns normally only when the payment was removed;
// otherwise it fails with the invoices controller's own reason, or with a general sentence when
// there is none. unmatch relies on this to keep the line's link as long as the payment is still
// there.
QCoro::Task<> removeLinePayment(ProviderContainer* container, std::shared_ptr<const AppL10n> l10n, QString invoiceId,
                                QString paymentId)
{
    // Listening keeps the controller's state readable after the await, where the reason for a
    // failure is taken from.
    ProviderSubscription keep = container->listen(invoicesControllerProvider, [](const AsyncValue<Void>&) {});
    InvoicesController& invoices = container->notifier(invoicesControllerProvider);
    auto removing = invoices.removePayment(invoiceId, paymentId);
    if (co_await std::move(removing))
        co_return;
    const QString reason = invoicesErrorOf(container);
    fail(!reason.isEmpty() ? reason
                           : l10n->pick("Pagesa nuk u hoq nga fatura.", "The payment was not taken off the invoice.",
                                        "Plaćanje nije uklonjeno sa fakture."));
}

} // namespace

QString skippedLineText(const SkippedLine& line, const AppL10n& l10n)
{
    QString why;
    switch (line.reason) {
    case StatementSkip::fewFields:
        why = l10n.pick("ka më pak se tri fusha", "it has fewer than three fields", "ima manje od tri polja");
        break;
    case StatementSkip::date:
        why = l10n.pick("data nuk lexohet", "its date cannot be read", "datum se ne može pročitati");
        break;
    case StatementSkip::amount:
        why = l10n.pick("shuma nuk lexohet", "its amount cannot be read", "iznos se ne može pročitati");
        break;
    }
    return l10n.pick("rreshti %1: %2", "line %1: %2", "red %1: %2").arg(line.line).arg(why);
}

QString statementReportText(const StatementImportReport& report, const AppL10n& l10n)
{
    QString text = l10n.count(report.stored, {"%1 rresht u ruajt", "%1 rreshta u ruajtën"}, {"%1 line stored", "%1 lines stored"},
                              {"%1 red sačuvan", "%1 reda sačuvana", "%1 redova sačuvano"});
    if (report.alreadyStored > 0)
        text += l10n.count(report.alreadyStored, {"; %1 ishte ruajtur më parë", "; %1 ishin ruajtur më parë"},
                           {"; %1 was stored before", "; %1 were stored before"},
                           {"; %1 je sačuvan ranije", "; %1 su sačuvana ranije", "; %1 je sačuvano ranije"});
    if (report.skipped > 0) {
        text += l10n.count(report.skipped, {"; %1 u anashkalua", "; %1 u anashkaluan"}, {"; %1 skipped", "; %1 skipped"},
                           {"; %1 preskočen", "; %1 preskočena", "; %1 preskočeno"});
        if (report.firstSkipped)
            text += QStringLiteral(" (") + skippedLineText(*report.firstSkipped, l10n) + u')';
    }
    return text + u'.';
}

QCoro::Task<bool> BankController::saveAccount(BankAccount account)
{
    auto guarding = guarded(storing(booksOf(ref()).accounts, account));
    co_return co_await std::move(guarding);
}

QCoro::Task<bool> BankController::addTransaction(BankTransaction line)
{
    auto guarding = guarded(storing(booksOf(ref()).lines, line));
    co_return co_await std::move(guarding);
}

// The size is checked before parsing, so a text over the limit is never split into rows. Such a
// text still goes on to importStatement with the limit set and no lines, which gives it the same
// error path as any other import. The caller learns only whether the import succeeded; the counts
// are dropped.
QCoro::Task<bool> BankController::importCsv(QString text, QString bankAccountId, QString companyId)
{
    StagedStatement staged;
    if (const std::optional<StatementLimit> over = BankStatement::limitExceeded(text)) {
        staged.companyId = companyId;
        staged.bankAccountId = bankAccountId;
        staged.over = over;
    } else {
        staged = StatementStaging::stage(BankStatement::parse(text), companyId, bankAccountId);
    }
    auto importing = importStatement(std::move(staged));
    const std::optional<StatementImportReport> report = co_await std::move(importing);
    co_return report.has_value();
}

// Checks the staged statement, reads the account and the stored lines, then writes what is
// missing. Nothing is written until all checks and both reads have succeeded. A report is returned
// only on success; after a failure the error text carries the counts instead.
QCoro::Task<std::optional<StatementImportReport>> BankController::importStatement(StagedStatement staged)
{
    const Books books = booksOf(ref());
    const std::shared_ptr<const AppL10n> l10n = currentAppL10n(ref());
    // Shared between the action, which fills it in, and this coroutine, which reads it once the
    // action is done.
    auto report = std::make_shared<StatementImportReport>();
    const std::function<QCoro::Task<>()> action = [books, l10n, staged, report]() -> QCoro::Task<> {
        const QString companyId = staged.companyId;
        // Has to come before the check for no lines: a statement over a limit can arrive without
        // lines and would otherwise be reported as unreadable.
        if (staged.over) {
            if (*staged.over == StatementLimit::bytes)
                fail(l10n->pick("Ekstrakti është më i madh se 5 MB; asgjë nuk u importua.",
                                "The statement is larger than 5 MB; nothing was imported.",
                                "Izvod je veći od 5 MB; ništa nije uvezeno."));
            fail(l10n->pick("Ekstrakti ka më shumë se 100.000 rreshta; asgjë nuk u importua.",
                            "The statement has more than 100,000 lines; nothing was imported.",
                            "Izvod ima više od 100.000 redova; ništa nije uvezeno."));
        }
        if (staged.lines.isEmpty()) {
            const QString none = l10n->pick("Asnjë rresht i ekstraktit nuk u lexua; asgjë nuk u importua.",
                                            "No line of the statement could be read; nothing was imported.",
                                            "Nijedan red izvoda nije pročitan; ništa nije uvezeno.");
            // The first skipped line is named as a hint, for example when the dates of the whole
            // file are in an unknown form. A file with nothing after its header has no such line
            // and gets the plain sentence.
            fail(staged.firstSkipped ? none + u' ' + skippedLineText(*staged.firstSkipped, *l10n) + u'.' : none);
        }
        report->skipped = staged.skipped;
        report->firstSkipped = staged.firstSkipped;
        const int total = int(staged.lines.size());
        const QString unreached = l10n->pick("Ekstrakti nuk u importua: shërbimi nuk u arrit. Asgjë nuk u ruajt.",
                                             "The statement was not imported: the service could not be reached. Nothing was stored.",
                                             "Izvod nije uvezen: servis nije dostupan. Ništa nije sačuvano.");
        std::optional<BankAccount> account;
        QList<BankTransaction> stored;
        // Both reads come before the first write, so the message that nothing was stored is true
        // for a failure in either of them.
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
        // The account's own company is compared too, not just whether the lookup found something.
        // An empty company id is refused even if it would equal the account's.
        if (companyId.isEmpty() || !account || account->companyId != companyId)
            fail(l10n->pick("Llogaria bankare nuk është e kësaj kompanie; asgjë nuk u importua.",
                            "The bank account is not this company's; nothing was imported.",
                            "Bankovni račun ne pripada ovoj firmi; ništa nije uvezeno."));
        // A set, because each staged line is looked up once and a statement may have up to 100,000
        // of them.
        QSet<QString> storedIds;
        for (const BankTransaction& line : stored)
            storedIds.insert(line.id);
        QList<BankTransaction> missing;
        for (const BankTransaction& line : staged.lines)
            if (!storedIds.contains(line.id))
                missing.append(line);
        // With 10 staged lines of which 4 are stored, 6 are missing and 4 are counted here. If
        // none is missing, the loop below does not run and the import succeeds with 0 stored.
        report->alreadyStored = total - int(missing.size());
        // One request per chunk; what a failure keeps is whole chunks, counted here.
        bool failed = false;
        // mid stops at the end of the list, so the last chunk may be shorter. The first chunk that
        // fails ends the loop, and the chunks after it are not tried.
        for (qsizetype start = 0; start < missing.size(); start += bulkChunkRows) {
            const QList<BankTransaction> chunk = missing.mid(start, bulkChunkRows);
            try {
                auto storing = books.lines->upsertMany(chunk);
                co_await std::move(storing);
            } catch (...) {
                failed = true;
            }
            if (failed)
                break;
            // Counted only after the chunk's write has returned, so a failed chunk never enters
            // the total.
            report->stored += int(chunk.size());
        }
        if (failed) {
            // Lines from before count as kept too: with 500 in the file, 100 stored earlier and
            // 200 written now, the message says 300 of 500. At 0 the text for an unreachable
            // service fits, as none of the file's lines is stored.
            const int kept = report->stored + report->alreadyStored;
            fail(kept == 0 ? unreached
                           : l10n->pick("Importi u ndërpre: %1 nga %2 rreshta janë ruajtur, të tjerët jo. Importoni të njëjtin "
                                        "skedar sërish: rreshtat e ruajtur nuk ruhen dy herë.",
                                        "The import stopped: %1 of %2 lines are stored, the others are not. Import the same file "
                                        "again: the stored lines are not stored twice.",
                                        "Uvoz je prekinut: %1 od %2 redova je sačuvano, ostali nisu. Uvezite istu datoteku "
                                        "ponovo: sačuvani redovi se ne čuvaju dvaput.")
                                 .arg(kept)
                                 .arg(total));
        }
    };
    auto guarding = guarded(action);
    const bool done = co_await std::move(guarding);
    co_return done ? std::optional<StatementImportReport>(*report) : std::nullopt;
}

// Records the line's amount as a bank payment on the invoice, then stores the link on the line. A
// line already linked to this same invoice is let through, while one linked to another invoice or
// to an account is refused.
QCoro::Task<bool> BankController::matchInvoice(BankTransaction line, Invoice invoice)
{
    const Books books = booksOf(ref());
    const std::shared_ptr<const AppL10n> l10n = currentAppL10n(ref());
    // The action captures this copy and not the controller itself, as it does with the
    // repositories.
    auto queue = queue_;
    const std::function<QCoro::Task<>()> action = [books, l10n, queue, line, invoice]() -> QCoro::Task<> {
        if (invoice.companyId != line.companyId)
            fail(l10n->pick("Fatura është e një kompanie tjetër.", "The invoice belongs to another company.",
                            "Faktura pripada drugoj firmi."));
        auto reading = lineInTurn(queue, books.lines, line);
        const LineInTurn read = co_await std::move(reading);
        const BankTransaction& current = read.current;
        // Matched elsewhere, the line's money is booked already; booking it here too would count it twice.
        if (current.matchedAccount || (current.matchedInvoiceId && *current.matchedInvoiceId != invoice.id))
            fail(matchedAlreadyText(*l10n));
        // The payment goes first: if it fails, the line stays unmatched and can be matched again.
        // The stored line's amount and date are used, not those of the line passed in.
        auto recording = recordLinePayment(books.container, current, invoice);
        co_await std::move(recording);
        MatchChange change;
        change.matchedInvoiceId = invoice.id;
        // The change is laid over the line as read in its turn, so the caller's older copy does
        // not overwrite what was stored since.
        auto storing = books.lines->upsert(current.copyWith(change));
        co_await std::move(storing);
    };
    auto guarding = guarded(action);
    co_return co_await std::move(guarding);
}

// Posts the line against a ledger account and links it to the journal entry. Only a line matched
// to an invoice is refused; one that already has an account may be given another code.
QCoro::Task<bool> BankController::matchAccount(BankTransaction line, QString code)
{
    const Books books = booksOf(ref());
    const std::shared_ptr<const AppL10n> l10n = currentAppL10n(ref());
    ProviderContainer* container = &ref().container();
    auto queue = queue_;
    const std::function<QCoro::Task<>()> action = [books, l10n, queue, container, line, code]() -> QCoro::Task<> {
        // The accounts as loaded: a list still loading would not know the line's account.
        auto loading = loadedValueOf(*container, bankAccountsStreamProvider);
        const QList<BankAccount> loaded = co_await std::move(loading);
        // Both the id and the company must agree, so a line cannot be posted through another
        // company's account. The search runs before the line's turn is taken, and a missing
        // account fails without holding up the queue.
        const auto account = std::find_if(loaded.cbegin(), loaded.cend(), [&](const BankAccount& a) {
            return a.id == line.bankAccountId && a.companyId == line.companyId;
        });
        if (account == loaded.cend())
            fail(l10n->pick("Llogaria bankare e rreshtit nuk u gjet.", "The line's bank account was not found.",
                            "Bankovni račun stavke nije pronađen."));
        const BankAccount bankAccount = *account;
        auto reading = lineInTurn(queue, books.lines, line);
        const LineInTurn read = co_await std::move(reading);
        const BankTransaction& current = read.current;
        if (current.matchedInvoiceId)
            fail(matchedAlreadyText(*l10n));
        // The line is changed in two steps because the entry is built from the line with its
        // account set, and the entry's id is known only afterwards. The line is stored once, with
        // both.
        MatchChange toAccount;
        toAccount.matchedAccount = code;
        const BankTransaction matched = current.copyWith(toAccount);
        const JournalEntry entry = Posting::forBankLine(matched, bankAccount);
        // The entry is written before the line, so a failure here does not leave the line pointing
        // to an entry that was never stored.
        auto posting = books.journal->upsert(entry);
        co_await std::move(posting);
        MatchChange withEntry;
        withEntry.journalEntryId = entry.id;
        auto storing = books.lines->upsert(matched.copyWith(withEntry));
        co_await std::move(storing);
    };
    auto guarding = guarded(action);
    co_return co_await std::move(guarding);
}

// Takes back whatever the match made, a journal entry or an invoice payment, and then clears the
// line's links.
QCoro::Task<bool> BankController::unmatch(BankTransaction line)
{
    const Books books = booksOf(ref());
    const std::shared_ptr<const AppL10n> l10n = currentAppL10n(ref());
    // Read when the action is asked for, so switching companies while it waits for its turn does
    // not change the outcome. With no company selected the comparison below fails as well, since
    // an empty optional equals no id.
    const std::optional<QString> selected = ref().read(selectedCompanyIdProvider);
    auto queue = queue_;
    const std::function<QCoro::Task<>()> action = [books, l10n, queue, selected, line]() -> QCoro::Task<> {
        auto reading = lineInTurn(queue, books.lines, line);
        const LineInTurn read = co_await std::move(reading);
        const BankTransaction& current = read.current;
        if (current.journalEntryId) {
            auto removing = books.journal->deleteIn(current.companyId, *current.journalEntryId);
            co_await std::move(removing);
        }
        if (current.matchedInvoiceId) {
            // The invoices controller takes payments off the selected company's documents only.
            if (selected != current.companyId)
                fail(l10n->pick("Lidhja hiqet vetëm te kompania e zgjedhur.", "A match is taken back only in the selected company.",
                                "Veza se uklanja samo u izabranoj firmi."));
            auto readingInvoice = books.invoices->getById(current.companyId, *current.matchedInvoiceId);
            const std::optional<Invoice> invoice = co_await std::move(readingInvoice);
            // The payment may be gone already, or the whole invoice. Then there is nothing to take
            // off, and the line is still cleared, so it does not stay tied to a document that no
            // longer counts it.
            const std::optional<QString> payment = invoice ? matchedPaymentOf(*invoice, current) : std::nullopt;
            if (payment) {
                auto removing = removeLinePayment(books.container, l10n, invoice->id, *payment);
                co_await std::move(removing);
            }
        }
        // Cleared last: a failure in the steps before leaves the links on the line, and they name
        // what there is to take back.
        MatchChange clear;
        clear.clearMatch = true;
        auto storing = books.lines->upsert(current.copyWith(clear));
        co_await std::move(storing);
    };
    auto guarding = guarded(action);
    co_return co_await std::move(guarding);
}

// Stores a till movement together with its journal entry. The entry is built from the account
// mapping of the movement's company before anything is written, so a failure to read the mapping
// or to build the entry leaves nothing stored.
QCoro::Task<bool> BankController::addCashMovement(CashMovement movement)
{
    const Books books = booksOf(ref());
    const std::function<QCoro::Task<>()> action = [books, movement]() -> QCoro::Task<> {
        auto readingMapping = storedMappingOf(books.mappings, movement.companyId);
        const AccountMapping mapping = co_await std::move(readingMapping);
        const JournalEntry entry = Posting::forCashMovement(movement, mapping);
        auto storing = books.movements->upsert(movement);
        co_await std::move(storing);
        auto posting = books.journal->upsert(entry);
        co_await std::move(posting);
    };
    auto guarding = guarded(action);
    co_return co_await std::move(guarding);
}

// Removes the movement and then its journal entry. The entry's id is derived from the movement's
// id, so neither the entry nor the account mapping has to be read first.
QCoro::Task<bool> BankController::deleteCashMovement(CashMovement movement)
{
    const Books books = booksOf(ref());
    const std::function<QCoro::Task<>()> action = [books, movement]() -> QCoro::Task<> {
        auto removing = books.movements->deleteIn(movement.companyId, movement.id);
        co_await std::move(removing);
        auto removingEntry = books.journal->deleteIn(movement.companyId, JournalEntryIds::forCashMovement(movement.id));
        co_await std::move(removingEntry);
    };
    auto guarding = guarded(action);
    co_return co_await std::move(guarding);
}

} // namespace merivane
