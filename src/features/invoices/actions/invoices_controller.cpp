#include "features/invoices/actions/invoices_controller.h"

#include "core/async/stream.h"
#include "core/config/clock.h"
#include "core/data/versioned_update.h"
#include "core/data/unit_of_work.h"
#include "core/data/change_set_committer.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/data/stored_items.h"
#include "core/state/guarded_action.h"
#include "core/utils/formats.h"
#include "features/bank_accounts/data/bank_accounts_repository.h"
#include "features/companies/data/companies_repository.h"
#include "features/invoices/domain/invoice_codec.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/invoices/domain/summary_invoice.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/ledger/data/stored_mapping.h"
#include "features/invoices/domain/invoice_posting.h"
#include "features/items/data/item_repositories.h"
#include "features/invoices/domain/stock_moves.h"
#include "features/invoices/domain/cancelled_money.h"
#include "features/invoices/domain/return_credit.h"

#include <QHash>
#include <QSet>

#include <cmath>

namespace merivane {

const NotifierProvider<InvoicesController> invoicesControllerProvider("invoicesControllerProvider");

namespace {

using InvoiceRepository = std::shared_ptr<EntityRepository<Invoice>>;
using JournalRepository = std::shared_ptr<EntityRepository<JournalEntry>>;
using ItemRepository = std::shared_ptr<EntityRepository<Item>>;

// Where an action reads and writes, taken when the action is asked for.
struct Books {
    InvoiceRepository invoices;
    JournalRepository journal;
    ItemRepository items;
    std::shared_ptr<EntityRepository<CompanyAccountMapping>> mappings;
    std::shared_ptr<EntityRepository<BankAccount>> bankAccounts;
    std::shared_ptr<const AppL10n> l10n;
    std::shared_ptr<ChangeSetCommitter> changeSets;

    // The same books, with their writes staged in `work`.
    Books staged(UnitOfWork& work) const
    {
        Books out = *this;
        out.invoices = work.stage(invoices);
        out.journal = work.stage(journal);
        out.items = work.stage(items);
        return out;
    }
};

// What postings need of the document's company, read when the action runs (the live lists of the
// selected company may still be loading, or belong to another company).
struct PostingContext {
    AccountMapping mapping = AccountMapping::empty();
    QList<BankAccount> bankAccounts;
};

QCoro::Task<PostingContext> postingContextOf(Books books, QString companyId, bool needsBankAccounts)
{
    PostingContext context;
    auto readingMapping = storedMappingOf(books.mappings, companyId);
    context.mapping = co_await std::move(readingMapping);
    if (needsBankAccounts) {
        auto readingAccounts = firstValueOf(books.bankAccounts->watch(companyId));
        context.bankAccounts = co_await std::move(readingAccounts);
    }
    co_return context;
}

bool namesABankAccount(const QList<Payment>& payments)
{
    return std::any_of(payments.begin(), payments.end(), [](const Payment& p) { return p.bankAccountId.has_value(); });
}

// The account of this id, the last one when several have it; none without an id.
std::optional<BankAccount> accountOf(const QList<BankAccount>& accounts, const std::optional<QString>& id)
{
    if (!id)
        return std::nullopt;
    for (auto it = accounts.crbegin(); it != accounts.crend(); ++it)
        if (it->id == *id)
            return *it;
    return std::nullopt;
}

JournalEntry paymentEntry(const PostingContext& context, const Invoice& doc, const Payment& payment)
{
    const std::optional<BankAccount> via = accountOf(context.bankAccounts, payment.bankAccountId);
    return Posting::forPayment(doc, payment, context.mapping, via ? via->ledgerAccount : QString());
}

// A stocked purchase that is in force and not a return sets its items' purchase prices, unless
// it keeps the items' costs.
bool setsPurchasePrices(const Invoice& doc)
{
    const DocTypeInfo& info = infoOf(doc.type());
    return doc.kind == InvoiceKind::purchase && !doc.keepsItemCosts() && info.movesStock && info.sign >= 0
        && isLive(doc);
}

// The items that the stock change and the purchase prices of `doc` alter, each once, in list
// order. Prices compare with the list as read, so of two lines of one item the later one's
// differing price stays.
QList<Item> changedItems(const QList<Item>& items, const StockChange& delta, const std::optional<Invoice>& pricing)
{
    QList<Item> working = items;
    const QList<qsizetype> moved = StockMoves::move(working, delta);
    QSet<qsizetype> changed(moved.begin(), moved.end());
    if (pricing) {
        QHash<QString, qsizetype> first;
        for (qsizetype i = items.size() - 1; i >= 0; --i)
            first.insert(items[i].id, i);
        for (const InvoiceLine& line : pricing->lines) {
            if (!line.itemId)
                continue;
            const auto found = first.constFind(*line.itemId);
            if (found == first.cend() || line.quantity <= 0 || line.unitPrice <= 0)
                continue;
            const double price = line.unitPrice * (1 - line.discountPercent / 100);
            if (std::abs(items[*found].purchasePrice - price) <= 0.004)
                continue;
            working[*found].purchasePrice = price;
            changed.insert(*found);
        }
    }
    QList<qsizetype> order(changed.begin(), changed.end());
    std::sort(order.begin(), order.end());
    QList<Item> out;
    out.reserve(order.size());
    for (qsizetype i : order)
        out.append(std::as_const(working)[i]);
    return out;
}

// The text under `key` of the document's extra facts; empty when it is missing or not text.
std::string textMarkOf(const Invoice& invoice, const char* key)
{
    if (!invoice.extra.is_object())
        return {};
    const auto found = invoice.extra.find(key);
    return found != invoice.extra.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Takes the mark `key` off the stored document `id` when it names `markedBy`; a mark that names
// another document, or a document that is gone, is left alone.
QCoro::Task<> unmark(InvoiceRepository invoices, QString companyId, QString id, const char* key, QString markedBy)
{
    auto reading = invoices->getById(companyId, id);
    const std::optional<Invoice> stored = co_await std::move(reading);
    if (!stored || markedBy.isEmpty())
        co_return;
    if (textMarkOf(*stored, key) != markedBy.toStdString())
        co_return;
    Invoice freed = *stored;
    freed.extra.erase(key);
    auto writing = invoices->upsert(freed);
    co_await std::move(writing);
}

// Frees what `doc`, being cancelled or deleted, held: the sale a return lowered owes that part
// again, the delivery note it invoices can be invoiced again, and the till sales a summary invoice
// gathered can be gathered again. Each mark is taken off only while it names `doc`, so running
// this again after a failure changes nothing more.
QCoro::Task<> releaseMarks(InvoiceRepository invoices, Invoice doc)
{
    // A return takes its credit off the sale it lowered: the sale owes that part again.
    QSet<QString> credits;
    for (const Payment& payment : doc.payments)
        if (isReturnCredit(payment))
            credits.insert(payment.id);
    if (doc.returnOf && !credits.isEmpty()) {
        auto reading = invoices->getById(doc.companyId, *doc.returnOf);
        const std::optional<Invoice> sale = co_await std::move(reading);
        if (sale) {
            Invoice owing = *sale;
            if (owing.payments.removeIf([&credits](const Payment& p) { return isReturnCredit(p) && credits.contains(p.id); }) > 0) {
                owing.status = owing.derivedStatus();
                auto writing = invoices->upsert(owing);
                co_await std::move(writing);
            }
        }
    }
    if (const std::string noteId = textMarkOf(doc, "deliveryNoteId"); !noteId.empty()) {
        auto freeing = unmark(invoices, doc.companyId, QString::fromStdString(noteId), "invoiceId", doc.id);
        co_await std::move(freeing);
    }
    if (doc.type() != DocType::summaryInvoice || !doc.extra.is_object())
        co_return;
    const auto sources = doc.extra.find("sourceInvoiceIds");
    if (sources == doc.extra.end() || !sources->is_array())
        co_return;
    for (const auto& source : *sources) {
        if (!source.is_string())
            continue;
        auto freeing = unmark(invoices, doc.companyId, QString::fromStdString(source.get<std::string>()), "summaryInvoiceId", doc.id);
        co_await std::move(freeing);
    }
}


// The company's items, read once.
QCoro::Task<QList<Item>> itemsOf(ItemRepository items, QString companyId)
{
    auto reading = firstValueOf(items->watch(companyId));
    co_return co_await std::move(reading);
}

// The stock a save moves: from the effect of the stored version to the effect of `doc`.
struct StockPlan {
    StockChange delta;        // the change of stock
    QList<Item> writtenItems; // the items whose stock the delta changes, and those whose purchase price changes
};

QCoro::Task<StockPlan> stockPlanOf(ItemRepository items, QString companyId, std::optional<Invoice> stored, std::optional<Invoice> doc,
                                   std::optional<Invoice> pricing)
{
    StockPlan plan;
    plan.delta = StockMoves::delta(stored, doc);
    if (plan.delta.isEmpty() && !pricing)
        co_return plan;
    auto reading = itemsOf(items, companyId);
    const QList<Item> current = co_await std::move(reading);
    plan.writtenItems = changedItems(current, plan.delta, pricing);
    co_return plan;
}

// Legacy marks of a save that was made in several writes; a document stored now carries none.
void clearLegacyMarks(Invoice& doc)
{
    if (!doc.extra.is_object())
        return;
    for (const char* key : {"stockMoved", "stockPending", "entriesToRemove"})
        doc.extra.erase(key);
}

// Stores the document with its consequences in one change set: the document, its entry and the
// entries of its payments (each keyed by the document: "je-inv-<id>", "je-pay-<payment id>"), the
// removal of the entries it no longer has, and its items' new stock and purchase prices. All of it
// is stored or none of it; the set's id is made from the request, so the same save sent again
// after its reply was lost is answered as stored. Given `into`, the writes are staged in that unit
// and stored by its owner's commit (so for the payment actions below).
QCoro::Task<> saveDocument(Books books, std::shared_ptr<KeyedQueue> queue, Invoice invoice, UnitOfWork* into = nullptr)
{
    auto entering = queue->enter(invoice.id);
    const KeyedQueue::Turn turn = co_await entering;
    const InvoiceCodec codec;
    UnitOfWork own(changeSetIdOf(QStringLiteral("invoice.save"),
                                 {invoice.companyId, invoice.id, QString::number(invoice.version.value),
                                  QString::fromStdString(codec.toRow(invoice).dump())}));
    UnitOfWork& work = into ? *into : own;
    const Books staged = books.staged(work);
    auto reading = books.invoices->getById(invoice.companyId, invoice.id);
    std::optional<Invoice> before = co_await std::move(reading);
    const qint64 openedVersion = invoice.version.value;
    Invoice doc = std::move(invoice);
    clearLegacyMarks(doc);
    // A summary's sales were paid with their own payments; one it still carries from before is dropped.
    if (infoOf(doc.type()).settledBySources)
        doc.payments.clear();
    doc.status = doc.derivedStatus();
    if (infoOf(doc.type()).paidOnIssue && doc.status == InvoiceStatus::issued && doc.payments.isEmpty()
        && std::abs(doc.gross()) >= 0.005) {
        Payment cash;
        // One id per document: a save repeated after a failure pays it once.
        cash.id = QStringLiteral("cash-") + doc.id;
        cash.date = doc.date;
        cash.amount = doc.gross();
        cash.method = QStringLiteral("cash");
        doc.payments.append(cash);
        doc.status = doc.derivedStatus();
    }
    // A copy made before the stored document moved on (a payment recorded elsewhere, another
    // user's save) would take back what it does not know of: refused before anything is written.
    // A repeated save whose first attempt stored this very document is no such copy.
    std::optional<Invoice> unmarked = before;
    if (unmarked)
        clearLegacyMarks(*unmarked);
    if (before && openedVersion != 0 && before->version.value != openedVersion
        && !changedColumns(codec.toRow(*unmarked), codec.toRow(doc)).empty())
        throw StaleRecordError(codec.table());
    const QString company = doc.companyId;
    auto readingContext = postingContextOf(books, company, namesABankAccount(doc.payments));
    const PostingContext context = co_await std::move(readingContext);
    // Everything that can be refused is worked out before anything is staged: the entries, and the
    // stock change (which reads the document's data).
    const std::optional<JournalEntry> entry = Posting::forInvoice(doc, context.mapping);
    const bool cancelled = doc.status == InvoiceStatus::cancelled;
    QList<JournalEntry> paymentEntries;
    QSet<QString> posted;
    if (entry)
        posted.insert(entry->id);
    for (const Payment& payment : doc.payments) {
        if (isReturnCredit(payment))
            continue; // a return's credit moves no money: the return's own entry lowers the claim
        // Cancelled, the cash goes back at once; money that came by bank stays booked as credit.
        if (cancelled && !staysBookedWhenCancelled(payment))
            continue;
        paymentEntries.append(paymentEntry(context, doc, payment));
        posted.insert(paymentEntries.last().id);
    }
    QStringList removals;
    const auto remove = [&](const QString& id) {
        if (!posted.contains(id) && !removals.contains(id))
            removals.append(id);
    };
    // The stored version's entries that this version no longer has: its own, when it posted one,
    // and those of its payments.
    if (before && Posting::forInvoice(*before, context.mapping))
        remove(JournalEntryIds::forInvoice(doc.id));
    if (before)
        for (const Payment& payment : before->payments)
            remove(JournalEntryIds::forPayment(payment.id));
    const std::optional<Invoice> pricing = setsPurchasePrices(doc) ? std::optional<Invoice>(doc) : std::nullopt;
    auto planning = stockPlanOf(books.items, company, before, doc, pricing);
    const StockPlan stock = co_await std::move(planning);

    try {
        if (cancelled) {
            auto releasing = releaseMarks(staged.invoices, doc);
            co_await std::move(releasing);
        }
        // Only the changed columns are written, and only while the stored document is the one read.
        if (before) {
            auto updating = staged.invoices->update(*before, doc);
            co_await std::move(updating);
        } else {
            auto storing = staged.invoices->upsert(doc);
            co_await std::move(storing);
        }
        if (entry) {
            auto posting = staged.journal->upsert(*entry);
            co_await std::move(posting);
        }
        for (const JournalEntry& paid : paymentEntries) {
            auto posting = staged.journal->upsert(paid);
            co_await std::move(posting);
        }
        for (const QString& entryId : removals) {
            auto removing = staged.journal->deleteIn(company, entryId);
            co_await std::move(removing);
        }
        if (!stock.writtenItems.isEmpty()) {
            auto moving = staged.items->upsertMany(stock.writtenItems);
            co_await std::move(moving);
        }
        if (!into) {
            auto committing = work.commit(books.changeSets);
            co_await std::move(committing);
        }
    } catch (...) {
        failUnstored(std::current_exception(), *books.l10n);
    }
}

// Deletes the document with its entries and gives its items back, in one change set.
QCoro::Task<> deleteDocument(Books books, std::shared_ptr<KeyedQueue> queue, Invoice invoice)
{
    auto entering = queue->enter(invoice.id);
    const KeyedQueue::Turn turn = co_await entering;
    const QString company = invoice.companyId;
    auto reading = books.invoices->getById(company, invoice.id);
    const std::optional<Invoice> stored = co_await std::move(reading);
    UnitOfWork work(changeSetIdOf(QStringLiteral("invoice.delete"),
                                  {company, invoice.id, QString::number(stored ? stored->version.value : 0)}));
    const Books staged = books.staged(work);
    // Nothing stored has no stock effect left to take back: a document deleted twice restores
    // its goods once.
    auto planning = stockPlanOf(books.items, company, stored, std::nullopt, std::nullopt);
    const StockPlan stock = co_await std::move(planning);
    const Invoice& last = stored ? *stored : invoice;
    QStringList removals;
    removals << JournalEntryIds::forInvoice(invoice.id);
    for (const Payment& payment : last.payments)
        removals << JournalEntryIds::forPayment(payment.id);
    removals.removeDuplicates();

    try {
        auto releasing = releaseMarks(staged.invoices, last);
        co_await std::move(releasing);
        for (const QString& entryId : removals) {
            auto removing = staged.journal->deleteIn(company, entryId);
            co_await std::move(removing);
        }
        if (!stock.writtenItems.isEmpty()) {
            auto moving = staged.items->upsertMany(stock.writtenItems);
            co_await std::move(moving);
        }
        auto removing = staged.invoices->deleteIn(company, invoice.id);
        co_await std::move(removing);
        auto committing = work.commit(books.changeSets);
        co_await std::move(committing);
    } catch (...) {
        failUnstored(std::current_exception(), *books.l10n);
    }
}

// The payment keeps the id it was given (the payment dialog fixes it when it opens; a bank line's
// match derives it from the line): recording it again after a failed entry replaces the payment
// and posts its entry, once.
QCoro::Task<> addPayment(Books books, std::shared_ptr<KeyedQueue> queue, Invoice invoice, Payment payment, UnitOfWork* into = nullptr)
{
    auto entering = queue->enter(invoice.id);
    const KeyedQueue::Turn turn = co_await entering;
    auto reading = books.invoices->getById(invoice.companyId, invoice.id);
    const std::optional<Invoice> stored = co_await std::move(reading);
    Invoice doc = stored ? *stored : std::move(invoice);
    // A payment recorded again under its id (a bank line matched once more) replaces itself.
    const auto same = std::find_if(doc.payments.begin(), doc.payments.end(), [&](const Payment& p) { return p.id == payment.id; });
    if (same != doc.payments.end())
        *same = payment;
    else
        doc.payments.append(payment);
    doc.status = doc.derivedStatus();
    auto readingContext = postingContextOf(books, doc.companyId, payment.bankAccountId.has_value());
    const PostingContext context = co_await std::move(readingContext);
    // On a cancelled document only money by bank is booked (a refund of what it still holds).
    const bool posts = doc.status != InvoiceStatus::cancelled || staysBookedWhenCancelled(payment);
    const JournalEntry entry = paymentEntry(context, doc, payment);
    UnitOfWork own(changeSetIdOf(QStringLiteral("invoice.payment"),
                                 {doc.companyId, doc.id, payment.id, QString::number(stored ? stored->version.value : 0)}));
    UnitOfWork& work = into ? *into : own;
    const Books staged = books.staged(work);
    try {
        if (stored) {
            auto updating = staged.invoices->update(*stored, doc);
            co_await std::move(updating);
        } else {
            auto storing = staged.invoices->upsert(doc);
            co_await std::move(storing);
        }
        if (posts) {
            auto posting = staged.journal->upsert(entry);
            co_await std::move(posting);
        }
        if (!into) {
            auto committing = work.commit(books.changeSets);
            co_await std::move(committing);
        }
    } catch (...) {
        failUnstored(std::current_exception(), *books.l10n);
    }
}

// Takes the payment off the invoice and removes its entry, in one change set.
QCoro::Task<> takePaymentOff(Books books, std::shared_ptr<KeyedQueue> queue, QString companyId, QString invoiceId, QString paymentId,
                             UnitOfWork* into = nullptr)
{
    auto entering = queue->enter(invoiceId);
    const KeyedQueue::Turn turn = co_await entering;
    auto reading = books.invoices->getById(companyId, invoiceId);
    const std::optional<Invoice> stored = co_await std::move(reading);
    if (!stored)
        co_return;
    Invoice doc = *stored;
    const qsizetype removed = doc.payments.removeIf([&](const Payment& p) { return p.id == paymentId; });
    if (removed == 0)
        co_return;
    doc.status = doc.derivedStatus();
    UnitOfWork own(changeSetIdOf(QStringLiteral("invoice.unpay"), {companyId, invoiceId, paymentId, QString::number(stored->version.value)}));
    UnitOfWork& work = into ? *into : own;
    const Books staged = books.staged(work);
    try {
        auto removing = staged.journal->deleteIn(companyId, JournalEntryIds::forPayment(paymentId));
        co_await std::move(removing);
        auto updating = staged.invoices->update(*stored, doc);
        co_await std::move(updating);
        if (!into) {
            auto committing = work.commit(books.changeSets);
            co_await std::move(committing);
        }
    } catch (...) {
        failUnstored(std::current_exception(), *books.l10n);
    }
}

// The invoice line a delivery note's line becomes, priced and accounted from its item when it
// has one in `items`.
InvoiceLine invoicedLine(const InvoiceLine& noteLine, const QHash<QString, const Item*>& items, bool chargesVat)
{
    const Item* item = noteLine.itemId ? items.value(*noteLine.itemId) : nullptr;
    InvoiceLine line;
    line.id = newId();
    line.itemId = noteLine.itemId;
    line.description = noteLine.description;
    line.quantity = noteLine.quantity;
    line.unit = noteLine.unit;
    line.discountPercent = noteLine.discountPercent;
    line.batch = noteLine.batch;
    line.serial = noteLine.serial;
    line.category = noteLine.category;
    line.unitPrice = noteLine.unitPrice > 0 ? noteLine.unitPrice : (item ? item->salePrice : 0);
    line.vatRate = !chargesVat ? VatRate::exempt : (item ? item->vatRate : VatRate::standard);
    line.account = item ? item->revenueAccount : QStringLiteral("7000");
    return line;
}

// Stores the invoice made from the note and marks the stored note with it, in one change set; none
// when the stored note is not there any more or has been invoiced meanwhile.
QCoro::Task<std::optional<Invoice>> invoiceNote(Books books, std::shared_ptr<KeyedQueue> queue, Invoice note, Invoice draft, bool chargesVat,
                                                QString companyPrefix, int year)
{
    auto entering = queue->enter(note.id);
    const KeyedQueue::Turn turn = co_await entering;
    auto reading = books.invoices->getById(note.companyId, note.id);
    const std::optional<Invoice> stored = co_await std::move(reading);
    if (stored && stored->extra.contains("invoiceId"))
        co_return std::nullopt;
    const Invoice current = stored.value_or(note);
    auto readingInvoices = storedItemsOf(books.invoices, current.companyId);
    const QList<Invoice> invoices = co_await std::move(readingInvoices);
    draft.number = nextDocumentNumber(invoices, InvoiceKind::sale, companyPrefix, DocType::saleLocal, year);
    auto readingItems = firstValueOf(books.items->watch(current.companyId));
    const QList<Item> items = co_await std::move(readingItems);
    QHash<QString, const Item*> byId;
    for (const Item& item : items)
        if (!byId.contains(item.id))
            byId.insert(item.id, &item);
    for (const InvoiceLine& noteLine : current.lines)
        draft.lines.append(invoicedLine(noteLine, byId, chargesVat));
    UnitOfWork work(changeSetIdOf(QStringLiteral("invoice.fromNote"), {current.companyId, current.id, QString::number(current.version.value)}));
    const Books staged = books.staged(work);
    Invoice marked = current;
    marked.extra["invoiceId"] = draft.id.toStdString();
    try {
        auto storing = staged.invoices->upsert(draft);
        co_await std::move(storing);
        if (stored) {
            auto marking = staged.invoices->update(*stored, marked);
            co_await std::move(marking);
        } else {
            auto marking = staged.invoices->upsert(marked);
            co_await std::move(marking);
        }
        auto committing = work.commit(books.changeSets);
        co_await std::move(committing);
    } catch (...) {
        failUnstored(std::current_exception(), *books.l10n);
    }
    co_return draft;
}

// Stores the summary invoice and marks the sales it gathers, in one change set.
QCoro::Task<> storeSummary(Books books, Invoice summary, QList<Invoice> sources)
{
    UnitOfWork work(changeSetIdOf(QStringLiteral("invoice.summary"), {summary.companyId, summary.id}));
    const Books staged = books.staged(work);
    try {
        auto storing = staged.invoices->upsert(summary);
        co_await std::move(storing);
        for (const Invoice& read : sources) {
            Invoice source = read;
            source.extra["summaryInvoiceId"] = summary.id.toStdString();
            auto marking = staged.invoices->update(read, source);
            co_await std::move(marking);
        }
        auto committing = work.commit(books.changeSets);
        co_await std::move(committing);
    } catch (...) {
        failUnstored(std::current_exception(), *books.l10n);
    }
}

// What a summary of the period needs, read from the store when the action runs.
struct SummaryRequest {
    QString companyId;
    QDate from;
    QDate to;
    QString partnerId;
    QString partnerName;
    QString companyPrefix;
    QString id;
    QDateTime now;
};

// Gathers the period's till sales as they are stored into one summary invoice and marks them; none
// when there is nothing to gather.
QCoro::Task<std::optional<Invoice>> summarise(Books books, SummaryRequest request)
{
    auto reading = storedItemsOf(books.invoices, request.companyId);
    const QList<Invoice> invoices = co_await std::move(reading);
    const QList<Invoice> sources = SummaryInvoice::candidates(invoices, request.from, request.partnerId, request.to);
    if (sources.isEmpty())
        co_return std::nullopt;
    const int year = request.now.date().year();
    const QString number = nextDocumentNumber(invoices, InvoiceKind::sale, request.companyPrefix, DocType::summaryInvoice, year);
    Invoice summary = SummaryInvoice::build(sources, request.from, request.id, number, request.partnerId, request.partnerName, request.to,
                                            request.now);
    summary.status = summary.derivedStatus();
    auto storing = storeSummary(books, summary, sources);
    co_await std::move(storing);
    co_return summary;
}

template <class Reader>
Books booksOf(Reader& ref)
{
    return Books {ref.read(invoicesRepositoryProvider), ref.read(journalRepositoryProvider), ref.read(itemsRepositoryProvider),
                  ref.read(accountMappingRepositoryProvider), ref.read(bankAccountsRepositoryProvider), currentAppL10n(ref),
                  ref.read(changeSetCommitterProvider)};
}

} // namespace

AsyncValue<Void> InvoicesController::build()
{
    return AsyncValue<Void>::data(Void {});
}

QCoro::Task<bool> InvoicesController::save(Invoice invoice)
{
    const Books books = booksOf(ref());
    auto queue = queue_;
    const std::function<QCoro::Task<>()> action = [books, queue, invoice]() -> QCoro::Task<> {
        auto saving = saveDocument(books, queue, invoice);
        co_await std::move(saving);
    };
    auto guarded = guardedAction(*this, action);
    co_return co_await std::move(guarded);
}

QCoro::Task<bool> InvoicesController::issue(Invoice invoice)
{
    invoice.status = InvoiceStatus::issued;
    auto saving = save(std::move(invoice));
    co_return co_await std::move(saving);
}

QCoro::Task<bool> InvoicesController::cancel(Invoice invoice)
{
    invoice.status = InvoiceStatus::cancelled;
    auto saving = save(std::move(invoice));
    co_return co_await std::move(saving);
}

QCoro::Task<bool> InvoicesController::delete_(Invoice invoice)
{
    const Books books = booksOf(ref());
    auto queue = queue_;
    const std::function<QCoro::Task<>()> action = [books, queue, invoice]() -> QCoro::Task<> {
        auto deleting = deleteDocument(books, queue, invoice);
        co_await std::move(deleting);
    };
    auto guarded = guardedAction(*this, action);
    co_return co_await std::move(guarded);
}

QCoro::Task<bool> InvoicesController::recordPayment(Invoice invoice, double amount, QDateTime date, QString method,
                                                    std::optional<QString> bankAccountId, QString reference,
                                                    std::optional<QString> paymentId)
{
    Payment payment;
    payment.id = paymentId.value_or(newId());
    payment.date = std::move(date);
    payment.amount = amount;
    payment.method = std::move(method);
    payment.bankAccountId = std::move(bankAccountId);
    payment.reference = std::move(reference);
    const Books books = booksOf(ref());
    auto queue = queue_;
    const std::function<QCoro::Task<>()> action = [books, queue, invoice, payment]() -> QCoro::Task<> {
        auto paying = addPayment(books, queue, invoice, payment);
        co_await std::move(paying);
    };
    auto guarded = guardedAction(*this, action);
    co_return co_await std::move(guarded);
}

QCoro::Task<bool> InvoicesController::removePayment(QString invoiceId, QString paymentId)
{
    const std::optional<QString> company = ref().read(selectedCompanyIdProvider);
    const Books books = booksOf(ref());
    auto queue = queue_;
    const std::function<QCoro::Task<>()> action = [books, queue, company, invoiceId, paymentId]() -> QCoro::Task<> {
        if (!company)
            co_return;
        auto removing = takePaymentOff(books, queue, *company, invoiceId, paymentId);
        co_await std::move(removing);
    };
    auto guarded = guardedAction(*this, action);
    co_return co_await std::move(guarded);
}

QCoro::Task<> InvoicesController::stageSave(ProviderContainer& read, UnitOfWork& work, Invoice invoice)
{
    // The unit's own commit refuses the whole set when the document moved on since it was read, so
    // no turn of the controller's queue is needed: a queue of its own keeps saveDocument's order.
    auto saving = saveDocument(booksOf(read), std::make_shared<KeyedQueue>(), std::move(invoice), &work);
    co_await std::move(saving);
}

QCoro::Task<> InvoicesController::stagePayment(ProviderContainer& read, UnitOfWork& work, Invoice invoice, Payment payment)
{
    auto paying = addPayment(booksOf(read), std::make_shared<KeyedQueue>(), std::move(invoice), std::move(payment), &work);
    co_await std::move(paying);
}

QCoro::Task<> InvoicesController::stagePaymentRemoval(ProviderContainer& read, UnitOfWork& work, QString companyId, QString invoiceId,
                                                      QString paymentId)
{
    auto removing = takePaymentOff(booksOf(read), std::make_shared<KeyedQueue>(), std::move(companyId), std::move(invoiceId),
                                   std::move(paymentId), &work);
    co_await std::move(removing);
}

QString InvoicesController::nextNumberAmong(const QList<Invoice>& invoices, InvoiceKind kind, const QString& companyPrefix,
                                            std::optional<DocType> type, int year)
{
    return nextDocumentNumber(invoices, kind, companyPrefix, type, year);
}

QString InvoicesController::nextNumber(InvoiceKind kind, const QString& companyPrefix, std::optional<DocType> type)
{
    // A number taken from a list that is not read (still loading, or failed) could be one already
    // given: none is proposed until the company's invoices are read.
    const AsyncValue<QList<Invoice>> invoices = ref().read(invoicesStreamProvider);
    if (!invoices.hasValue())
        return QString();
    return nextNumberAmong(*invoices.value(), kind, companyPrefix, type, ref().read(clockProvider)->today().year());
}

QCoro::Task<std::optional<Invoice>> InvoicesController::invoiceFromDeliveryNote(Invoice note, QString companyPrefix, bool chargesVat)
{
    if (note.type() != DocType::deliveryNote || note.extra.contains("invoiceId"))
        co_return std::nullopt;
    const QDateTime now = ref().read(clockProvider)->now();
    Invoice draft;
    draft.id = newId();
    draft.companyId = note.companyId;
    draft.kind = InvoiceKind::sale;
    draft.partnerId = note.partnerId;
    draft.partnerName = note.partnerName;
    draft.date = now;
    // The note's term: the time from its date to its due date.
    draft.dueDate = now.addSecs(note.date.secsTo(note.dueOn()));
    draft.status = InvoiceStatus::draft;
    draft.note = note.note;
    draft.intro = QStringLiteral("Sipas fletëdërgesës ") + note.number;
    draft.createdAt = now;
    draft.docType = DocType::saleLocal;
    draft.extra = nlohmann::ordered_json::object();
    draft.extra["deliveryNoteId"] = note.id.toStdString();

    const Books books = booksOf(ref());
    auto queue = queue_;
    auto made = std::make_shared<std::optional<Invoice>>();
    const int year = ref().read(clockProvider)->today().year();
    const std::function<QCoro::Task<>()> action = [books, queue, note, draft, chargesVat, made, companyPrefix, year]() -> QCoro::Task<> {
        auto making = invoiceNote(books, queue, note, draft, chargesVat, companyPrefix, year);
        *made = co_await std::move(making);
    };
    auto guarded = guardedAction(*this, action);
    const bool done = co_await std::move(guarded);
    co_return done ? *made : std::nullopt;
}

QCoro::Task<std::optional<Invoice>> InvoicesController::createSummaryInvoice(QDate from, QString partnerId, QString partnerName,
                                                                            QString companyPrefix, QDate to)
{
    const std::optional<QString> companyId = ref().read(selectedCompanyIdProvider);
    if (!companyId)
        co_return std::nullopt;
    const SummaryRequest request {*companyId, from, to, partnerId, partnerName, companyPrefix, newId(), ref().read(clockProvider)->now()};
    const Books books = booksOf(ref());
    auto made = std::make_shared<std::optional<Invoice>>();
    const std::function<QCoro::Task<>()> action = [books, request, made]() -> QCoro::Task<> {
        auto summarising = summarise(books, request);
        *made = co_await std::move(summarising);
    };
    auto guarded = guardedAction(*this, action);
    const bool done = co_await std::move(guarded);
    co_return done ? *made : std::nullopt;
}

} // namespace merivane
