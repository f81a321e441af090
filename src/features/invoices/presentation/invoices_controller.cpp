#include "features/invoices/presentation/invoices_controller.h"

#include "core/async/stream.h"
#include "core/config/clock.h"
#include "core/data/versioned_update.h"
#include "core/state/guarded_action.h"
#include "core/utils/formats.h"
#include "features/bank/data/bank_repositories.h"
#include "features/companies/data/companies_repository.h"
#include "features/invoices/data/invoice_codec.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/invoices/domain/summary_invoice.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/ledger/data/stored_mapping.h"
#include "features/ledger/domain/posting.h"
#include "features/stock/data/item_repositories.h"
#include "features/stock/domain/stock_moves.h"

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
    return Posting::forPayment(doc, payment, context.mapping, accountOf(context.bankAccounts, payment.bankAccountId));
}

// Whether the payment's entry must be written again: its figures or its money account differ.
bool postsDifferently(const Payment& stored, const Payment& now)
{
    return std::abs(stored.amount - now.amount) >= 0.005 || stored.date != now.date || stored.method != now.method
        || stored.bankAccountId != now.bankAccountId;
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

// Moves stock by `delta` and sets the purchase prices of `pricing` on the company's items as they
// are now, read once; each changed item is written once.
QCoro::Task<> writeItems(ItemRepository items, QString companyId, StockChange delta, std::optional<Invoice> pricing)
{
    if (delta.isEmpty() && !pricing)
        co_return;
    auto reading = firstValueOf(items->watch(companyId));
    const QList<Item> current = co_await std::move(reading);
    QHash<QString, Item> read;
    for (const Item& item : current)
        if (!read.contains(item.id))
            read.insert(item.id, item);
    // Each item is written on the version read: a stock move made meanwhile by another document
    // refuses this one instead of being overwritten.
    for (const Item& item : changedItems(current, delta, pricing)) {
        auto writing = items->update(read.value(item.id), item);
        co_await std::move(writing);
    }
}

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
        cash.id = newId();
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
    if (before && openedVersion != 0 && before->version.value != openedVersion
        && !changedColumns(codec.toRow(*before), codec.toRow(doc)).empty())
        throw StaleRecordError(codec.table());
    const QString company = doc.companyId;
    auto readingContext = postingContextOf(books, company, namesABankAccount(doc.payments));
    const PostingContext context = co_await std::move(readingContext);
    // Everything that can be refused is worked out before the first write: the entries, and the
    // stock change (which reads the document's data).
    const std::optional<JournalEntry> entry = Posting::forInvoice(doc, context.mapping);
    const bool cancelled = doc.status == InvoiceStatus::cancelled;
    // The stored version's payments that have entries: none once it was cancelled.
    QHash<QString, Payment> posted;
    if (before && before->status != InvoiceStatus::cancelled)
        for (const Payment& payment : before->payments)
            posted.insert(payment.id, payment);
    QList<JournalEntry> paymentEntries;
    QStringList removedPayments;
    QSet<QString> kept;
    for (const Payment& payment : doc.payments) {
        kept.insert(payment.id);
        if (cancelled) {
            removedPayments.append(payment.id);
            continue;
        }
        const auto stored = posted.constFind(payment.id);
        if (stored == posted.cend() || postsDifferently(*stored, payment))
            paymentEntries.append(paymentEntry(context, doc, payment));
    }
    if (before)
        for (const Payment& payment : before->payments)
            if (!kept.contains(payment.id))
                removedPayments.append(payment.id);
    const StockChange delta = StockMoves::delta(before, doc);
    const std::optional<Invoice> pricing = setsPurchasePrices(doc) ? std::optional<Invoice>(doc) : std::nullopt;

    // Only the changed columns are written, and only while the stored document is the one read.
    if (before) {
        auto updating = books.invoices->update(*before, doc);
        co_await std::move(updating);
    } else {
        auto storing = books.invoices->upsert(doc);
        co_await std::move(storing);
    }
    if (entry) {
        auto posting = books.journal->upsert(*entry);
        co_await std::move(posting);
    } else {
        auto removing = deleteEntry(books.journal, company, JournalEntryIds::forInvoice(doc.id));
        co_await std::move(removing);
    }
    for (const JournalEntry& paid : paymentEntries) {
        auto posting = books.journal->upsert(paid);
        co_await std::move(posting);
    }
    for (const QString& paymentId : removedPayments) {
        auto removing = deleteEntry(books.journal, company, JournalEntryIds::forPayment(paymentId));
        co_await std::move(removing);
    }
    auto moving = writeItems(books.items, company, delta, pricing);
    co_await std::move(moving);
}

QCoro::Task<> deleteDocument(Books books, std::shared_ptr<KeyedQueue> queue, Invoice invoice)
{
    auto entering = queue->enter(invoice.id);
    const KeyedQueue::Turn turn = co_await entering;
    const QString company = invoice.companyId;
    auto reading = books.invoices->getById(company, invoice.id);
    const std::optional<Invoice> stored = co_await std::move(reading);
    // Nothing stored has no stock effect left to take back: a document deleted twice restores
    // its goods once.
    const StockChange delta = StockMoves::delta(stored);
    const Invoice& last = stored ? *stored : invoice;

    auto removing = books.invoices->deleteIn(company, invoice.id);
    co_await std::move(removing);
    auto removingEntry = deleteEntry(books.journal, company, JournalEntryIds::forInvoice(invoice.id));
    co_await std::move(removingEntry);
    for (const Payment& payment : last.payments) {
        auto removingPayment = deleteEntry(books.journal, company, JournalEntryIds::forPayment(payment.id));
        co_await std::move(removingPayment);
    }
    auto moving = StockMoves::apply(books.items, company, delta);
    co_await std::move(moving);
}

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
    if (stored) {
        auto updating = books.invoices->update(*stored, doc);
        co_await std::move(updating);
    } else {
        auto storing = books.invoices->upsert(doc);
        co_await std::move(storing);
    }
    auto posting = books.journal->upsert(entry);
    co_await std::move(posting);
}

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
    auto updating = books.invoices->update(*stored, doc);
    co_await std::move(updating);
    auto removing = deleteEntry(books.journal, companyId, JournalEntryIds::forPayment(paymentId));
    co_await std::move(removing);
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
QCoro::Task<std::optional<Invoice>> invoiceNote(Books books, std::shared_ptr<KeyedQueue> queue, Invoice note, Invoice draft, bool chargesVat)
{
    auto entering = queue->enter(note.id);
    const KeyedQueue::Turn turn = co_await entering;
    auto reading = books.invoices->getById(note.companyId, note.id);
    const std::optional<Invoice> stored = co_await std::move(reading);
    if (stored && stored->extra.contains("invoiceId"))
        co_return std::nullopt;
    const Invoice current = stored.value_or(note);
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

Books booksOf(Ref& ref)
{
    return Books {ref.read(invoicesRepositoryProvider), ref.read(journalRepositoryProvider), ref.read(itemsRepositoryProvider),
                  ref.read(accountMappingRepositoryProvider), ref.read(bankAccountsRepositoryProvider)};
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
    const QList<Invoice> invoices = ref().read(invoicesStreamProvider).valueOr({});
    return nextNumberAmong(invoices, kind, companyPrefix, type, ref().read(clockProvider)->today().year());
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
    draft.number = nextNumber(InvoiceKind::sale, companyPrefix, DocType::saleLocal);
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
    const std::function<QCoro::Task<>()> action = [books, queue, note, draft, chargesVat, made]() -> QCoro::Task<> {
        auto making = invoiceNote(books, queue, note, draft, chargesVat);
        *made = co_await std::move(making);
    };
    auto guarded = guardedAction(*this, action);
    const bool done = co_await std::move(guarded);
    co_return done ? *made : std::nullopt;
}

QCoro::Task<std::optional<Invoice>> InvoicesController::createSummaryInvoice(QDate from, QString partnerId, QString partnerName,
                                                                            QString companyPrefix, QDate to)
{
    const QList<Invoice> sources = SummaryInvoice::candidates(ref().read(invoicesStreamProvider).valueOr({}), from, partnerId, to);
    if (sources.isEmpty())
        co_return std::nullopt;
    const QString number = nextNumber(InvoiceKind::sale, companyPrefix, DocType::summaryInvoice);
    Invoice summary = SummaryInvoice::build(sources, from, newId(), number, partnerId, partnerName, to, ref().read(clockProvider)->now());
    summary.status = summary.derivedStatus();
    const Books books = booksOf(ref());
    const std::function<QCoro::Task<>()> action = [books, summary, sources]() -> QCoro::Task<> {
        auto storing = storeSummary(books, summary, sources);
        co_await std::move(storing);
    };
    auto guarded = guardedAction(*this, action);
    const bool done = co_await std::move(guarded);
    co_return done ? std::optional<Invoice>(summary) : std::nullopt;
}

} // namespace merivane
