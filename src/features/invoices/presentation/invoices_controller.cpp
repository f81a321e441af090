#include "features/invoices/presentation/invoices_controller.h"

#include "core/async/stream.h"
#include "core/config/clock.h"
#include "core/data/versioned_update.h"
#include "core/data/write_failure.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/data/stored_items.h"
#include "core/state/guarded_action.h"
#include "core/utils/formats.h"
#include "features/companies/data/bank_accounts_repository.h"
#include "features/companies/data/companies_repository.h"
#include "features/invoices/data/invoice_codec.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/invoices/domain/summary_invoice.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/ledger/data/stored_mapping.h"
#include "features/invoices/domain/invoice_posting.h"
#include "features/items/data/item_repositories.h"
#include "features/invoices/domain/document_stock.h"
#include "features/invoices/domain/stock_moves.h"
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
        && doc.status != InvoiceStatus::draft && doc.status != InvoiceStatus::cancelled;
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

QCoro::Task<> deleteEntry(JournalRepository journal, QString companyId, QString entryId)
{
    auto deleting = journal->deleteIn(companyId, entryId);
    co_await std::move(deleting);
}

// Journal entries a save stopped using and has not deleted yet, kept on the document until they
// are gone, so that a save repeated after a failure (or any later one) still deletes them.
const char* const entriesToRemoveKey = "entriesToRemove";

QStringList entriesToRemoveOf(const std::optional<Invoice>& stored)
{
    QStringList ids;
    if (!stored || !stored->extra.is_object() || !stored->extra.contains(entriesToRemoveKey))
        return ids;
    for (const auto& id : stored->extra[entriesToRemoveKey])
        if (id.is_string())
            ids << QString::fromStdString(id.get<std::string>());
    return ids;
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


void setEntriesToRemove(Invoice& doc, const QStringList& ids)
{
    if (!doc.extra.is_object())
        doc.extra = nlohmann::ordered_json::object();
    if (ids.isEmpty()) {
        doc.extra.erase(entriesToRemoveKey);
        return;
    }
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const QString& id : ids)
        list.push_back(id.toStdString());
    doc.extra[entriesToRemoveKey] = std::move(list);
}

// The company's items, read once.
QCoro::Task<QList<Item>> itemsOf(ItemRepository items, QString companyId)
{
    auto reading = firstValueOf(items->watch(companyId));
    co_return co_await std::move(reading);
}

// The stock effect a save must still bring about: from what the items carry of the stored
// version (resolving a move an earlier attempt left pending) to the effect of `doc`.
struct StockPlan {
    StockChange moved;       // what the items carry now
    StockChange target;      // the effect of the document being stored
    StockChange delta;       // target - moved
    QList<Item> movedItems;  // the items whose stock the delta changes, with their new stock
    QList<Item> writtenItems; // those and the items whose purchase price changes
};

QCoro::Task<StockPlan> stockPlanOf(ItemRepository items, QString companyId, std::optional<Invoice> stored, std::optional<Invoice> doc,
                                   std::optional<Invoice> pricing)
{
    StockPlan plan;
    QList<Item> current;
    bool read = false;
    if (DocumentStock::hasPending(stored)) {
        auto reading = itemsOf(items, companyId);
        current = co_await std::move(reading);
        read = true;
    }
    plan.moved = DocumentStock::moved(stored, current);
    plan.target = StockMoves::effect(doc);
    plan.delta = DocumentStock::change(plan.moved, plan.target);
    if (plan.delta.isEmpty() && !pricing)
        co_return plan;
    if (!read) {
        auto reading = itemsOf(items, companyId);
        current = co_await std::move(reading);
    }
    plan.movedItems = StockMoves::moved(current, plan.delta);
    plan.writtenItems = changedItems(current, plan.delta, pricing);
    co_return plan;
}

// Stores the document and then its consequences, each write keyed by the document (its entry
// "je-inv-<id>", its payments' entries "je-pay-<payment id>", its stock marks), so that repeating
// the save after a failure at any write leaves what one save that went through leaves:
//  1. the document, with the stock move and the entry deletions it is about to make marked on it;
//  2. its entry and the entries of all its payments (upserts: a missing one is posted again);
//  3. the deletions of entries it no longer has;
//  4. its items' new stock and purchase prices, in one bulk write;
//  5. the document again without the marks, when it had any.
// What the items carry of the stored version is read from the stored version's marks (and the
// items' stock, for a move left pending), never from what an earlier attempt believed.
QCoro::Task<> saveDocument(Books books, std::shared_ptr<KeyedQueue> queue, Invoice invoice)
{
    auto entering = queue->enter(invoice.id);
    const KeyedQueue::Turn turn = co_await entering;
    auto reading = books.invoices->getById(invoice.companyId, invoice.id);
    const std::optional<Invoice> before = co_await std::move(reading);
    const qint64 openedVersion = invoice.version.value;
    Invoice doc = std::move(invoice);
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
    // A repeated save whose first attempt stored this very document (the stored row is its row) is
    // no such copy.
    const InvoiceCodec codec;
    // The marks of a save left half-done are no change of another user's: compared without them.
    std::optional<Invoice> unmarked = before;
    if (unmarked) {
        DocumentStock::clear(*unmarked);
        setEntriesToRemove(*unmarked, {});
    }
    Invoice comparable = doc;
    DocumentStock::clear(comparable);
    setEntriesToRemove(comparable, {});
    if (before && openedVersion != 0 && before->version.value != openedVersion
        && !changedColumns(codec.toRow(*unmarked), codec.toRow(comparable)).empty())
        throw StaleRecordError(codec.table());
    const QString company = doc.companyId;
    auto readingContext = postingContextOf(books, company, namesABankAccount(doc.payments));
    const PostingContext context = co_await std::move(readingContext);
    // Everything that can be refused is worked out before the first write: the entries, and the
    // stock change (which reads the document's data).
    const std::optional<JournalEntry> entry = Posting::forInvoice(doc, context.mapping);
    const bool cancelled = doc.status == InvoiceStatus::cancelled;
    QList<JournalEntry> paymentEntries;
    QSet<QString> posted;
    if (entry)
        posted.insert(entry->id);
    if (!cancelled)
        for (const Payment& payment : doc.payments) {
            if (isReturnCredit(payment))
                continue; // a return's credit moves no money: the return's own entry lowers the claim
            paymentEntries.append(paymentEntry(context, doc, payment));
            posted.insert(paymentEntries.last().id);
        }
    QStringList removals = entriesToRemoveOf(before);
    const auto remove = [&](const QString& id) {
        if (!posted.contains(id) && !removals.contains(id))
            removals.append(id);
    };
    // The stored version's entries that this version no longer has: its own, when it posted one,
    // and those of its payments, unless it was cancelled (which took them already).
    if (before && Posting::forInvoice(*before, context.mapping))
        remove(JournalEntryIds::forInvoice(doc.id));
    if (before && before->status != InvoiceStatus::cancelled)
        for (const Payment& payment : before->payments)
            remove(JournalEntryIds::forPayment(payment.id));
    const std::optional<Invoice> pricing = setsPurchasePrices(doc) ? std::optional<Invoice>(doc) : std::nullopt;
    auto planning = stockPlanOf(books.items, company, before, doc, pricing);
    const StockPlan stock = co_await std::move(planning);

    if (cancelled) {
        try {
            auto releasing = releaseMarks(books.invoices, doc);
            co_await std::move(releasing);
        } catch (...) {
            failKeeping(std::current_exception(), books.l10n->pick("Dokumenti nuk u anulua; anulojeni sërish.",
                                                                   "The document was not cancelled; cancel it again.",
                                                                   "Dokument nije storniran; stornirajte ga ponovo."));
        }
    }
    DocumentStock::clear(doc);
    setEntriesToRemove(doc, {});
    const bool marked = !stock.delta.isEmpty() || !removals.isEmpty();
    if (!stock.delta.isEmpty())
        DocumentStock::setPending(doc, stock.moved, stock.target, stock.movedItems);
    setEntriesToRemove(doc, removals);
    Invoice written = doc;
    try {
        // Only the changed columns are written, and only while the stored document is the one read.
        if (before) {
            auto updating = books.invoices->update(*before, doc);
            written = co_await std::move(updating);
        } else {
            auto storing = books.invoices->upsert(doc);
            co_await std::move(storing);
        }
    } catch (...) {
        failKeeping(std::current_exception(), books.l10n->pick("Dokumenti nuk u ruajt; asgjë nuk ndryshoi.",
                                                               "The document was not saved; nothing was changed.",
                                                               "Dokument nije sačuvan; ništa nije promenjeno."));
    }
    try {
        if (entry) {
            auto posting = books.journal->upsert(*entry);
            co_await std::move(posting);
        }
        for (const JournalEntry& paid : paymentEntries) {
            auto posting = books.journal->upsert(paid);
            co_await std::move(posting);
        }
        for (const QString& entryId : removals) {
            auto removing = deleteEntry(books.journal, company, entryId);
            co_await std::move(removing);
        }
        if (!stock.writtenItems.isEmpty()) {
            auto moving = books.items->upsertMany(stock.writtenItems);
            co_await std::move(moving);
        }
        if (marked) {
            Invoice finished = written;
            DocumentStock::clear(finished);
            setEntriesToRemove(finished, {});
            auto finishing = books.invoices->update(written, finished);
            co_await std::move(finishing);
        }
    } catch (...) {
        failKeeping(std::current_exception(),
                    books.l10n->pick("Dokumenti u ruajt, por regjistrimet në libër ose stoku nuk u përditësuan të gjitha. Ruajeni "
                                     "sërish për t'i përfunduar: asgjë nuk regjistrohet apo lëviz dy herë.",
                                     "The document is saved, but its journal entries or stock are not all up to date. Save it "
                                     "again to finish: nothing is booked or moved twice.",
                                     "Dokument je sačuvan, ali knjiženja ili zalihe nisu sve ažurirane. Sačuvajte ga ponovo da "
                                     "se završi: ništa se ne knjiži niti pomera dvaput."));
    }
}

// Deletes the entries, brings the items back (marking the move on the document first, as a save
// does), then the document: repeated after a failure, it deletes what is left and moves nothing
// twice.
QCoro::Task<> deleteDocument(Books books, std::shared_ptr<KeyedQueue> queue, Invoice invoice)
{
    auto entering = queue->enter(invoice.id);
    const KeyedQueue::Turn turn = co_await entering;
    const QString company = invoice.companyId;
    auto reading = books.invoices->getById(company, invoice.id);
    const std::optional<Invoice> stored = co_await std::move(reading);
    // Nothing stored has no stock effect left to take back: a document deleted twice restores
    // its goods once.
    auto planning = stockPlanOf(books.items, company, stored, std::nullopt, std::nullopt);
    const StockPlan stock = co_await std::move(planning);
    const Invoice& last = stored ? *stored : invoice;
    QStringList removals = entriesToRemoveOf(stored);
    removals << JournalEntryIds::forInvoice(invoice.id);
    for (const Payment& payment : last.payments)
        removals << JournalEntryIds::forPayment(payment.id);
    removals.removeDuplicates();

    try {
        // The marks go first: a failure after them leaves the document on its page to delete again.
        auto releasing = releaseMarks(books.invoices, last);
        co_await std::move(releasing);
        if (stored && !stock.delta.isEmpty()) {
            Invoice marked = *stored;
            DocumentStock::setPending(marked, stock.moved, stock.target, stock.movedItems);
            auto marking = books.invoices->upsert(marked);
            co_await std::move(marking);
        }
        for (const QString& entryId : removals) {
            auto removing = deleteEntry(books.journal, company, entryId);
            co_await std::move(removing);
        }
        if (!stock.writtenItems.isEmpty()) {
            auto moving = books.items->upsertMany(stock.writtenItems);
            co_await std::move(moving);
        }
        auto removing = books.invoices->deleteIn(company, invoice.id);
        co_await std::move(removing);
    } catch (...) {
        failKeeping(std::current_exception(),
                    books.l10n->pick("Dokumenti nuk u fshi plotësisht. Fshijeni sërish për ta përfunduar: stoku nuk kthehet dy herë.",
                                     "The document was not deleted completely. Delete it again to finish: its stock is not given "
                                     "back twice.",
                                     "Dokument nije potpuno obrisan. Obrišite ga ponovo da se završi: zalihe se ne vraćaju dvaput."));
    }
}

// The payment keeps the id it was given (the payment dialog fixes it when it opens; a bank line's
// match derives it from the line): recording it again after a failed entry replaces the payment
// and posts its entry, once.
QCoro::Task<> addPayment(Books books, std::shared_ptr<KeyedQueue> queue, Invoice invoice, Payment payment)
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
    const JournalEntry entry = paymentEntry(context, doc, payment);
    try {
        if (stored) {
            auto updating = books.invoices->update(*stored, doc);
            co_await std::move(updating);
        } else {
            auto storing = books.invoices->upsert(doc);
            co_await std::move(storing);
        }
    } catch (...) {
        failKeeping(std::current_exception(), books.l10n->pick("Pagesa nuk u regjistrua; asgjë nuk u ruajt.",
                                                               "The payment was not recorded; nothing was stored.",
                                                               "Uplata nije evidentirana; ništa nije sačuvano."));
    }
    try {
        auto posting = books.journal->upsert(entry);
        co_await std::move(posting);
    } catch (...) {
        failKeeping(std::current_exception(),
                    books.l10n->pick("Pagesa u regjistrua në faturë, por regjistrimi i saj në libër jo. Regjistrojeni sërish: "
                                     "pagesa nuk dyfishohet.",
                                     "The payment is recorded on the invoice, but its journal entry was not written. Record it "
                                     "again: the payment is not doubled.",
                                     "Uplata je evidentirana na fakturi, ali njeno knjiženje nije upisano. Evidentirajte je "
                                     "ponovo: uplata se ne udvostručuje."));
    }
}

// The entry goes first: when the document cannot be stored after it, the payment is still on it
// and taking it off again deletes what is left; a later save posts the entry again.
QCoro::Task<> takePaymentOff(Books books, std::shared_ptr<KeyedQueue> queue, QString companyId, QString invoiceId, QString paymentId)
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
    try {
        auto removing = deleteEntry(books.journal, companyId, JournalEntryIds::forPayment(paymentId));
        co_await std::move(removing);
        auto updating = books.invoices->update(*stored, doc);
        co_await std::move(updating);
    } catch (...) {
        failKeeping(std::current_exception(),
                    books.l10n->pick("Pagesa nuk u hoq plotësisht nga fatura. Hiqeni sërish për ta përfunduar.",
                                     "The payment was not taken off the invoice completely. Take it off again to finish.",
                                     "Uplata nije potpuno uklonjena sa fakture. Uklonite je ponovo da se završi."));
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

// Stores the invoice made from the note, then marks the stored note with it; none when the stored
// note is not there any more or has been invoiced meanwhile.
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
    // A draft that an earlier, failed attempt stored for this note is the one the note gets.
    const std::string noteId = current.id.toStdString();
    const auto earlier = std::find_if(invoices.begin(), invoices.end(), [&noteId](const Invoice& invoice) {
        return invoice.status != InvoiceStatus::cancelled && textMarkOf(invoice, "deliveryNoteId") == noteId;
    });
    if (earlier != invoices.end()) {
        draft = *earlier;
    } else {
        draft.number = nextDocumentNumber(invoices, InvoiceKind::sale, companyPrefix, DocType::saleLocal, year);
        auto readingItems = firstValueOf(books.items->watch(current.companyId));
        const QList<Item> items = co_await std::move(readingItems);
        QHash<QString, const Item*> byId;
        for (const Item& item : items)
            if (!byId.contains(item.id))
                byId.insert(item.id, &item);
        for (const InvoiceLine& noteLine : current.lines)
            draft.lines.append(invoicedLine(noteLine, byId, chargesVat));
        auto storing = books.invoices->upsert(draft);
        co_await std::move(storing);
    }
    Invoice marked = current;
    marked.extra["invoiceId"] = draft.id.toStdString();
    if (stored) {
        auto marking = books.invoices->update(*stored, marked);
        co_await std::move(marking);
    } else {
        auto marking = books.invoices->upsert(marked);
        co_await std::move(marking);
    }
    co_return draft;
}

QCoro::Task<> storeSummary(Books books, Invoice summary, QList<Invoice> sources)
{
    auto storing = books.invoices->upsert(summary);
    co_await std::move(storing);
    for (Invoice source : sources) {
        source.extra["summaryInvoiceId"] = summary.id.toStdString();
        auto marking = books.invoices->upsert(source);
        co_await std::move(marking);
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

// The sales of `invoices` that the stored summary invoice in force `summary` lists but that do not
// carry its mark: an earlier attempt stored the summary and failed before marking them all.
QList<Invoice> unmarkedSourcesOf(const Invoice& summary, const QList<Invoice>& invoices)
{
    QList<Invoice> out;
    const auto ids = summary.extra.is_object() ? summary.extra.find("sourceInvoiceIds") : summary.extra.end();
    if (ids == summary.extra.end() || !ids->is_array())
        return out;
    for (const auto& id : *ids) {
        if (!id.is_string())
            continue;
        const QString sourceId = QString::fromStdString(id.get<std::string>());
        for (const Invoice& invoice : invoices)
            if (invoice.id == sourceId && !invoice.extra.contains("summaryInvoiceId"))
                out.append(invoice);
    }
    return out;
}

// Gathers the period's till sales as they are stored into one summary invoice and marks them; none
// when there is nothing to gather. A summary that an earlier attempt stored for the same customer
// and period, with sales left unmarked, is finished instead of making a second one.
QCoro::Task<std::optional<Invoice>> summarise(Books books, SummaryRequest request)
{
    auto reading = storedItemsOf(books.invoices, request.companyId);
    const QList<Invoice> invoices = co_await std::move(reading);
    const QString from = request.from.toString(Qt::ISODate);
    const QString to = request.to.toString(Qt::ISODate);
    for (const Invoice& invoice : invoices) {
        if (invoice.type() != DocType::summaryInvoice || invoice.status == InvoiceStatus::cancelled || invoice.partnerId != request.partnerId
            || textMarkOf(invoice, "from") != from.toStdString() || textMarkOf(invoice, "to") != to.toStdString())
            continue;
        const QList<Invoice> unmarked = unmarkedSourcesOf(invoice, invoices);
        if (unmarked.isEmpty())
            continue;
        auto finishing = storeSummary(books, invoice, unmarked);
        co_await std::move(finishing);
        co_return invoice;
    }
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

Books booksOf(Ref& ref)
{
    return Books {ref.read(invoicesRepositoryProvider), ref.read(journalRepositoryProvider), ref.read(itemsRepositoryProvider),
                  ref.read(accountMappingRepositoryProvider), ref.read(bankAccountsRepositoryProvider), currentAppL10n(ref)};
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
